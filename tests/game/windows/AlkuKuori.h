#pragma once
// The start screen on a backdrop, in a program folder of the test's own: copies of the built
// pictures, songs and sounds, and a `Data` folder the test fills (settings all off by default).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/windows/Alku.h"
#include "game/windows/Latauspaneeli.h"
#include "shell/windows/Kuori.h"

namespace torpi::testi {

struct AlkuKuori : Kuori {
    std::filesystem::path ohjelma;

    // `puuttuvat`: files of "Kuvat" (paths under it, '/'-separated) the folder goes without.
    explicit AlkuKuori(const std::set<std::string>& puuttuvat = {})
        : omaKansio_(Ohjelmakansio::Sisältö{.data = false, .puuttuvat = puuttuvat})
    {
        ohjelma = omaKansio_.Polku();
        Kirjoita("Data/Asetukset.dat", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
        peli = std::make_unique<Peli>(ui, rnd, Kansio(ohjelma));
        pohja.Kiinnitä(*peli);
    }

    void Kirjoita(const std::string& polku, const std::string& sisältö) const
    {
        std::ofstream(ohjelma / polku, std::ios::binary) << sisältö;
    }

    Alku& Avaa() { return Alku::Avaa(pohja, {.esittely = false}); }
    Alku* Näyttö() const { return pohja.findChild<Alku*>(QString(), Qt::FindDirectChildrenOnly); }

    template <class W = QWidget>
    W* Ohjain(const char* nimi) const
    {
        return Osa<W>("Alku", nimi);
    }
    QString Teksti(const char* nimi) const { return Ohjain<QLabel>(nimi)->text(); }

    // Handles window events until `ehto` holds (a hang ends at the tests' ceiling).
    static bool Odota(const std::function<bool()>& ehto) { return QTest::qWaitFor(ehto, AikarajaMs()); }

private:
    Ohjelmakansio omaKansio_;
};

} // namespace torpi::testi
