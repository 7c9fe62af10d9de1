#pragma once
// The player's hands for the whole-game runs: each action calls the rules in the order its
// window's controls do, under the guarded-step runner as the windows run them, so a rule that
// throws reaches the error dialog exactly as in play.
#include <optional>
#include <string>
#include <string_view>

#include "business/Mainoskampanjat.h"
#include "business/Pankkiasiat.h"
#include "business/Sopimuspuhelut.h"
#include "business/Vakuutus.h"
#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "livestock/Elainkauppa.h"
#include "livestock/Elainlajit.h"
#include "land/Kylvosuunnitelma.h"
#include "land/Maakauppa.h"
#include "land/Sadonkorjuu.h"
#include "market/Tukkukauppa.h"
#include "market/Tuotepaneeli.h"
#include "property/Rakennustilaus.h"
#include "property/Rakennusvalinta.h"
#include "property/Tarvikekauppa.h"
#include "gamestate/Vikailmoitus.h"
#include "workforce/Palkkaus.h"
#include "workforce/Tyovoimalukemat.h"

namespace torpi::testi {

class Torppari {
public:
    explicit Torppari(Peli& peli) : peli_(peli) {}

    // An adult kind of `Kauppaeläimet`, in the steps of 1, 10 or 100 the panel offers.
    bool OstaEläimiä(int kauppaeläin, int määrä)
    {
        bool ok = false;
        Tee("Eläimet. Osto", [&] {
            Eläinvalinta v = Eläinvalinta_(kauppaeläin, määrä);
            const Long ennen = Määrä(peli_.m, Kauppaeläimet[static_cast<std::size_t>(kauppaeläin)]);
            (void)torpi::OstaEläimiä(peli_, v);
            ok = Määrä(peli_.m, Kauppaeläimet[static_cast<std::size_t>(kauppaeläin)]) > ennen;
        });
        return ok;
    }
    void MyyEläimiä(int kauppaeläin, int määrä)
    {
        Tee("Eläimet. Myynti", [&] {
            Eläinvalinta v = Eläinvalinta_(kauppaeläin, määrä);
            torpi::MyyEläimiä(peli_, v);
        });
    }
    void Teurasta(int kauppaeläin, int määrä)
    {
        Tee("Eläimet. Teurastus", [&] {
            Eläinvalinta v = Eläinvalinta_(kauppaeläin, määrä);
            TeurastaEläimiä(peli_, v);
        });
    }

    // The land panel's total is its unit price times the amount, as the window computes it.
    bool OstaMaata(Maalaji laji, Long ha)
    {
        bool ok = false;
        Tee("Pellot. Maan osto", [&] {
            ok = torpi::OstaMaata(peli_, laji, ha, static_cast<double>(MaanHinta(peli_.m, laji)) * ha);
        });
        return ok;
    }
    bool MyyMaata(Maalaji laji, Long ha)
    {
        bool ok = false;
        Tee("Pellot. Maan myynti", [&] {
            ok = torpi::MyyMaata(peli_, laji, ha, static_cast<double>(MaanHinta(peli_.m, laji)) * ha);
        });
        return ok;
    }

    // The buildings window: activated, the kind picked, the quantity stepped up, "Rakenna".
    void Rakenna(Rakennuslaji laji, int askeleet = 0)
    {
        Tee("Rakennukset. Tilaus", [&] {
            RakennuksetAktivoitu(peli_);
            ValitseRakennus(peli_, laji);
            const tila::Rakennukset& r = peli_.ik.Rakennukset;
            for (int i = 0; i < askeleet && r.Askeleet; ++i)
                PäivitäHintaJaKesto(peli_, 1);
            // A plant at its top level shows the button disabled.
            if (r.akkuna && r.Command2Käytössä)
                TilaaRakennus(peli_);
        });
    }

    bool OstaTarvike(Tarvikelaji laji)
    {
        const std::size_t i = static_cast<std::size_t>(laji);
        const Kauppasivu sivu = i >= 10 && i <= 28 ? Kauppasivu::Lisälaitteet : Kauppasivu::Tarvikkeet;
        Tee("Tarvikkeet. Osto", [&] {
            NäytäKauppasivu(peli_, sivu);
            if (const auto rivi = Rivi(TarvikeNimi[static_cast<int>(i)])) {
                ValitseTarvike(peli_, *rivi);
                TarvikeKauppa(peli_);
            }
        });
        return peli_.m.TarvikeOstettu[static_cast<int>(i)];
    }
    void MyyTarvike(int kohta)
    {
        Tee("Tarvikkeet. Myynti", [&] {
            NäytäOmistetut(peli_);
            if (kohta < static_cast<int>(peli_.ik.Tarvikkeet.Lista.size())) {
                ValitseTarvike(peli_, kohta);
                TarvikeKauppa(peli_);
            }
        });
    }

    // The labour window: the job picked from the list, then its button.
    bool Palkkaa(Ammatti a)
    {
        bool ok = false;
        Tee("Työvoima. Palkkaus", [&] {
            const std::string_view nimi = AmmattiNimi[static_cast<int>(a)];
            (void)ValitseTyö(peli_, nimi);
            ok = torpi::Palkkaa(peli_, nimi);
        });
        return ok;
    }
    void Erota(Ammatti a)
    {
        Tee("Työvoima. Erotus", [&] {
            const std::string_view nimi = AmmattiNimi[static_cast<int>(a)];
            (void)ValitseTyö(peli_, nimi);
            (void)torpi::Erota(peli_, nimi, peli_.m.Työläiset[a]);
        });
    }
    void Ylityö(Ammatti a, bool päällä)
    {
        Tee("Työvoima. Ylityö", [&] {
            const std::string_view nimi = AmmattiNimi[static_cast<int>(a)];
            const std::optional<Työpaneeli> paneeli = ValitseTyö(peli_, nimi);
            if (paneeli && paneeli->ylityöNapit)
                (void)AsetaYlityö(peli_, nimi, päällä);
        });
    }

    // The wage slider moved to `arvo` on the job's panel, when the panel enables it; the
    // readouts follow as the window's do, and the motivation with them.
    void Palkka(Ammatti a, int arvo)
    {
        Tee("Työvoima. Palkan muutos", [&] {
            const std::string_view nimi = AmmattiNimi[static_cast<int>(a)];
            const std::optional<Työpaneeli> paneeli = ValitseTyö(peli_, nimi);
            if (!paneeli || !paneeli->mittariKäytössä)
                return;
            (void)MittariMuuttui(peli_, nimi, paneeli->palkka, arvo);
            Työvoimalukemat lukemat;
            Lasketyöläiset(peli_, lukemat);
            Motilasku(peli_, lukemat);
        });
    }

    // The bank's sheet: opened, the term stepped, the sum typed, "Valmis".
    void Lainaa(Long summa, int pidennys = 0)
    {
        Tee("Pankki. Laina", [&] {
            Pankkilappu lappu;
            if (!AvaaLainalappu(peli_, lappu))
                return;
            for (int i = 0; i < pidennys; ++i)
                PidennäMaksuaikaa(peli_, lappu);
            lappu.Summa = Teksti(summa);
            if (lappu.valmis)
                LappuValmis(peli_, lappu);
        });
    }
    void Talleta(Long summa)
    {
        Tee("Pankki. Talletus", [&] {
            Pankkilappu lappu;
            if (!AvaaTalletuslappu(peli_, lappu))
                return;
            lappu.Summa = Teksti(summa);
            if (lappu.valmis)
                LappuValmis(peli_, lappu);
        });
    }
    void MaksaLainat() { Tee("Pankki. Maksa lainat", [&] { torpi::MaksaLainat(peli_); }); }
    void NostaTalletukset() { Tee("Pankki. Nosta talletukset", [&] { torpi::NostaTalletukset(peli_); }); }

    void Vakuuta(Integer tila::Pankki::*vakuutus, bool päällä)
    {
        Tee("Pankki. Vakuutukset", [&] {
            AvaaVakuutukset(peli_);
            peli_.ik.Pankki.*vakuutus = päällä ? 1 : 0;
            VakuutusMuuttui(peli_);
        });
    }

    // The advertising window: the medium picked, the length stepped ("Viikko" first), "Tilaa".
    bool Mainosta(int laji, int kestoAskeleet)
    {
        bool ok = false;
        Tee("Mainonta. Tilaus", [&] {
            Mainosvalinta v;
            ValitseMainos(peli_, v, laji);
            for (int i = 0; i < kestoAskeleet; ++i)
                KestoPlus(peli_, v);
            ok = TilaaMainos(peli_, v);
        });
        return ok;
    }
    void PuraMainos(int laji)
    {
        Tee("Mainonta. Purku", [&] {
            Mainosvalinta v;
            ValitseMainos(peli_, v, laji);
            (void)torpi::PuraMainos(peli_, v);
        });
    }

    // The contracts window: the offer called, then accepted or rejected.
    bool OtaSopimus(int tarjous)
    {
        bool ok = false;
        Tee("Sopimukset. Hyväksy", [&] {
            (void)SoitaTarjoukseen(peli_, tarjous);
            ok = HyväksySopimus(peli_, tarjous);
        });
        return ok;
    }
    void HylkääSopimus(int tarjous)
    {
        Tee("Sopimukset. Hylkää", [&] {
            (void)SoitaTarjoukseen(peli_, tarjous);
            torpi::HylkääSopimus(peli_, tarjous);
        });
    }
    void PeruSopimus(int paikka)
    {
        Tee("Sopimukset. Peru", [&] {
            ValitsePeruttava(peli_, paikka);
            (void)torpi::PeruSopimus(peli_);
        });
    }

    // The sowing window: a plan of one crop, the care boxes, "Aloita kylväminen".
    bool Kylvä(Kasvilaji laji, Long ha, bool hoito)
    {
        bool ok = false;
        Tee("Kylvö. Aloita", [&] {
            tila::Kylvö& k = peli_.ik.Kylvö;
            PeruutaKylvö(k);
            k.Lannoitetaan = k.Myrkytetään = k.Ojitetaan = hoito ? 1 : 0;
            HyväksyMäärä(k, laji, ha);
            Tuloste tuloste;
            ok = AloitaKylvö(peli_, tuloste);
        });
        return ok;
    }
    void KorjaaSato() { Tee("Pellot. Sadonkorjuu", [&] { torpi::KorjaaSato(peli_); }); }

    // The products window: the picture picked, then "Myy", "Myy 1/2" or `Command3`.
    void MyyTuote(Tuote t, bool puolet)
    {
        Tee("Tuotteet. Myynti", [&] {
            Tuotevalinta v = ValitseTuote(peli_, t);
            (void)(puolet ? MyyPuolet(peli_, v) : Myy(peli_, v));
        });
    }
    void OstaRehua()
    {
        Tee("Tuotteet. Rehun osto", [&] {
            Tuotevalinta v = ValitseTuote(peli_, Tuote::Rehu);
            (void)OstaTaiLahjoita(peli_, v);
        });
    }
    void Lahjoita(Tuote t)
    {
        Tee("Tuotteet. Lahjoitus", [&] {
            Tuotevalinta v = ValitseTuote(peli_, t);
            (void)OstaTaiLahjoita(peli_, v);
        });
    }

private:
    Peli& peli_;

    void Tee(const std::string& paikka, const Askel& askel) { (void)Yritä(peli_, paikka, askel); }

    Eläinvalinta Eläinvalinta_(int kauppaeläin, int määrä)
    {
        Eläinvalinta v;
        ValitseEläin(peli_, v, kauppaeläin);
        for (int n = 1; n < määrä && n < 100; n *= 10)
            MääräPlus(v);
        return v;
    }

    std::optional<int> Rivi(std::string_view nimi) const
    {
        const auto& lista = peli_.ik.Tarvikkeet.Lista;
        for (std::size_t i = 0; i < lista.size(); ++i)
            if (lista[i] == nimi)
                return static_cast<int>(i);
        return std::nullopt;
    }
};

} // namespace torpi::testi
