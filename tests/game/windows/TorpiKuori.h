#pragma once
// The main window on a backdrop with a new game in it, in a copy of the built program folder
// of the test's own.
#include <QLabel>
#include <QListWidget>

#include "gamestate/Asetukset.h"
#include "game/Lataus.h"
#include "game/UusiPeli.h"
#include "platform/qt/Kuvat.h"
#include "shell/windows/Kuori.h"
#include "game/windows/Torpi.h"

namespace torpi::testi {

// The loading run's window work as the start screen does it for the main window.
class TorpiNäyttö : public Latausnäyttö {
public:
    explicit TorpiNäyttö(Torpi& torpi) : torpi_(torpi) {}
    void Palkki(int, const Tauko&) override {}
    void Vaihe(const std::string&) override {}
    void LataaKursorit() override {}
    void LataaNappikuvat() override { torpi_.LataaNappikuvat(); }
    void LataaIkkunakuva(const Ikkunakuva& kuva) override
    {
        if (kuva.ikkuna == "Torpi" && kuva.kohde.empty())
            torpi_.AsetaTaustakuva(LataaKuva(torpi_.peli().kansio, std::string(kuva.polku)));
    }
    void Tähtikuvat(bool käytössä) override { torpi_.Tähtikuvat(käytössä); }
    int Musiikkitiedostoja() override { return 0; }
    void SoitaMidi(int) override {}

private:
    Torpi& torpi_;
};

// The player door of the window tests, with a quit that comes back.
class TorpiPelaaja : public TestiPelaaja {
public:
    using TestiPelaaja::TestiPelaaja;
    int lopetukset = 0;
    void LopetaPeli() override { ++lopetukset; }
};

struct TorpiKuori : Kuori {
    TorpiPelaaja tui{pohja};
    Ohjelmakansio ohjelma;

    TorpiKuori()
    {
        peli = std::make_unique<Peli>(tui, rnd, Kansio(ohjelma.Polku()));
        pohja.Kiinnitä(*peli);
        peli->m.OhjelmaVersio = 1.6f;
        peli->m.KysyntäLaki = true;
    }

    Torpi& torpi() { return pohja.Ikkuna<Torpi>(); }

    // "Aloita uusi tilanne" through to the main window on the screen.
    void UusiPeli(const char* vaikeus = "Normaali", bool tähdet = true, bool ohjeet = false)
    {
        Torpi& t = torpi();
        TorpiNäyttö näyttö(t);
        UusiPeliValinnat valinnat;
        valinnat.nimi = "Testaaja";
        valinnat.tehtävä = "Vapaa ura, ei rajoituksia";
        valinnat.vaikeustaso = vaikeus;
        valinnat.tähtiJärjestelmä = tähdet;
        valinnat.ohjeita = ohjeet;
        ASSERT_TRUE(torpi::UusiPeli(*peli, Alkuasetukset{}, valinnat, näyttö));
        t.show();
        t.Päivitälukemat();
    }

    QString Teksti(const char* nimi) const { return Osa<QLabel>("Torpi", nimi)->text(); }
    std::string Päivämäärä() const
    {
        return (Teksti("Päiväz") + "." + Teksti("Kuukausiz") + "." + Teksti("Vuosiz")).toStdString();
    }
    KuvaNappi* Nappi(const char* nimi) const { return Osa<KuvaNappi>("Torpi", nimi); }

    // The pointer moved over a control (its middle by default), as the player moves it: the
    // event goes to whatever lies on top there.
    static void Osoita(QWidget* w, QPoint kohta = QPoint(-1, -1))
    {
        QTest::mouseMove(w, kohta == QPoint(-1, -1) ? w->rect().center() : kohta);
    }
    void OsoitaPintaa() { Osoita(Osa("Torpi", "Pinta"), QPoint(300, 250)); }
    QListWidget* Lista() const { return Osa<QListWidget>("Torpi", "Lista"); }
    QListWidget* Valikko() const { return Osa<QListWidget>("Torpi", "Päivävalikko"); }
};

} // namespace torpi::testi
