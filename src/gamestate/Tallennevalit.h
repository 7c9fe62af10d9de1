#pragma once
// The range of every numeric item of a saved game, each a value named after its item. The
// reader refuses a file with a value outside its item's range, and every rule that adds to an
// item stops at the same edge (see Tulot.h), so a game the rules leave saves and opens again.
// A range is named, not looked up: a misspelt name does not build.
#include <limits>

#include "core/Tyypit.h"
#include "gamestate/Maararajat.h"

namespace torpi {

// The values the rules can give a numeric item, with room to spare. A text, a flag or a list
// has none.
struct Väli {
    double ala = -std::numeric_limits<double>::infinity();
    double ylä = std::numeric_limits<double>::infinity();
    constexpr bool Sisältää(double x) const { return x >= ala && x <= ylä; }
    constexpr bool Rajattu() const { return ala > -std::numeric_limits<double>::infinity() &&
                                             ylä < std::numeric_limits<double>::infinity(); }
};

namespace välit {

// Where play takes each value, measured over long careers of random play and read from the
// rules, and then well beyond; inside them a day's arithmetic stays within its fields.
inline constexpr Väli Prosentit{0, 100};
// Every plant grows to level 5 and no further.
inline constexpr Väli Tasot{0, 5};
inline constexpr Väli Valinnat{0, 1};
inline constexpr Väli Laskuri{0, 32767}; // days left or an amount, in an Integer that is never raised
// The market walks crash high and are floored low: a product's rate stays within some hundreds
// of zero, a land rate within some thousands.
inline constexpr Väli TuoteKurssit{-2000, 2000};
// Land of each kind: no more than the holding may buy, and never below nothing.
inline constexpr Väli Maa{0, MaataEnintään};
inline constexpr Väli Pellot{0, PeltoaEnintään};
// Capacities: a silo or store this large squares into the property tax within a Long, and a
// storm's damage to them stays within one.
inline constexpr Väli Tila{0, 3e6};
// A month's counter, emptied at the month end: far past a month of the largest holding.
inline constexpr Väli KuunMäärä{0, 1e9};
inline constexpr Väli KuunSumma{-1e12, 1e12};
inline constexpr Väli PitkänVerran{0, std::numeric_limits<Long>::max()};
// Sunshine and rain fade by 8 % a day and gain at most 0.8: they settle under 10. Their product
// makes the growth: at these tops a month of the largest staff's harvest stays within a stock.
inline constexpr Väli Sää{0, 50};

// Items 1 to 375.
inline constexpr Väli OhjelmaVersio{0, 100};
// Past the month's end after a failed day, but never at the top: the next day counts on.
inline constexpr Väli Päivä{1, 254};
inline constexpr Väli Kuukausi{1, 12};
inline constexpr Väli Vuosi{1980, VuosiEnintään};
inline constexpr Väli Vaikeustaso{0, 2};
// Awareness is capped at 210 each day; a gift of stock adds to it between days up to this.
inline constexpr Väli Tunnettuus{-1000, 1e8};
inline constexpr Väli Karisma{-1e6, 1e6};
inline constexpr Väli MainosPäivät = Laskuri;
// Each class, and all of them together, up to the largest herd.
inline constexpr Väli EläinMäärät{0, EläimiäEnintään};
// Stocks: a full store makes nothing more, and the largest store holds 3e6; what no full store
// stops (a gift, the mill's flour) stops here. At this top a whole stock sold at the highest
// price still leaves the money within its range.
inline constexpr Väli TuoteVarasto{0, 1e8};
inline constexpr Väli TuoteKurssi = TuoteKurssit;
inline constexpr Väli MaanKurssi{-100000, 100000};
inline constexpr Väli NavetanKoko{-100, 1e6}; // storms can take a small cowshed just below nothing
inline constexpr Väli SiilonKoko = Tila;
inline constexpr Väli VarastonKoko = Tila;
inline constexpr Väli RakennusKoko = Tasot;
inline constexpr Väli PeltoHa = Pellot;
inline constexpr Väli MetsäHa = Maa;
inline constexpr Väli JoutomaaHa = Maa;
inline constexpr Väli PuitaJäljellä{PuitaVähintään, 1e9};
inline constexpr Väli LaidunmaaHa = Maa;
inline constexpr Väli Työläiset{0, TyöläisiäEnintään};
inline constexpr Väli RatsastusTulot = KuunMäärä;
inline constexpr Väli Liikevaihto = KuunSumma;
inline constexpr Väli RatsastusTuntihinta{0, 1000};
inline constexpr Väli HevostalliRulla{0, 4}; // the stable's price bar
inline constexpr Väli Raha{RahaaVähintään, RahaaEnintään};
inline constexpr Väli Laina{0, LainaaEnintään};
inline constexpr Väli Tili{0, TiliäEnintään};
inline constexpr Väli Maksuaika{0, 120}; // two years at most
inline constexpr Väli TuoteKysyntä{-1e12, 1e12};
inline constexpr Väli Palkka{0, 30000};
// A contract's amounts stop at the Long's top on the largest holdings.
inline constexpr Väli SopimusLuvut = PitkänVerran;
inline constexpr Väli Sopimuksia{0, SopimuksiaEnintään};
// Days left and amount of each order; a finished order is set back to nothing.
inline constexpr Väli RakennusMääräys = Laskuri;
inline constexpr Väli Tähdet{0, 5};
inline constexpr Väli Auringonpaiste = Sää;
inline constexpr Väli Sademäärä = Sää;
// Every month's band lies within -35 to 35 degrees, and the day's drift pulls back to it.
inline constexpr Väli Lämpötila{-100, 100};
inline constexpr Väli TuotantoProsentti = Prosentit;

// The block appended after item 375.
inline constexpr Väli LainaKorko = Prosentit;
inline constexpr Väli IstutettavaMetsäHa = Maa;
inline constexpr Väli KasvavaMetsäHa = Maa;
inline constexpr Väli Verovähennykset = KuunMäärä;
inline constexpr Väli Sähkönkulutus = KuunMäärä;
inline constexpr Väli Vedenkulutus = KuunMäärä;
inline constexpr Väli Ylityökorvaukset = KuunMäärä;
inline constexpr Väli Syönnit = KuunMäärä;
inline constexpr Väli TuoteTulot = KuunSumma;
// Every sale counts here, so a month may sell every stock at its top.
inline constexpr Väli PakkaamoMäärä{0, 1e10};
inline constexpr Väli PakkaamoTuotto{0, PakkaamonTuottoaEnintään};
inline constexpr Väli PakkaamoKapasiteetti = KuunMäärä;
inline constexpr Väli PakkaamoLaatu{0, 100};
inline constexpr Väli KuunRehuTuotto = KuunMäärä;
inline constexpr Väli KuunViljaRehuksi = KuunMäärä;
inline constexpr Väli KuunViljaNosto = KuunMäärä;
inline constexpr Väli KuunPuunKaato = KuunMäärä;
inline constexpr Väli KasviAla = Pellot;
inline constexpr Väli KasviSato = KuunMäärä;
inline constexpr Väli KasviKurssi = TuoteKurssit;
inline constexpr Väli KylvettyAla = Pellot;
inline constexpr Väli KylvönVaihe{0, 10};
inline constexpr Väli KylvönHoito{0, 4}; // manure 2, poison 1, ditches 1
inline constexpr Väli KylvämisenKulut = PitkänVerran;

} // namespace välit

} // namespace torpi
