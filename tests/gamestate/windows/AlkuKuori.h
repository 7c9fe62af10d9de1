#pragma once
// The start screen on a backdrop, in a program folder of the test's own: the built pictures,
// songs and sounds, and a `Data` folder the test fills (settings all off by default).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "gamestate/windows/Alku.h"
#include "gamestate/windows/Latauspaneeli.h"
#include "shell/windows/Kuori.h"

namespace torpi::testi {

struct AlkuKuori : Kuori {
    std::filesystem::path ohjelma;

    // `puuttuvat`: files of "Kuvat" (paths under it, '/'-separated) the folder goes without.
    explicit AlkuKuori(const std::set<std::string>& puuttuvat = {})
    {
        namespace fs = std::filesystem;
        ohjelma = kansio / "ohjelma";
        const fs::path rakennettu(TORPI_OHJELMAKANSIO);
        fs::create_directories(ohjelma / "Data");
        fs::create_directories(ohjelma / "Kuvat");
        for (const char* osa : {"Midi", "Äänet"})
            fs::create_directory_symlink(rakennettu / osa, ohjelma / osa);
        // Every picture a link of its own, so a test can leave some out.
        for (const auto& e : fs::recursive_directory_iterator(rakennettu / "Kuvat")) {
            const fs::path suhteellinen = fs::relative(e.path(), rakennettu / "Kuvat");
            if (e.is_directory())
                fs::create_directories(ohjelma / "Kuvat" / suhteellinen);
            else if (!puuttuvat.contains(suhteellinen.generic_string()))
                fs::create_symlink(e.path(), ohjelma / "Kuvat" / suhteellinen);
        }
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

    // Waits, handling window events, until `ehto` holds (at most five seconds).
    static bool Odota(const std::function<bool()>& ehto)
    {
        for (int i = 0; i < 500 && !ehto(); ++i)
            QTest::qWait(10);
        return ehto();
    }

    // The notice of the program's message box, answered with "Sulje" as soon as it shows.
    void SuljeViesti()
    {
        Kun([&] { return Näkyy("Message"); }, [&] { Napsauta("Message", "sulje"); });
    }
};

} // namespace torpi::testi
