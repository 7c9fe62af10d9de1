/*
 * Builds the two tables of saved-game items and the checks run over them. Each Kohde names an
 * accessor that takes the record, the window state and an index and returns a typed pointer
 * (Paikka) to one value, so the writer and the reader can walk a table without knowing where each
 * value lives. kKohteet holds items 1 to 375 in file order, and kLisäkohteet holds the appended
 * block, where kVersionKohteet gives the entries each version of the block holds. Compile-time
 * asserts fix the item and line counts and require a range on every numeric item. Once a table has
 * been read, RajanYlittäväKohde reports the first value outside its range, fit or total, and
 * TuoRajoihin pulls every such value back and logs each change.
 */
#include "gamestate/Tallennekohteet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "core/Luvut.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Tallennevalit.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

// Accessors. `K` is a field of the record, `T` the element Alku + i of a table of the record,
// `I` a control of a window, `IJ` the i-th of a window's controls in the file's order.
template <auto Kenttä>
Paikka K(Muuttujat& m, Ikkunatila&, int)
{
    return &(m.*Kenttä);
}

template <auto Taulukko, int Alku = 0>
Paikka T(Muuttujat& m, Ikkunatila&, int i)
{
    // With Alku = 4, as in the second RakennusKoko run, i = 0 reaches RakennusKoko[4] and i = 8
    // reaches RakennusKoko[12], so the two runs with VarastonKoko between them cover
    // RakennusKoko[0] to [12].
    return &(m.*Taulukko)[Alku + i];
}

template <auto Ikkuna, auto Kenttä>
Paikka I(Muuttujat&, Ikkunatila& ik, int)
{
    return &((ik.*Ikkuna).*Kenttä);
}

template <auto Ikkuna, const auto& Jäsenet>
Paikka IJ(Muuttujat&, Ikkunatila& ik, int i)
{
    // The index picks the member pointer, so i runs over the array's entries in order: for
    // KäyräSarjat, i = 2 reaches the window's Rahatila list.
    return &((ik.*Ikkuna).*Jäsenet[static_cast<std::size_t>(i)]);
}

template <auto Kenttä>
Paikka Automaatti(Muuttujat&, Ikkunatila& ik, int i)
{
    // The given field of the i-th row of the product window's rows.
    return &(ik.Tuotteet.rivit[i].*Kenttä);
}

Paikka Eläinmäärä(Muuttujat& m, Ikkunatila&, int i)
{
    // The 24 counts fill EläinMäärät four to a row: i = 9 reaches EläinMäärät[2][1].
    return &m.EläinMäärät[i / 4][i % 4];
}

// The land rates stand in the order Pelto, Metsä, Joutomaa, Laidunmaa.
Paikka Maankurssi(Muuttujat& m, Ikkunatila&, int i)
{
    constexpr std::array<Maalaji, 4> järjestys{Maalaji::Pelto, Maalaji::Metsä, Maalaji::Joutomaa,
                                               Maalaji::Laidunmaa};
    // The index maps through the order above to the enum key: i = 2 reaches
    // MaanKurssi[Maalaji::Joutomaa].
    return &m.MaanKurssi[järjestys[static_cast<std::size_t>(i)]];
}

Paikka Metsurit(Muuttujat&, Ikkunatila& ik, int)
{
    // One list whatever the index. As a Lista item it takes two positions in the file's numbering.
    return &ik.Pellot.Metsuri_Prioriteetti;
}

template <int Nro>
Paikka SopimusTuote(Muuttujat& m, Ikkunatila&, int)
{
    return &m.SopimusPaikka[Nro].SopimusTuote;
}

template <int Nro>
Paikka SopimusLuku(Muuttujat& m, Ikkunatila&, int i)
{
    constexpr std::array<Long Sopimus::*, 4> luvut{&Sopimus::SopimusMäärä, &Sopimus::SopimusTulot,
                                                   &Sopimus::SopimusSakko, &Sopimus::SopimusJäljellä};
    // i picks one of the four numbers in the order above: 0 the quantity, 1 the income, 2 the
    // penalty, 3 what remains.
    return &(m.SopimusPaikka[Nro].*luvut[static_cast<std::size_t>(i)]);
}

using enum Muoto;
using M = Muuttujat;
using IK = Ikkunatila;

// An order of levels goes to a plant that can take them: its level and the order stay within
// the top level. The plant's level stands earlier in the file.
bool TilausMahtuu(const Muuttujat& m, int i)
{
    // The 32 orders come in pairs, one pair per building kind, so i / 2 is the kind. Only the odd
    // entry of a pair is checked against the plant's level, and only for kinds from Saha on. Every
    // other entry fits.
    const int laji = i / 2;
    if (i % 2 == 0 || laji < static_cast<int>(Rakennuslaji::Saha))
        return true;
    // A plant at level k with an odd entry of n fits when k + n does not exceed the top of
    // välit::Tasot. TuoRajoihin searches against this test when it lowers such an order.
    return m.RakennusKoko[LaitosKohta(static_cast<Rakennuslaji>(laji))] + m.RakennusMääräys[i] <= välit::Tasot.ylä;
}

// The land of each kind in the order the file holds it. A purchase stops at the land of all
// kinds together, which felling and planting only move between kinds, so a save holds no more.
constexpr std::array<Single Muuttujat::*, 6> MaanAlat{
    &M::PeltoHa, &M::MetsäHa, &M::JoutomaaHa, &M::LaidunmaaHa, &M::IstutettavaMetsäHa, &M::KasvavaMetsäHa};

// The land of the kinds before the n-th.
template <std::size_t N>
double MaataEdellä(const Muuttujat& m)
{
    // Sums the first N land fields: for N = 3 (Laidunmaa) it is PeltoHa + MetsäHa + JoutomaaHa,
    // and for N = 0 it is 0.
    double ha = 0;
    for (std::size_t i = 0; i < N; ++i)
        ha += m.*MaanAlat[i];
    return ha;
}

// The n-th kind of land, within its range and, with the kinds before it, within the land of
// all kinds together.
template <std::size_t N>
constexpr Kohde Maa(std::string_view nimi, const Väli& väli)
{
    // Each land item is one Single, checked against MaataEnintään together with the land counted
    // before it. The two kinds in the appended block therefore also count the four kinds in the
    // main table.
    return Kohde{nimi, Muoto::Liukuluku, 1, K<MaanAlat[N]>, väli, 0, nullptr, MaataEnintään, nullptr,
                 "maata hehtaareina", MaataEdellä<N>};
}

// The trailing numbers are the file positions of each run's first value, and a Lista run takes two
// positions per list. The reader puts item 1 into TallenneVersio rather than OhjelmaVersio, and
// the two Rulla items carry their top positions, 4 and 1.
constexpr std::array kKohteet{
    Kohde{"OhjelmaVersio", Liukuluku, 1, K<&M::OhjelmaVersio>, välit::OhjelmaVersio, 0, K<&M::TallenneVersio>}, // 1
    Kohde{"Päivä", Tavu, 1, K<&M::Päivä>, välit::Päivä},
    Kohde{"Kuukausi", Tavu, 1, K<&M::Kuukausi>, välit::Kuukausi},
    Kohde{"Vuosi", Kokonaisluku, 1, K<&M::Vuosi>, välit::Vuosi},
    Kohde{"Vaikeustaso", Tavu, 1, K<&M::Vaikeustaso>, välit::Vaikeustaso}, // 5
    Kohde{"Tunnettuus", Liukuluku, 1, K<&M::Tunnettuus>, välit::Tunnettuus},
    Kohde{"Karisma", Liukuluku, 1, K<&M::Karisma>, välit::Karisma},
    Kohde{"MainosPäivät", Kokonaisluku, 4, T<&M::MainosPäivät>, välit::MainosPäivät},       // 8-11
    // 12-35
    Kohde{"EläinMäärät", Pitkä, 24, Eläinmäärä, välit::EläinMäärät, 0, nullptr, EläimiäEnintään, nullptr,
          "eläimiä"},
    Kohde{"TuoteVarasto", Liukuluku, Tuotteita, T<&M::TuoteVarasto>, välit::TuoteVarasto},        // 36-55
    Kohde{"TuoteKurssi", Kokonaisluku, Tuotteita, T<&M::TuoteKurssi>, välit::TuoteKurssi},         // 56-75
    Kohde{"MaanKurssi", Pitkä, 4, Maankurssi, välit::MaanKurssi},                      // 76-79
    Kohde{"NavetanKoko", Liukuluku, 1, K<&M::NavetanKoko>, välit::NavetanKoko},           // 80
    Kohde{"SiilonKoko", Liukuluku, 1, K<&M::SiilonKoko>, välit::SiilonKoko},
    Kohde{"RakennusKoko", Tavu, 4, T<&M::RakennusKoko>, välit::RakennusKoko},           // 82-85
    Kohde{"VarastonKoko", Liukuluku, 1, K<&M::VarastonKoko>, välit::VarastonKoko},         // 86
    Kohde{"RakennusKoko", Tavu, 9, T<&M::RakennusKoko, 4>, välit::RakennusKoko},        // 87-95
    Maa<0>("PeltoHa", välit::PeltoHa), // 96
    Maa<1>("MetsäHa", välit::MetsäHa),
    Maa<2>("JoutomaaHa", välit::JoutomaaHa),
    Kohde{"PuitaJäljellä", Pitkä, 1, K<&M::PuitaJäljellä>, välit::PuitaJäljellä},
    Maa<3>("LaidunmaaHa", välit::LaidunmaaHa), // 100
    Kohde{"Työläiset", Pitkä, 17, T<&M::Työläiset>, välit::Työläiset},                // 101-117
    Kohde{"RatsastusTulot", Pitkä, 1, K<&M::RatsastusTulot>, välit::RatsastusTulot},       // 118
    Kohde{"Liikevaihto", Liukuluku, 1, K<&M::Liikevaihto>, välit::Liikevaihto},
    Kohde{"RatsastusTuntihinta", Kokonaisluku, 1, K<&M::RatsastusTuntihinta>, välit::RatsastusTuntihinta},
    Kohde{"Hevostalli.rulla", Rulla, 1, I<&IK::Hevostalli, &tila::Hevostalli::rulla>, välit::HevostalliRulla, 4}, // 121
    Kohde{"Metsuri_Prioriteetti", Lista, 1, Metsurit},                        // 122-123
    Kohde{"Käyrät", Lista, 6, IJ<&IK::Käyrät, KäyräSarjat>},                   // 124-135
    Kohde{"PelaajanNimi", Merkkijono, 1, K<&M::PelaajanNimi>},                    // 136
    Kohde{"Raha", Liukuluku, 1, K<&M::Raha>, välit::Raha},
    Kohde{"Laina", Liukuluku, 1, K<&M::Laina>, välit::Laina},
    Kohde{"Tili", Liukuluku, 1, K<&M::Tili>, välit::Tili},
    Kohde{"Maksuaika", Tavu, 1, K<&M::Maksuaika>, välit::Maksuaika}, // 140
    Kohde{"Tuotteet.Myy", Valinta, Tuotteita, Automaatti<&tila::Automaattimyynti::Value>, välit::Valinnat},  // 141-160
    Kohde{"Tuotteet.Tyyli", Merkkijono, Tuotteita, Automaatti<&tila::Automaattimyynti::Tyyli>}, // 161-180
    Kohde{"Tuotteet.Määrä", Merkkijono, Tuotteita, Automaatti<&tila::Automaattimyynti::Määrä>}, // 181-200
    Kohde{"TuoteKysyntä", Liukuluku, Tuotteita, T<&M::TuoteKysyntä>, välit::TuoteKysyntä},                   // 201-220
    Kohde{"Tuotteet.rulla", Rulla, 1, I<&IK::Tuotteet, &tila::Tuotteet::rulla>, välit::Valinnat, 1}, // 221
    Kohde{"Tavoite", Merkkijono, 1, K<&M::Tavoite>},
    Kohde{"YlityöPäällä", Totuus, 16, T<&M::YlityöPäällä>},                  // 223-238
    Kohde{"Palkka", Kokonaisluku, 17, T<&M::Palkka>, välit::Palkka},                              // 239-255
    Kohde{"Eläimet.Teuras", Valinta, 5, IJ<&IK::Eläimet, TeurasValinnat>, välit::Valinnat},     // 256-260
    Kohde{"Eläimet.TeurasRaja", Merkkijono, 10, IJ<&IK::Eläimet, TeurasRajat>},    // 261-270
    Kohde{"Pankki.Vakuutus", Valinta, 5, IJ<&IK::Pankki, Vakuutukset>, välit::Valinnat},        // 271-275
    Kohde{"TarvikeOstettu", Totuus, 34, T<&M::TarvikeOstettu, 1>},           // 276-309
    Kohde{"SopimusPaikka(1)", Merkkijono, 1, SopimusTuote<1>},                    // 310
    Kohde{"SopimusPaikka(1)", Pitkä, 4, SopimusLuku<1>, välit::SopimusLuvut},
    Kohde{"SopimusPaikka(2)", Merkkijono, 1, SopimusTuote<2>},                    // 315
    Kohde{"SopimusPaikka(2)", Pitkä, 4, SopimusLuku<2>, välit::SopimusLuvut},
    Kohde{"SopimusPaikka(3)", Merkkijono, 1, SopimusTuote<3>},                    // 320
    Kohde{"SopimusPaikka(3)", Pitkä, 4, SopimusLuku<3>, välit::SopimusLuvut},
    Kohde{"OnnistuneetSopimukset", Kokonaisluku, 1, K<&M::OnnistuneetSopimukset>, välit::Sopimuksia}, // 325
    Kohde{"EpäonnistuneetSopimukset", Kokonaisluku, 1, K<&M::EpäonnistuneetSopimukset>, välit::Sopimuksia},
    Kohde{"Pellot.Metsitä", Valinta, 1, I<&IK::Pellot, &tila::Pellot::Metsitä>, välit::Valinnat},
    Kohde{"Lannoitus", Totuus, 1, K<&M::Lannoitus>},
    Kohde{"RakennusMääräys", Kokonaisluku, 32, T<&M::RakennusMääräys>, välit::RakennusMääräys, 0, nullptr,
          std::numeric_limits<double>::infinity(), TilausMahtuu}, // 329-360
    Kohde{"KäytäLautoja", Totuus, 1, K<&M::KäytäLautoja>},
    Kohde{"Tähdet", Tavu, 1, K<&M::Tähdet>, välit::Tähdet},
    Kohde{"TähtiJärjestelmä", Totuus, 1, K<&M::TähtiJärjestelmä>},
    Kohde{"KysyntäLaki", Totuus, 1, K<&M::KysyntäLaki>},
    Kohde{"Auringonpaiste", Liukuluku, 1, K<&M::Auringonpaiste>, välit::Auringonpaiste},                // 365
    Kohde{"Sademäärä", Liukuluku, 1, K<&M::Sademäärä>, välit::Sademäärä},
    Kohde{"Lämpötila", Kokonaisluku, 1, K<&M::Lämpötila>, välit::Lämpötila},
    Kohde{"TuotantoProsentti", Tavu, 8, T<&M::TuotantoProsentti>, välit::TuotantoProsentti},            // 368-375
};

// Version 1 of the appended block: the loan's rate, the planted forest, the month's running
// counters that the month end settles, and the flags and rate the items above leave out.
constexpr std::array kLisäkohteet{
    Kohde{"LainaKorko", Liukuluku, 1, K<&M::LainaKorko>, välit::LainaKorko},
    Maa<4>("IstutettavaMetsäHa", välit::IstutettavaMetsäHa),
    Maa<5>("KasvavaMetsäHa", välit::KasvavaMetsäHa),
    Kohde{"Verovähennykset", Pitkä, 1, K<&M::Verovähennykset>, välit::Verovähennykset},
    Kohde{"Sähkönkulutus", Liukuluku, 1, K<&M::Sähkönkulutus>, välit::Sähkönkulutus},
    Kohde{"Vedenkulutus", Liukuluku, 1, K<&M::Vedenkulutus>, välit::Vedenkulutus},
    Kohde{"Ylityökorvaukset", Liukuluku, 1, K<&M::Ylityökorvaukset>, välit::Ylityökorvaukset},
    Kohde{"Syönnit", Pitkä, 6, T<&M::Syönnit>, välit::Syönnit},
    Kohde{"TuoteTulot", Liukuluku, Tuotteita, T<&M::TuoteTulot>, välit::TuoteTulot},
    Kohde{"PakkaamoMäärä", Liukuluku, 1, K<&M::PakkaamoMäärä>, välit::PakkaamoMäärä},
    Kohde{"PakkaamoTuotto", Liukuluku, 1, K<&M::PakkaamoTuotto>, välit::PakkaamoTuotto},
    Kohde{"PakkaamoKapasiteetti", Liukuluku, 1, K<&M::PakkaamoKapasiteetti>, välit::PakkaamoKapasiteetti},
    Kohde{"PakkaamoLaatu", Liukuluku, 1, K<&M::PakkaamoLaatu>, välit::PakkaamoLaatu},
    Kohde{"KuunRehuTuotto", Pitkä, 1, K<&M::KuunRehuTuotto>, välit::KuunRehuTuotto},
    Kohde{"KuunViljaRehuksi", Pitkä, 1, K<&M::KuunViljaRehuksi>, välit::KuunViljaRehuksi},
    Kohde{"KuunViljaNosto", Pitkä, 1, K<&M::KuunViljaNosto>, välit::KuunViljaNosto},
    Kohde{"KuunPuunKaato", Pitkä, 1, K<&M::KuunPuunKaato>, välit::KuunPuunKaato},
    Kohde{"YlityöPäällä(16)", Totuus, 1, T<&M::YlityöPäällä, 16>},
    Kohde{"TuotantoProsentti(8)", Tavu, 1, T<&M::TuotantoProsentti, 8>, välit::TuotantoProsentti},
    Kohde{"PalkkaSovittu", Totuus, 17, T<&M::PalkkaSovittu>},
    // Version 2: the standing sowing, paid for when it started.
    Kohde{"KasviAla", Pitkä, 8, T<&M::KasviAla, 1>, välit::KasviAla},
    Kohde{"KasviSato", Pitkä, 8, T<&M::KasviSato, 1>, välit::KasviSato},
    Kohde{"KasviKurssi", Kokonaisluku, 8, T<&M::KasviKurssi, 1>, välit::KasviKurssi},
    Kohde{"KylvettyAla", Pitkä, 1, K<&M::KylvettyAla>, välit::KylvettyAla},
    Kohde{"KylvönVaihe", Tavu, 1, K<&M::KylvönVaihe>, välit::KylvönVaihe},
    Kohde{"KylvönHoito", Tavu, 1, K<&M::KylvönHoito>, välit::KylvönHoito},
    Kohde{"KylvämisenKulut", Pitkä, 1, K<&M::KylvämisenKulut>, välit::KylvämisenKulut},
};
// The items of each version of the block, counted from its start.
constexpr std::array<std::size_t, LisäosanVersio + 1> kVersionKohteet{0, 20, kLisäkohteet.size()};
// Version 1 holds the first 20 entries of the block. The build fails if an entry is inserted
// before PalkkaSovittu, because that would shift the entries a version-1 block holds.
static_assert(kLisäkohteet[19].nimi == "PalkkaSovittu"); // the last value of version 1

// Counts values run by run. Without rivit, a Lista run counts two items per list (the count and
// its entries). With rivit it counts one line per list, which is the count line of an empty list.
constexpr int Määrä(std::span<const Kohde> kohteet, bool rivit)
{
    int n = 0;
    for (const Kohde& k : kohteet)
        n += k.muoto == Lista && !rivit ? 2 * k.määrä : k.määrä;
    return n;
}
// The seven lists (one Metsuri_Prioriteetti, six Käyrät) account for the difference between 375
// items and 368 lines.
static_assert(Määrä(kKohteet, false) == 375);
static_assert(Määrä(kKohteet, true) == 368);
// No number goes unchecked.
constexpr bool KaikkiRajattu(std::span<const Kohde> kohteet)
{
    // Flags, texts and lists carry no range. Every other kind, Valinta and Rulla included, must
    // have a bounded range, because the reader checks each number against it.
    for (const Kohde& k : kohteet)
        if (k.muoto != Totuus && k.muoto != Merkkijono && k.muoto != Lista && !k.väli.Rajattu())
            return false;
    return true;
}
static_assert(KaikkiRajattu(kKohteet) && KaikkiRajattu(kLisäkohteet));
static_assert([] {
    for (const Kohde& k : kLisäkohteet)
        if (k.muoto == Lista || k.muoto == Valinta || k.muoto == Rulla)
            return false; // the block holds plain fields only
    return true;
}());

} // namespace

std::span<const Kohde> Kohteet() { return kKohteet; }
std::span<const Kohde> Lisäkohteet() { return kLisäkohteet; }

std::span<const Kohde> Lisäkohteet(Integer versio)
{
    // A version outside 1 to LisäosanVersio throws before kVersionKohteet is indexed, so the index
    // stays in bounds.
    if (versio < 1 || versio > LisäosanVersio)
        Heitä(virhe::Ominaisuus);
    // Version 1 gives the first 20 entries, and version 2 gives all of them.
    return std::span<const Kohde>(kLisäkohteet).first(kVersionKohteet[static_cast<std::size_t>(versio)]);
}

namespace {

// A number the reader checks against a range: not a flag, a text or a list.
template <class T>
constexpr bool OnLuku = std::is_arithmetic_v<T> && !std::is_same_v<T, Boolean>;

// The number at p; 0 for a flag, a text or a list, which no range refuses.
double Luku(Paikka p)
{
    // Byte, Integer, Long and Single widen to double, and Boolean, String and the list pointer
    // give 0.0.
    return std::visit(
        [](auto* arvo) {
            using T = std::remove_pointer_t<decltype(arvo)>;
            if constexpr (OnLuku<T>)
                return static_cast<double>(*arvo);
            else
                return 0.0;
        },
        p);
}

// x, a value within the item's range, written at p: a Single the nearest it holds inside.
void Aseta(Paikka p, double x, const Väli& väli)
{
    // A Single goes through SingleRajoissa with the range, other numbers are cast, and a flag,
    // text or list is left as it was.
    std::visit(
        [&](auto* arvo) {
            using T = std::remove_pointer_t<decltype(arvo)>;
            if constexpr (std::is_same_v<T, Single>)
                *arvo = SingleRajoissa(x, väli);
            else if constexpr (OnLuku<T>)
                *arvo = static_cast<T>(x);
        },
        p);
}

std::string Lukuna(double x)
{
    // NaN is written out by name so a log line shows it instead of passing it to Teksti.
    return std::isnan(x) ? std::string("NaN") : Teksti(x);
}

} // namespace

bool Rajoissa(const Kohde& k, Paikka p)
{
    // Texts and lists read as 0 through Luku, so for them the result is the range's verdict on 0.
    return k.väli.Sisältää(Luku(p));
}

bool YhteensäRajoissa(const Kohde& k, Muuttujat& m, Ikkunatila& ik, int n)
{
    // A run with no total skips the sum.
    if (k.yhteensä == std::numeric_limits<double>::infinity())
        return true;
    // The sum starts from what the items before count and adds only the first n values, so a run
    // can be checked while it is only partly read.
    double summa = k.edellä ? k.edellä(m) : 0;
    for (int i = 0; i < n; ++i)
        summa += Luku(k.paikka(m, ik, i));
    return summa <= k.yhteensä;
}

bool Sopii(const Kohde& k, const Muuttujat& m, int i)
{
    return !k.sopii || k.sopii(m, i);
}

const Kohde* RajanYlittäväKohde(const Muuttujat& m, const Ikkunatila& ik)
{
    // The accessors only read here.
    auto& mk = const_cast<Muuttujat&>(m);
    auto& ikk = const_cast<Ikkunatila&>(ik);
    // Walks the main table, then every entry of the newest block. Within a run, each value's range
    // and fit are checked before the run's total, and the first failing item is returned.
    for (const auto kohteet : {Kohteet(), Lisäkohteet()})
        for (const Kohde& k : kohteet) {
            for (int i = 0; i < k.määrä; ++i)
                if (!Rajoissa(k, k.paikka(mk, ikk, i)) || !Sopii(k, m, i))
                    return &k;
            if (!YhteensäRajoissa(k, mk, ikk, k.määrä))
                return &k;
        }
    return nullptr;
}

std::vector<std::string> TuoRajoihin(Muuttujat& m, Ikkunatila& ik)
{
    std::vector<std::string> tuodut;
    // The value is read before it is written, so each log line pairs the old value with what Aseta
    // actually stored, which for a Single may differ from x.
    const auto tuo = [&](const Kohde& k, int i, Paikka p, double x) {
        const double ennen = Luku(p);
        Aseta(p, x, k.väli);
        std::string nimi(k.nimi);
        // A run of more than one value names its entry counting from 1: the third TuoteVarasto
        // value is logged as TuoteVarasto(3).
        if (k.määrä > 1)
            nimi += "(" + std::to_string(i + 1) + ")";
        tuodut.push_back("Tallennus toi rajoihin: " + nimi + " " + Lukuna(ennen) + " -> " + Lukuna(Luku(p)));
    };
    for (const auto kohteet : {Kohteet(), Lisäkohteet()})
        for (const Kohde& k : kohteet) {
            // An unbounded item is skipped entirely, including its fit and its total.
            if (!k.väli.Rajattu())
                continue; // a flag, a text or a list
            for (int i = 0; i < k.määrä; ++i) {
                const Paikka p = k.paikka(m, ik, i);
                if (!Rajoissa(k, p)) {
                    const double x = Luku(p);
                    // A NaN becomes 0 before clamping, so it lands on the edge nearest 0: with a
                    // range of 5 to 10 it becomes 5.
                    tuo(k, i, p, std::clamp(std::isnan(x) ? 0.0 : x, k.väli.ala, k.väli.ylä));
                }
                if (Sopii(k, m, i))
                    continue;
                // The largest whole value from the range's bottom up that fits.
                const double ennen = Luku(p);
                // Searches from väli.ala up to the current value for the largest whole value that
                // fits. If none fits, ala stays at the bottom of the range and that value is
                // written.
                double ala = k.väli.ala;
                double ylä = ennen;
                while (ala < ylä) {
                    // Rounding the midpoint up keeps keski above ala, so every step narrows the
                    // search. From 0 and 5, keski is 3; if 3 fits, ala becomes 3 and keski becomes
                    // 4; if 4 does not fit, ylä becomes 3 and 3 is kept.
                    const double keski = std::floor((ala + ylä + 1) / 2);
                    Aseta(p, keski, k.väli);
                    if (Sopii(k, m, i))
                        ala = keski;
                    else
                        ylä = keski - 1;
                }
                // The value from before the search is put back so tuo logs it as the before value.
                Aseta(p, ennen, k.väli);
                tuo(k, i, p, ala);
            }
            if (YhteensäRajoissa(k, m, ik, k.määrä))
                continue;
            // The excess is edellä plus the run's values minus the total.
            double yli = (k.edellä ? k.edellä(m) : 0) - k.yhteensä;
            for (int i = 0; i < k.määrä; ++i)
                yli += Luku(k.paikka(m, ik, i));
            // Lowers values from the last one backward, each no further than the bottom of its
            // range, until the excess is gone.
            for (int i = k.määrä - 1; i >= 0 && yli > 0; --i) {
                const Paikka p = k.paikka(m, ik, i);
                // The excess is rounded up so whole units come off, and an excess of 0.3 takes off
                // 1. Take a total of 100, a run summing to 107 whose last two values are 20 and 5,
                // and a bottom of 0: the 5 drops to 0 and the 20 drops to 18.
                const double pois = std::min(Luku(p) - k.väli.ala, std::ceil(yli));
                if (pois > 0) {
                    tuo(k, i, p, Luku(p) - pois);
                    yli -= pois;
                }
            }
        }
    return tuodut;
}

// The item count treats each list as two items, and the line count treats it as one line, its
// count.
int KohteidenMäärä(std::span<const Kohde> kohteet) { return Määrä(kohteet, false); }
int RivienMäärä(std::span<const Kohde> kohteet) { return Määrä(kohteet, true); }

} // namespace torpi
