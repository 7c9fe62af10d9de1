#pragma once
// A holding in mid-game for the saved-game tests: every saved field and control away from its
// starting value, lists with entries, Finnish letters in the texts. Fields no saved game holds
// keep their starting values, so a state read from its file into a fresh game equals it.
// Every Single has at most seven significant digits, so it survives the file unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gamestate/Ikkunatila.h"
#include "gamestate/Muuttujat.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennenimi.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"
#include "support/UusiKansio.h"

namespace torpi::testi {

inline constexpr Single TestiVersio = 1.6f;

// The calendar a new game starts with: the reader refuses the zeros of a bare record.
inline void AlkuKalenteri(Muuttujat& m)
{
    m.Päivä = 1;
    m.Kuukausi = 6;
    m.Vuosi = 1980;
}

inline void TäytäRikasTila(Muuttujat& m, Ikkunatila& ik)
{
    m.OhjelmaVersio = TestiVersio;
    m.Päivä = 14;
    m.Kuukausi = 11;
    m.Vuosi = 1983;
    m.Vaikeustaso = 2;
    m.Tunnettuus = 123.5f;
    m.Karisma = -4.25f;
    m.MainosPäivät = {{{3, 7, 12, 30}}};
    for (int laji = 0; laji < 6; ++laji)
        for (int luokka = 0; luokka < 4; ++luokka)
            m.EläinMäärät[laji][luokka] = laji * 40 + luokka * 3 + 1;
    for (int t = 0; t < Tuotteita; ++t) {
        m.TuoteVarasto[t] = static_cast<Single>(t) * 10.5f + 0.25f;
        m.TuoteKurssi[t] = static_cast<Integer>(3 * t - 25);
        m.TuoteKysyntä[t] = static_cast<Single>(t) * 2.5f + 1.0f;
    }
    m.MaanKurssi = {{{480, -250, 37, 12}}}; // Metsä, Pelto, Joutomaa, Laidunmaa
    m.NavetanKoko = 12;
    m.SiilonKoko = 340;
    m.VarastonKoko = 275.5f;
    for (int k = 0; k < 13; ++k)
        m.RakennusKoko[k] = static_cast<Byte>(k % 5 + 1);
    m.PeltoHa = 25.5f;
    m.MetsäHa = 40;
    m.JoutomaaHa = 3.25f;
    m.PuitaJäljellä = 73;
    m.LaidunmaaHa = 6;
    for (int a = 0; a < 17; ++a) {
        m.Työläiset[a] = a + 1;
        m.Palkka[a] = static_cast<Integer>(a * 100 + 150);
        m.YlityöPäällä[a] = true;
        m.PalkkaSovittu[a] = a % 3 != 1;
    }
    m.RatsastusTulot = 4321;
    m.Liikevaihto = 98765.25f;
    m.RatsastusTuntihinta = 80;
    m.PelaajanNimi = "Äijä Öhman";
    m.Raha = 123456.5f;
    m.Laina = 20000;
    m.Tili = 1500.75f;
    m.Maksuaika = 4;
    m.Tavoite = "10 vuotta";
    for (int i = 1; i <= 34; ++i)
        m.TarvikeOstettu[i] = true;
    m.SopimusPaikka[1] = {"Maito", 100, 2500, 800, 6};
    m.SopimusPaikka[2] = {"Villa", 20, 900, 300, 2};
    m.SopimusPaikka[3] = {"Hunaja", 5, 400, 100, 12};
    m.OnnistuneetSopimukset = 7;
    m.EpäonnistuneetSopimukset = 2;
    m.Lannoitus = true;
    // A plant's order takes it at most to its top level, 5.
    for (int i = 0; i < 32; ++i)
        m.RakennusMääräys[i] = static_cast<Integer>(i < 6 || i % 2 == 0 ? i + 1 : 5 - m.RakennusKoko[i / 2 - 3]);
    m.KäytäLautoja = true;
    for (int k = 1; k <= 8; ++k) {
        m.KasviAla[k] = k + 2;
        m.KasviSato[k] = 10 * k;
        m.KasviKurssi[k] = static_cast<Integer>(k - 4);
    }
    m.KylvettyAla = 12;
    m.KylvönVaihe = 1;
    m.KylvönHoito = 3;
    m.KylvämisenKulut = 28649;
    m.Tähdet = 3;
    m.TähtiJärjestelmä = true;
    m.KysyntäLaki = true;
    m.Auringonpaiste = 12.75f;
    m.Sademäärä = 3.5f;
    m.Lämpötila = -12;
    for (int i = 0; i < 9; ++i)
        m.TuotantoProsentti[i] = static_cast<Byte>(10 * (i + 1));

    // The appended block.
    m.LainaKorko = 6.5f;
    m.IstutettavaMetsäHa = 2;
    m.KasvavaMetsäHa = 5;
    m.Verovähennykset = 1200;
    m.Sähkönkulutus = 345.5f;
    m.Vedenkulutus = 120.25f;
    m.Ylityökorvaukset = 880;
    for (int laji = 0; laji < 6; ++laji)
        m.Syönnit[laji] = laji * 50 + 10;
    for (int t = 0; t < Tuotteita; ++t)
        m.TuoteTulot[t] = static_cast<Single>(t) * 100.5f + 1.0f;
    m.PakkaamoMäärä = 55;
    m.PakkaamoTuotto = 412.5f;
    m.PakkaamoKapasiteetti = 1000;
    m.PakkaamoLaatu = 0.1f;
    m.KuunRehuTuotto = 10;
    m.KuunViljaRehuksi = 20;
    m.KuunViljaNosto = 30;
    m.KuunPuunKaato = 40;

    const char* tyylit[] = {"Puolet", "Enemmän kuin"};
    for (int r = 0; r < Tuotteita; ++r) {
        ik.Tuotteet.rivit[r].Value = 1;
        ik.Tuotteet.rivit[r].Tyyli = tyylit[r % 2];
        ik.Tuotteet.rivit[r].Määrä = std::to_string(r * 5 + 1);
    }
    ik.Tuotteet.rulla = 0;
    ik.Eläimet = {1, 1, 1, 1, 1, "25", "3", "40", "2", "18", "1", "120", "4", "30", "5"};
    ik.Käyrät.LV = {"1200", "-350,5"};
    ik.Käyrät.Netto = {"15"};
    ik.Käyrät.Rahatila = {"15000", "14200"};
    ik.Käyrät.YHTPalkat = {"0"};
    ik.Käyrät.Eläimiä = {"12", "14", "15"};
    ik.Käyrät.Rakennuksia = {"1840"};
    ik.Pankki = {1, 1, 1, 1, 1};
    ik.Pellot.Metsitä = 1;
    ik.Pellot.Metsuri_Prioriteetti = {"Hakkuun raivaus", "Puunhakkuu", "Puiden istutus", "Istutusten hoito"};
    ik.Hevostalli.rulla = 3; // the price 80 above
}

inline std::string LueKokonaan(const std::filesystem::path& polku)
{
    std::ifstream sisään(polku, std::ios::binary);
    return {std::istreambuf_iterator<char>(sisään), std::istreambuf_iterator<char>()};
}

inline void KirjoitaKokonaan(const std::filesystem::path& polku, const std::string& sisältö)
{
    std::ofstream(polku, std::ios::binary) << sisältö;
}

// A program folder of its own with an empty Data folder, and a running game on it.
class TallennusKansio : public ::testing::Test {
protected:
    std::filesystem::path juuri = UusiKansio("torpi-tallennus");
    FakePelaaja ui;
    SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{juuri}};

    void SetUp() override
    {
        std::filesystem::create_directories(juuri / "Data");
        peli.m.OhjelmaVersio = TestiVersio;
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::permissions(juuri / "Data", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(juuri, ec);
    }

    std::filesystem::path Data(const std::string& tiedosto) const { return juuri / "Data" / tiedosto; }

    // The files in Data, sorted.
    std::vector<std::string> Tiedostot() const
    {
        std::vector<std::string> nimet;
        for (const auto& e : std::filesystem::directory_iterator(juuri / "Data"))
            nimet.push_back(e.path().filename().string());
        std::sort(nimet.begin(), nimet.end());
        return nimet;
    }
};

// A rich holding in its own folder, saved through the status window's panel under a typed name.
class RikasPaneeli : public TallennusKansio {
protected:
    void SetUp() override
    {
        TallennusKansio::SetUp();
        TäytäRikasTila(peli.m, peli.ik);
    }

    bool Tallenna(const std::string& nimi)
    {
        peli.ik.Tilanne.Kohde = nimi;
        return PaneeliTallenna(peli);
    }
};

} // namespace torpi::testi
