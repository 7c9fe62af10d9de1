#include "gamestate/Tallennekohteet.h"

#include <type_traits>

#include "gamestate/Maararajat.h"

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
    return &((ik.*Ikkuna).*Jäsenet[static_cast<std::size_t>(i)]);
}

template <auto Kenttä>
Paikka Automaatti(Muuttujat&, Ikkunatila& ik, int i)
{
    return &(ik.Tuotteet.rivit[i].*Kenttä);
}

Paikka Eläinmäärä(Muuttujat& m, Ikkunatila&, int i)
{
    return &m.EläinMäärät[i / 4][i % 4];
}

// The land rates stand in the order Pelto, Metsä, Joutomaa, Laidunmaa.
Paikka Maankurssi(Muuttujat& m, Ikkunatila&, int i)
{
    constexpr std::array<Maalaji, 4> järjestys{Maalaji::Pelto, Maalaji::Metsä, Maalaji::Joutomaa,
                                               Maalaji::Laidunmaa};
    return &m.MaanKurssi[järjestys[static_cast<std::size_t>(i)]];
}

Paikka Metsurit(Muuttujat&, Ikkunatila& ik, int)
{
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
    return &(m.SopimusPaikka[Nro].*luvut[static_cast<std::size_t>(i)]);
}

using enum Muoto;
using M = Muuttujat;
using IK = Ikkunatila;

// Where play takes each value, measured over long careers of random play and read from the
// rules, and then well beyond; inside them a day's arithmetic stays within its fields.
constexpr Väli Prosentit{0, 100};
// Every plant grows to level 5 and no further.
constexpr Väli Tasot{0, 5};
constexpr Väli Valinnat{0, 1};
constexpr Väli Lipuke{0, 4}; // the stable's price bar
constexpr Väli Laskuri{0, 32767}; // days left or an amount, in an Integer that is never raised
constexpr Väli Tapahtumia{0, SopimuksiaEnintään};
// The market walks crash high and are floored low: a product's rate stays within some hundreds
// of zero, a land rate within some thousands.
constexpr Väli TuoteKurssit{-2000, 2000};
constexpr Väli MaanKurssit{-100000, 100000};
// Stocks: a full store makes nothing more, and the largest store holds 3e6. At this top a whole
// stock sold at the highest price still leaves the money within its range.
constexpr Väli Varasto{0, 1e8};
// Capacities: a silo, store or cowshed this large squares into the property tax within a Long,
// and a storm's damage to them stays within one.
constexpr Väli Navetta{-100, 1e6}; // storms can take a small cowshed just below nothing
constexpr Väli Tila{0, 3e6};
// Land of each kind: no more than the holding may buy, and never below nothing.
constexpr Väli Maa{0, MaataEnintään};
constexpr Väli Rahaa{RahaaVähintään, RahaaEnintään};
// A month's counter, emptied at the month end: far past a month of the largest holding.
constexpr Väli KuunMäärä{0, 1e9};
constexpr Väli KuunSumma{-1e12, 1e12};
constexpr Väli PitkänVerran{0, std::numeric_limits<Long>::max()};
// Sunshine and rain fade by 8 % a day and gain at most 0.8: they settle under 10. Their product
// makes the growth: at these tops a month of the largest staff's harvest stays within a stock.
constexpr Väli Sää{0, 50};

// An order of levels goes to a plant that can take them: its level and the order stay within
// the top level. The plant's level stands earlier in the file.
bool TilausMahtuu(const Muuttujat& m, int i)
{
    const int laji = i / 2;
    if (i % 2 == 0 || laji < static_cast<int>(Rakennuslaji::Saha))
        return true;
    return m.RakennusKoko[LaitosKohta(static_cast<Rakennuslaji>(laji))] + m.RakennusMääräys[i] <= Tasot.ylä;
}

constexpr std::array kKohteet{
    Kohde{"OhjelmaVersio", Liukuluku, 1, K<&M::OhjelmaVersio>, {0, 100}, 0, K<&M::TallenneVersio>}, // 1
    // Past the month's end after a failed day, but never at the top: the next day counts on.
    Kohde{"Päivä", Tavu, 1, K<&M::Päivä>, {1, 254}},
    Kohde{"Kuukausi", Tavu, 1, K<&M::Kuukausi>, {1, 12}},
    Kohde{"Vuosi", Kokonaisluku, 1, K<&M::Vuosi>, {1980, VuosiEnintään}},
    Kohde{"Vaikeustaso", Tavu, 1, K<&M::Vaikeustaso>, {0, 2}}, // 5
    // Awareness is capped at 210 each day, but gifts of stock add to it between days.
    Kohde{"Tunnettuus", Liukuluku, 1, K<&M::Tunnettuus>, {-1000, 1e8}},
    Kohde{"Karisma", Liukuluku, 1, K<&M::Karisma>, {-1e6, 1e6}},
    Kohde{"MainosPäivät", Kokonaisluku, 4, T<&M::MainosPäivät>, Laskuri},       // 8-11
    // 12-35: each class, and all of them together, up to the largest herd.
    Kohde{"EläinMäärät", Pitkä, 24, Eläinmäärä, {0, EläimiäEnintään}, 0, nullptr, EläimiäEnintään, nullptr,
          "eläimiä"},
    Kohde{"TuoteVarasto", Liukuluku, Tuotteita, T<&M::TuoteVarasto>, Varasto},        // 36-55
    Kohde{"TuoteKurssi", Kokonaisluku, Tuotteita, T<&M::TuoteKurssi>, TuoteKurssit},         // 56-75
    Kohde{"MaanKurssi", Pitkä, 4, Maankurssi, MaanKurssit},                      // 76-79
    Kohde{"NavetanKoko", Liukuluku, 1, K<&M::NavetanKoko>, Navetta},           // 80
    Kohde{"SiilonKoko", Liukuluku, 1, K<&M::SiilonKoko>, Tila},
    Kohde{"RakennusKoko", Tavu, 4, T<&M::RakennusKoko>, Tasot},           // 82-85
    Kohde{"VarastonKoko", Liukuluku, 1, K<&M::VarastonKoko>, Tila},         // 86
    Kohde{"RakennusKoko", Tavu, 9, T<&M::RakennusKoko, 4>, Tasot},        // 87-95
    Kohde{"PeltoHa", Liukuluku, 1, K<&M::PeltoHa>, {0, PeltoaEnintään}}, // 96
    Kohde{"MetsäHa", Liukuluku, 1, K<&M::MetsäHa>, Maa},
    Kohde{"JoutomaaHa", Liukuluku, 1, K<&M::JoutomaaHa>, Maa},
    Kohde{"PuitaJäljellä", Pitkä, 1, K<&M::PuitaJäljellä>, {PuitaVähintään, 1e9}},
    Kohde{"LaidunmaaHa", Liukuluku, 1, K<&M::LaidunmaaHa>, Maa},           // 100
    Kohde{"Työläiset", Pitkä, 17, T<&M::Työläiset>, {0, TyöläisiäEnintään}},                // 101-117
    Kohde{"RatsastusTulot", Pitkä, 1, K<&M::RatsastusTulot>, KuunMäärä},       // 118
    Kohde{"Liikevaihto", Liukuluku, 1, K<&M::Liikevaihto>, KuunSumma},
    Kohde{"RatsastusTuntihinta", Kokonaisluku, 1, K<&M::RatsastusTuntihinta>, {0, 1000}},
    Kohde{"Hevostalli.rulla", Rulla, 1, I<&IK::Hevostalli, &tila::Hevostalli::rulla>, Lipuke, 4}, // 121
    Kohde{"Metsuri_Prioriteetti", Lista, 1, Metsurit},                        // 122-123
    Kohde{"Käyrät", Lista, 6, IJ<&IK::Käyrät, KäyräSarjat>},                   // 124-135
    Kohde{"PelaajanNimi", Merkkijono, 1, K<&M::PelaajanNimi>},                    // 136
    Kohde{"Raha", Liukuluku, 1, K<&M::Raha>, Rahaa},
    Kohde{"Laina", Liukuluku, 1, K<&M::Laina>, {0, LainaaEnintään}},
    Kohde{"Tili", Liukuluku, 1, K<&M::Tili>, {0, TiliäEnintään}},
    Kohde{"Maksuaika", Tavu, 1, K<&M::Maksuaika>, {0, 120}}, // 140: two years at most
    Kohde{"Tuotteet.Myy", Valinta, Tuotteita, Automaatti<&tila::Automaattimyynti::Value>, Valinnat},  // 141-160
    Kohde{"Tuotteet.Tyyli", Merkkijono, Tuotteita, Automaatti<&tila::Automaattimyynti::Tyyli>}, // 161-180
    Kohde{"Tuotteet.Määrä", Merkkijono, Tuotteita, Automaatti<&tila::Automaattimyynti::Määrä>}, // 181-200
    Kohde{"TuoteKysyntä", Liukuluku, Tuotteita, T<&M::TuoteKysyntä>, {-1e12, 1e12}},                   // 201-220
    Kohde{"Tuotteet.rulla", Rulla, 1, I<&IK::Tuotteet, &tila::Tuotteet::rulla>, Valinnat, 1}, // 221
    Kohde{"Tavoite", Merkkijono, 1, K<&M::Tavoite>},
    Kohde{"YlityöPäällä", Totuus, 16, T<&M::YlityöPäällä>},                  // 223-238
    Kohde{"Palkka", Kokonaisluku, 17, T<&M::Palkka>, {0, 30000}},                              // 239-255
    Kohde{"Eläimet.Teuras", Valinta, 5, IJ<&IK::Eläimet, TeurasValinnat>, Valinnat},     // 256-260
    Kohde{"Eläimet.TeurasRaja", Merkkijono, 10, IJ<&IK::Eläimet, TeurasRajat>},    // 261-270
    Kohde{"Pankki.Vakuutus", Valinta, 5, IJ<&IK::Pankki, Vakuutukset>, Valinnat},        // 271-275
    Kohde{"TarvikeOstettu", Totuus, 34, T<&M::TarvikeOstettu, 1>},           // 276-309
    // A contract's amounts stop at the Long's top on the largest holdings.
    Kohde{"SopimusPaikka(1)", Merkkijono, 1, SopimusTuote<1>},                    // 310
    Kohde{"SopimusPaikka(1)", Pitkä, 4, SopimusLuku<1>, PitkänVerran},
    Kohde{"SopimusPaikka(2)", Merkkijono, 1, SopimusTuote<2>},                    // 315
    Kohde{"SopimusPaikka(2)", Pitkä, 4, SopimusLuku<2>, PitkänVerran},
    Kohde{"SopimusPaikka(3)", Merkkijono, 1, SopimusTuote<3>},                    // 320
    Kohde{"SopimusPaikka(3)", Pitkä, 4, SopimusLuku<3>, PitkänVerran},
    Kohde{"OnnistuneetSopimukset", Kokonaisluku, 1, K<&M::OnnistuneetSopimukset>, Tapahtumia}, // 325
    Kohde{"EpäonnistuneetSopimukset", Kokonaisluku, 1, K<&M::EpäonnistuneetSopimukset>, Tapahtumia},
    Kohde{"Pellot.Metsitä", Valinta, 1, I<&IK::Pellot, &tila::Pellot::Metsitä>, Valinnat},
    Kohde{"Lannoitus", Totuus, 1, K<&M::Lannoitus>},
    // Days left and amount of each order; a finished order is set back to nothing.
    Kohde{"RakennusMääräys", Kokonaisluku, 32, T<&M::RakennusMääräys>, Laskuri, 0, nullptr,
          std::numeric_limits<double>::infinity(), TilausMahtuu}, // 329-360
    Kohde{"KäytäLautoja", Totuus, 1, K<&M::KäytäLautoja>},
    Kohde{"Tähdet", Tavu, 1, K<&M::Tähdet>, {0, 5}},
    Kohde{"TähtiJärjestelmä", Totuus, 1, K<&M::TähtiJärjestelmä>},
    Kohde{"KysyntäLaki", Totuus, 1, K<&M::KysyntäLaki>},
    Kohde{"Auringonpaiste", Liukuluku, 1, K<&M::Auringonpaiste>, Sää},                // 365
    Kohde{"Sademäärä", Liukuluku, 1, K<&M::Sademäärä>, Sää},
    // Every month's band lies within -35 to 35 degrees, and the day's drift pulls back to it.
    Kohde{"Lämpötila", Kokonaisluku, 1, K<&M::Lämpötila>, {-100, 100}},
    Kohde{"TuotantoProsentti", Tavu, 8, T<&M::TuotantoProsentti>, Prosentit},            // 368-375
};

// Version 1 of the appended block: the loan's rate, the planted forest, the month's running
// counters that the month end settles, and the flags and rate the items above leave out.
constexpr std::array kLisäkohteet{
    Kohde{"LainaKorko", Liukuluku, 1, K<&M::LainaKorko>, Prosentit},
    Kohde{"IstutettavaMetsäHa", Liukuluku, 1, K<&M::IstutettavaMetsäHa>, Maa},
    Kohde{"KasvavaMetsäHa", Liukuluku, 1, K<&M::KasvavaMetsäHa>, Maa},
    Kohde{"Verovähennykset", Pitkä, 1, K<&M::Verovähennykset>, KuunMäärä},
    Kohde{"Sähkönkulutus", Liukuluku, 1, K<&M::Sähkönkulutus>, KuunMäärä},
    Kohde{"Vedenkulutus", Liukuluku, 1, K<&M::Vedenkulutus>, KuunMäärä},
    Kohde{"Ylityökorvaukset", Liukuluku, 1, K<&M::Ylityökorvaukset>, KuunMäärä},
    Kohde{"Syönnit", Pitkä, 6, T<&M::Syönnit>, KuunMäärä},
    Kohde{"TuoteTulot", Liukuluku, Tuotteita, T<&M::TuoteTulot>, KuunSumma},
    // Every sale counts here, so a month may sell every stock at its top.
    Kohde{"PakkaamoMäärä", Liukuluku, 1, K<&M::PakkaamoMäärä>, {0, 1e10}},
    Kohde{"PakkaamoTuotto", Liukuluku, 1, K<&M::PakkaamoTuotto>, {0, PakkaamonTuottoaEnintään}},
    Kohde{"PakkaamoKapasiteetti", Liukuluku, 1, K<&M::PakkaamoKapasiteetti>, KuunMäärä},
    Kohde{"PakkaamoLaatu", Liukuluku, 1, K<&M::PakkaamoLaatu>, {0, 100}},
    Kohde{"KuunRehuTuotto", Pitkä, 1, K<&M::KuunRehuTuotto>, KuunMäärä},
    Kohde{"KuunViljaRehuksi", Pitkä, 1, K<&M::KuunViljaRehuksi>, KuunMäärä},
    Kohde{"KuunViljaNosto", Pitkä, 1, K<&M::KuunViljaNosto>, KuunMäärä},
    Kohde{"KuunPuunKaato", Pitkä, 1, K<&M::KuunPuunKaato>, KuunMäärä},
    Kohde{"YlityöPäällä(16)", Totuus, 1, T<&M::YlityöPäällä, 16>},
    Kohde{"TuotantoProsentti(8)", Tavu, 1, T<&M::TuotantoProsentti, 8>, Prosentit},
    Kohde{"PalkkaSovittu", Totuus, 17, T<&M::PalkkaSovittu>},
    // Version 2: the standing sowing, paid for when it started.
    Kohde{"KasviAla", Pitkä, 8, T<&M::KasviAla, 1>, {0, PeltoaEnintään}},
    Kohde{"KasviSato", Pitkä, 8, T<&M::KasviSato, 1>, KuunMäärä},
    Kohde{"KasviKurssi", Kokonaisluku, 8, T<&M::KasviKurssi, 1>, TuoteKurssit},
    Kohde{"KylvettyAla", Pitkä, 1, K<&M::KylvettyAla>, {0, PeltoaEnintään}},
    Kohde{"KylvönVaihe", Tavu, 1, K<&M::KylvönVaihe>, {0, 10}},
    Kohde{"KylvönHoito", Tavu, 1, K<&M::KylvönHoito>, {0, 4}}, // manure 2, poison 1, ditches 1
    Kohde{"KylvämisenKulut", Pitkä, 1, K<&M::KylvämisenKulut>, PitkänVerran},
};
// The items of each version of the block, counted from its start.
constexpr std::array<std::size_t, LisäosanVersio + 1> kVersionKohteet{0, 20, kLisäkohteet.size()};
static_assert(kLisäkohteet[19].nimi == "PalkkaSovittu"); // the last value of version 1

constexpr int Määrä(std::span<const Kohde> kohteet, bool rivit)
{
    int n = 0;
    for (const Kohde& k : kohteet)
        n += k.muoto == Lista && !rivit ? 2 * k.määrä : k.määrä;
    return n;
}
static_assert(Määrä(kKohteet, false) == 375);
static_assert(Määrä(kKohteet, true) == 368);
// No number goes unchecked.
constexpr bool KaikkiRajattu(std::span<const Kohde> kohteet)
{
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
    if (versio < 1 || versio > LisäosanVersio)
        Heitä(virhe::Ominaisuus);
    return std::span<const Kohde>(kLisäkohteet).first(kVersionKohteet[static_cast<std::size_t>(versio)]);
}

bool Rajoissa(const Kohde& k, Paikka p)
{
    return std::visit(
        [&](auto* arvo) {
            using T = std::remove_pointer_t<decltype(arvo)>;
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, Boolean>)
                return k.väli.Sisältää(static_cast<double>(*arvo));
            else
                return true;
        },
        p);
}

bool YhteensäRajoissa(const Kohde& k, Muuttujat& m, Ikkunatila& ik, int n)
{
    if (k.yhteensä == std::numeric_limits<double>::infinity())
        return true;
    double summa = 0;
    for (int i = 0; i < n; ++i)
        std::visit(
            [&](auto* arvo) {
                using T = std::remove_pointer_t<decltype(arvo)>;
                if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, Boolean>)
                    summa += static_cast<double>(*arvo);
            },
            k.paikka(m, ik, i));
    return summa <= k.yhteensä;
}

bool Sopii(const Kohde& k, const Muuttujat& m, int i)
{
    return !k.sopii || k.sopii(m, i);
}

Väli KohteenVäli(std::string_view nimi)
{
    for (const auto kohteet : {Kohteet(), Lisäkohteet()})
        for (const Kohde& k : kohteet)
            if (k.nimi == nimi)
                return k.väli;
    Heitä(virhe::AliohjelmaPuuttuu);
}

const Kohde* RajanYlittäväKohde(const Muuttujat& m, const Ikkunatila& ik)
{
    // The accessors only read here.
    auto& mk = const_cast<Muuttujat&>(m);
    auto& ikk = const_cast<Ikkunatila&>(ik);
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

int KohteidenMäärä(std::span<const Kohde> kohteet) { return Määrä(kohteet, false); }
int RivienMäärä(std::span<const Kohde> kohteet) { return Määrä(kohteet, true); }

} // namespace torpi
