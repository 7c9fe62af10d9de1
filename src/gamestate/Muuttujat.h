#pragma once
// The game-state record: the whole state of the game and of the running program, one
// instance per run. Tables are indexed by the game's own numbers (see Lajit.h for the kinds).
// Every field starts zero, False or empty.
#include "core/Tyypit.h"
#include "gamestate/Lajit.h"
#include "gamestate/Taulu.h"

namespace torpi {

// One supply-contract slot; an empty `SopimusTuote` is a free slot.
struct Sopimus {
    String SopimusTuote;
    Long SopimusMäärä = 0;
    Long SopimusTulot = 0;
    Long SopimusSakko = 0;
    Long SopimusJäljellä = 0;

    friend bool operator==(const Sopimus&, const Sopimus&) = default;
};

// The display mode in force before the switch to 800 × 600.
struct Näyttötila {
    Long leveys = 0;
    Long korkeus = 0;
    Long bitit = 0;
    Long taajuus = 0;

    friend bool operator==(const Näyttötila&, const Näyttötila&) = default;
};

// `IkkunaPaluu` when the event window's "Sulje" must lead back to the labour window; any other
// value leads to the main window.
inline constexpr const char* PaluuTyövoimaan = "Työvoima";

struct Muuttujat {
    // Program, player and game options
    Single OhjelmaVersio = 0;
    Single TallenneVersio = 0;
    String PelaajanNimi;
    String Tavoite;
    Byte Vaikeustaso = 0;
    Boolean KysyntäLaki = false;
    Boolean TähtiJärjestelmä = false;
    Boolean OhjeTila = false;
    Single Pisteet = 0;

    // Settings file
    Boolean ResoluutionVaihto = false;
    Boolean Animaatiot = false;
    Integer AnimaatioNopeus = 0;
    Boolean TaustaMusiikki = false;
    Boolean SatunnainenBiisi = false;
    Boolean Autotallennus = false;
    Boolean Ääniefektit = false;
    Boolean KevytOdotus = false;

    // Message, error and loading protocol
    String ViestiTeksti;
    Byte ViestiLaji = 0;
    String ViestiVastaus;
    String VianPaikka;
    Long VirheMäärä = 0;
    Boolean VirheJatka = false;
    String IkkunaPaluu;
    Boolean LatausKäynnissä = false;

    // Money and the month's accounts
    Single Raha = 0;
    Single Laina = 0;
    Single LainaKorko = 0;
    Byte Maksuaika = 0;
    Single Tili = 0;
    Single Liikevaihto = 0;
    Long Verovähennykset = 0;
    Single Vakuutusmaksut = 0;
    Single PalkatYhteensä = 0;
    Single Ylityökorvaukset = 0;
    Long KuunSopimusTulot = 0;

    // Reputation and advertising
    Single Tunnettuus = 0;
    Single Karisma = 0;
    Taulu<Integer, 0, 3> MainosPäivät;

    // Calendar and weather
    Byte Päivä = 0;
    Byte Kuukausi = 0;
    Integer Vuosi = 0;
    String Vuodenaika;
    Boolean Viikonloppu = false;
    Integer Lämpötila = 0;
    Integer Pilvisyys = 0;
    Single Auringonpaiste = 0;
    Single Sademäärä = 0;

    // Meters of the holding and the packing plant
    Integer Hygienia = 0;
    Single Sähkönkulutus = 0;
    Single Vedenkulutus = 0;
    Single PakkaamoMäärä = 0;
    Single PakkaamoKapasiteetti = 0;
    Single PakkaamoLaatu = 0;
    Single PakkaamoTuotto = 0;

    // Animals: [laji][luokka], species after species
    Taulu<Taulu<Long, 0, 3>, 0, 5> EläinMäärät;
    Taulu<Integer, 0, 7> TeurasLiha;
    Taulu<Long, 0, 5> Syönnit;
    Taulu<Single, 0, 5> RehuKulut;

    // Products and market
    TuoteTaulu<Single> TuoteVarasto;
    Boolean Lannoitus = false;
    Boolean KäytäLautoja = false;
    TuoteTaulu<Single> TuoteKysyntä;
    TuoteTaulu<Integer> TuoteKurssi;
    TuoteTaulu<Integer> Perushinta;
    TuoteTaulu<Single> TuoteTulot;
    TuoteTaulu<Single> ViimeTuoteTulot;
    Long KuunRehuTuotto = 0;
    Long KuunViljaRehuksi = 0;
    Long KuunViljaNosto = 0;
    Long KuunPuunKaato = 0;

    // Workforce (`PerusPalkka` in its own order, see `PerusPalkkaJärjestys`)
    Taulu<Long, 0, 16> Työläiset;
    Taulu<Integer, 0, 16> Palkka;
    Taulu<Integer, 0, 16> PerusPalkka;
    Taulu<Boolean, 0, 16> PalkkaSovittu;
    Taulu<Boolean, 0, 16> YlityöPäällä;
    Taulu<Integer, 0, 16> Työmotivaatio;

    // Buildings (`RakennusMääräys`: 2k days left, 2k + 1 amount, for `Rakennuslaji` k)
    Single NavetanKoko = 0;
    Single SiilonKoko = 0;
    Single VarastonKoko = 0;
    Taulu<Byte, 0, 12> RakennusKoko;
    Taulu<Byte, 0, 8> TuotantoProsentti;
    Taulu<Integer, 0, 31> RakennusMääräys;

    // Land, forest and crops
    Single PeltoHa = 0;
    Single MetsäHa = 0;
    Single JoutomaaHa = 0;
    Single LaidunmaaHa = 0;
    Long PuitaJäljellä = 0;
    Single IstutettavaMetsäHa = 0;
    Single KasvavaMetsäHa = 0;
    Taulu<Long, 0, 3> MaanPerushinta;
    Taulu<Long, 0, 3> MaanKurssi;
    Taulu<Long, 1, 8> KasviSato;
    Taulu<Long, 1, 8> KasviAla;
    Taulu<Single, 1, 8> KasviHinta;
    Taulu<Integer, 1, 8> KasviKurssi;
    Long KylvettyAla = 0;
    Byte KylvönVaihe = 0;
    Byte KylvönHoito = 0;
    Long KylvämisenKulut = 0;

    // Horse stable
    Long RatsastusTulot = 0;
    Integer RatsastusTuntihinta = 0;

    // Equipment, contracts and stars
    Taulu<Boolean, 1, 34> TarvikeOstettu;
    Taulu<Sopimus, 1, 3> SopimusPaikka;
    Integer OnnistuneetSopimukset = 0;
    Integer EpäonnistuneetSopimukset = 0;
    Byte Tähdet = 0;

    // Display mode
    Näyttötila VanhaNäyttötila;
    Boolean NäyttötilaVaihdettu = false;

    // The goal of this game has been announced; a new game and an opened one clear it. Not saved.
    Boolean TavoiteIlmoitettu = false;
    // Days from the career's first day to the day the goal was announced: a "Miljoona" career
    // is ranked by them, whatever its money does afterwards. Not saved.
    int TavoitePäivät = 0;

    friend bool operator==(const Muuttujat&, const Muuttujat&) = default;
};

// A plant's level, 0 while it is not built.
inline Byte LaitoksenTaso(const Muuttujat& m, Rakennuslaji laitos)
{
    return m.RakennusKoko[LaitosKohta(laitos)];
}

// The adult females and males of one species, in 64 bits: two classes of up to a Long each.
// Every part of the game that weighs a herd counts it by this one, or by the total below.
inline long long Aikuisia(const Muuttujat& m, Eläinlaji laji)
{
    const auto& luokat = m.EläinMäärät[laji];
    return static_cast<long long>(luokat[Eläinluokka::Naaras]) + luokat[Eläinluokka::Uros];
}

// The adults of the six species: twelve classes of up to a Long each.
inline long long AikuisiaYhteensä(const Muuttujat& m)
{
    long long n = 0;
    for (int laji = 0; laji < static_cast<int>(m.EläinMäärät.size()); ++laji)
        n += Aikuisia(m, static_cast<Eläinlaji>(laji));
    return n;
}

} // namespace torpi
