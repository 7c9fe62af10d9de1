#pragma once
// The status window over a new game's main window, in a program folder of the test's own (the
// built pictures linked in), with the message box, the input box and quitting answered by the
// test.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <deque>
#include <fstream>
#include <string>

#include "game/windows/AlkuKuori.h"
#include "shell/windows/SiirtymaIkkuna.h"
#include "game/windows/TorpiKuori.h"
#include "status/windows/Tilanne.h"
#include "status/windows/Topten.h"

namespace torpi::testi {

class VastaavaPelaaja : public TestiPelaaja {
public:
    using TestiPelaaja::TestiPelaaja;
    std::deque<std::string> vastaukset; // questions' answers
    std::deque<std::string> syötteet;   // the input box's texts
    std::vector<std::string> viestit;
    std::vector<std::string> kehotteet;
    int lopetukset = 0;

    std::string Viesti(const std::string& teksti, int laji) override
    {
        viestit.push_back(std::to_string(laji) + ": " + teksti);
        if (laji == 0)
            return "vastattu";
        if (vastaukset.empty()) {
            ADD_FAILURE() << "unexpected question: " << teksti;
            return "Ei";
        }
        const std::string v = vastaukset.front();
        vastaukset.pop_front();
        return v;
    }
    std::string Syöte(const std::string& kehote, const std::string&, const std::string& oletus) override
    {
        kehotteet.push_back(kehote + " [" + oletus + "]");
        if (syötteet.empty()) {
            ADD_FAILURE() << "unexpected input box: " << kehote;
            return "";
        }
        const std::string v = syötteet.front();
        syötteet.pop_front();
        return v;
    }
    void LopetaPeli() override { ++lopetukset; }
};

struct TilanneKuori : AlkuKuori {
    VastaavaPelaaja vui{pohja};

    TilanneKuori()
    {
        peli = std::make_unique<Peli>(vui, rnd, Kansio(ohjelma));
        pohja.Kiinnitä(*peli);
        peli->m.OhjelmaVersio = 1.6f;
        // The record lists the program folder ships.
        for (const char* lista : {"Topten.dat", "Topmilj.dat", "Top10v.dat"})
            std::filesystem::copy_file(std::filesystem::path(TORPI_LAHDEKANSIO) / "assets/Alkutila" / lista,
                                       ohjelma / "Data" / lista);
    }

    Torpi& torpi() { return pohja.Ikkuna<Torpi>(); }
    Tilanne& tilanne() { return pohja.Ikkuna<Tilanne>(); }
    Topten& topten() { return pohja.Ikkuna<Topten>(); }

    // A new game on the main window, then its status button.
    Tilanne& Avaa(const char* tehtävä = "Vapaa ura, ei rajoituksia", bool tähdet = true, bool ohjeet = false)
    {
        Torpi& t = torpi();
        TorpiNäyttö näyttö(t);
        UusiPeliValinnat valinnat;
        valinnat.nimi = "Testaaja";
        valinnat.tehtävä = tehtävä;
        valinnat.vaikeustaso = "Normaali";
        valinnat.tähtiJärjestelmä = tähdet;
        valinnat.ohjeita = ohjeet;
        EXPECT_TRUE(torpi::UusiPeli(*peli, Alkuasetukset{}, valinnat, näyttö));
        t.show();
        AvaaPääikkunasta(t, tilanne(), "Testi.");
        return tilanne();
    }

    template <class W = QWidget>
    W* Tilanneosa(const char* nimi) const
    {
        return Osa<W>("Tilanne", nimi);
    }
    KuvaNappi* Nappi(const char* nimi) const { return Tilanneosa<KuvaNappi>(nimi); }
    void Paina(const char* nimi)
    {
        KuvaNappi* n = Nappi(nimi);
        ASSERT_NE(n, nullptr) << nimi;
        QTest::mouseClick(n, Qt::LeftButton);
    }
    void Esc(QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }
    bool Tiedosto(const std::string& nimi) const { return std::filesystem::exists(ohjelma / "Data" / nimi); }
    std::string Lue(const std::string& nimi) const
    {
        std::ifstream sisään(ohjelma / "Data" / nimi, std::ios::binary);
        return {std::istreambuf_iterator<char>(sisään), std::istreambuf_iterator<char>()};
    }
    // With TORPI_KUVAT set, the screen as it stands goes to that folder for a look.
    void Kuvaa(const char* nimi)
    {
        if (qEnvironmentVariableIsSet("TORPI_KUVAT"))
            pohja.grab().save(qEnvironmentVariable("TORPI_KUVAT") + "/" + nimi + ".png");
    }
};

} // namespace torpi::testi
