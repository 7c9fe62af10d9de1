/*
 * Reads the horse name list, draws the race cards (a name and odds for each row of each race) and
 * keeps the coupon's state in Ravitila. `LähtöMerkit` holds every race's marks and `Ruutu` the
 * shown race's marks. NäytäLähtö copies a race into `Ruutu`, and the single-mark bets write it
 * back. The stake is stepped up and down, a coupon is checked before play, and Ravitulos draws the
 * winner, the participants and the prize pools.
 */
#include "livestock/Raviarvonta.h"

#include <algorithm>
#include <set>

#include "core/Luvut.h"
#include "core/Merkisto.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "gamestate/TallennusTiedostot.h"
#include "gamestate/Ilmoitus.h"

namespace torpi {

namespace {

// Whether the bytes are UTF-8 throughout; a list saved by an older editor is single bytes.
bool OnUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte fixes how many continuation bytes follow: 0xxxxxxx needs 0, 110xxxxx 1,
        // 1110xxxx 2 and 11110xxx 3. Any other lead byte fails.
        const int jatko = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
        // A sequence cut off by the end of the text fails.
        if (jatko < 0 || i + static_cast<std::size_t>(jatko) >= s.size())
            return false;
        for (int k = 1; k <= jatko; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0xc0) != 0x80)
                return false;
        i += static_cast<std::size_t>(jatko) + 1;
    }
    return true;
}

int Arpa(Satunnainen& rnd, long long n)
{
    // Scales Rnd by n and takes Int. An n of 0 always gives 0.
    return static_cast<int>(Int(rnd.Rnd() * static_cast<double>(n)));
}

} // namespace

Hevosnimet LueHevosnimet(std::string_view sisältö)
{
    const std::string teksti = OnUtf8(sisältö) ? std::string(sisältö) : PuraYksitavuisesta(sisältö);
    std::vector<String> rivit;
    std::size_t alku = 0;
    while (alku < teksti.size()) {
        // A line may end in CR, LF or CRLF, and CRLF is consumed as one break. A trailing break
        // adds no empty line.
        const std::size_t loppu = teksti.find_first_of("\r\n", alku);
        if (loppu == std::string::npos) {
            rivit.push_back(teksti.substr(alku));
            break;
        }
        rivit.push_back(teksti.substr(alku, loppu - alku));
        alku = loppu + (teksti.compare(loppu, 2, "\r\n") == 0 ? 2 : 1);
    }
    Hevosnimet tulos;
    // The first line is never taken as a name.
    for (std::size_t i = 1; i < rivit.size(); ++i) {
        // Stops at NimiäEnintään names. `liikaa` is set only when a further line remains.
        if (tulos.nimet.size() == NimiäEnintään) {
            tulos.liikaa = true;
            break;
        }
        tulos.nimet.push_back(std::move(rivit[i]));
    }
    return tulos;
}

std::string Kerroin(int a, int d)
{
    // Example: a = 2 and d = 5 give "2.50"; d = 0 gives "2.00".
    return std::to_string(a) + (d > 0 ? "." + std::to_string(d) + "0" : ".00");
}

bool ArvoLähtölista(Peli& peli, Ravitila& t)
{
    const auto polku = peli.kansio.Etsi(HevosNimiPolku);
    const auto sisältö = polku ? LueTiedosto(*polku) : std::nullopt;
    if (!sisältö) {
        // The notice tells a file that was too large apart from one that was missing or
        // unreadable.
        Ilmoita(peli, std::string(polku && LiianSuuri(*polku) ? LiianSuuriTeksti : EiTiedostoaTeksti));
        return false;
    }
    Hevosnimet luetut = LueHevosnimet(*sisältö);
    // Too many names is reported but not refused: the first NimiäEnintään are used.
    if (luetut.liikaa)
        Ilmoita(peli, std::string(LiikaaNimiäTeksti));
    if (luetut.nimet.empty()) {
        Ilmoita(peli, std::string(EiNimiäTeksti));
        return false;
    }
    t.HevosNimet = std::move(luetut.nimet);

    const auto n = static_cast<int>(t.HevosNimet.size());
    // A race gets ten different names when the list has ten; a shorter list repeats some.
    const bool erilaiset = std::set<String>(t.HevosNimet.begin(), t.HevosNimet.end()).size() >= LähdönHevosia;
    for (int lähtö = 0; lähtö < Lähtöjä; ++lähtö) {
        std::set<String> käytetyt;
        for (int rivi = 0; rivi < LähdönHevosia; ++rivi) {
            int k = Arpa(peli.rnd, n);
            if (erilaiset)
                while (käytetyt.contains(t.HevosNimet[static_cast<std::size_t>(k)]))
                    k = (k + 1) % n;
            const String& nimi = t.HevosNimet[static_cast<std::size_t>(k)];
            käytetyt.insert(nimi);
            const int a = Arpa(peli.rnd, 3) + 1;
            const int d = Arpa(peli.rnd, 9);
            t.LähtöNimet[lähtö][rivi] = nimi;
            t.LähtöKertoimet[lähtö][rivi] = Kerroin(a, d);
            // Every race's marks are cleared, so a fresh draw drops any coupon in progress.
            t.LähtöMerkit[lähtö][rivi].clear();
        }
    }
    return true;
}

void ValitseVetolaji(Peli& peli, Ravitila& t, std::string_view laji)
{
    // The draw's result is not checked. If it fails, the previous cards stay while the bet type
    // changes and the shown marks are cleared.
    ArvoLähtölista(peli, t);
    t.VetoLaji = String(laji);
    t.Ruutu = {};
}

void NäytäLähtö(Ravitila& t, int lähtö)
{
    if (lähtö < 0 || lähtö >= Lähtöjä)
        Heitä(virhe::Indeksi);
    t.ValittuLähtö = lähtö;
    // Shows a copy of the race's marks; changes reach `LähtöMerkit` only through ValitseNimi's
    // write-back.
    t.Ruutu = t.LähtöMerkit[lähtö];
}

void ValitseNimi(Ravitila& t, int rivi)
{
    if (rivi < 0 || rivi >= LähdönHevosia)
        Heitä(virhe::Indeksi);
    // V75 and the winner bet allow one X per race, and it is stored back into the shown race.
    if (t.VetoLaji == V75 || t.VetoLaji == Voittajaveto) {
        t.Ruutu = {};
        t.Ruutu[rivi] = "X";
        t.LähtöMerkit[t.ValittuLähtö] = t.Ruutu;
    } else if (t.VetoLaji == Trio) {
        // In Trio a second click on a marked row clears it. Otherwise the row gets the lowest
        // place among 1, 2 and 3 not yet used, and nothing when all three are taken. Trio marks
        // stay in `Ruutu` only.
        if (!t.Ruutu[rivi].empty()) {
            t.Ruutu[rivi].clear();
            return;
        }
        for (const char* paikka : {"1", "2", "3"})
            if (std::find(t.Ruutu.begin(), t.Ruutu.end(), paikka) == t.Ruutu.end()) {
                t.Ruutu[rivi] = paikka;
                return;
            }
    }
}

void ValitseKerroin(Ravitila& t, int rivi)
{
    if (rivi < 0 || rivi >= LähdönHevosia)
        Heitä(virhe::Indeksi);
    // Only the winner bet takes a mark from the odds column, and it does not write the mark back
    // to the race.
    if (t.VetoLaji != Voittajaveto)
        return;
    t.Ruutu = {};
    t.Ruutu[rivi] = "X";
}

Long PanosYlös(Long panos)
{
    // Below 10 the stake steps by 10, below 100 by 100, and otherwise by 1000. Examples: 5 → 15,
    // 50 → 150, 9500 → 10500. From 10000 up it stays.
    if (panos >= 10000)
        return panos;
    if (panos < 10)
        return panos + 10;
    if (panos < 100)
        return panos + 100;
    return panos + 1000;
}

Long PanosAlas(Long panos)
{
    // Above 100 the stake drops by 100, from 11 to 100 by 1, and from 1 to 10 it stays. Examples:
    // 150 → 50, 50 → 49.
    if (panos <= 0)
        return panos;
    if (panos > 100)
        return panos - 100;
    if (panos > 10)
        return panos - 1;
    return panos;
}

std::optional<std::string_view> KupongiVirhe(const Ravitila& t)
{
    // V75 needs an X in every race, and Trio needs all three places in the shown marks. Every
    // other bet type always passes.
    if (t.VetoLaji == V75) {
        for (const auto& lähtö : t.LähtöMerkit)
            if (std::find(lähtö.begin(), lähtö.end(), "X") == lähtö.end())
                return V75Puuttuu;
    } else if (t.VetoLaji == Trio) {
        for (const char* paikka : {"1", "2", "3"})
            if (std::find(t.Ruutu.begin(), t.Ruutu.end(), paikka) == t.Ruutu.end())
                return TrioPuuttuu;
    }
    return std::nullopt;
}

int Osumat(const Ravitila& t, int voittaja)
{
    // Trio scores 1 only when the winner's row holds place "1".
    if (t.VetoLaji == Trio)
        return t.Ruutu[voittaja] == "1" ? 1 : 0;
    int osumat = 0;
    // The same winning row is checked in every race's marks.
    for (const auto& lähtö : t.LähtöMerkit)
        osumat += lähtö[voittaja] == "X" ? 1 : 0;
    return osumat;
}

Tuloste Ravitulos(Peli& peli, const Ravitila& t, const std::array<String, LähdönHevosia>& rivienNimet)
{
    Satunnainen& rnd = peli.rnd;
    // Every one of the ten starters can win.
    const int voittaja = Arpa(rnd, LähdönHevosia);
    // Between 100 and 300099 participants, each adding a stake of 1 to 5 to the turnover.
    const long long osallistujat = Arpa(rnd, 300000) + 100;
    long long vaihto = 0;
    for (long long i = 0; i < osallistujat; ++i)
        vaihto += Arpa(rnd, 5) + 1;
    vaihto += t.Panos;
    const long long s5 = Arpa(rnd, osallistujat);
    // Each winner count is drawn below a fraction of the one before, so s6 is 0 whenever s5 is
    // under 10, and s7 is 0 whenever s6 is under 40.
    const long long s6 = Arpa(rnd, s5 / 10);
    const long long s7 = Arpa(rnd, s6 / 40);

    const auto Osuus = [vaihto](long long voittajia, double osuus) {
        // The turnover is split per winner in integer division before the share is applied.
        // Example: a turnover of 600000 with 3 winners gives 200000 × 0.24 = 48000.
        return voittajia > 0 ? static_cast<double>(vaihto / voittajia) * osuus : 0.0;
    };
    double p7 = Osuus(s7, 0.24), p6 = Osuus(s6, 0.12), p5 = Osuus(s5, 0.24);
    // Three cases change the shares and each shows a notice naming it. Any other case keeps 0.24,
    // 0.12 and 0.24.
    if (s7 > 0 && p6 > 1 && p5 > 1) {
        Ilmoita(peli, "eka");
    } else if (s7 > 0 && p6 > 1 && p5 < 1) {
        p7 = Osuus(s7, 0.3);
        p6 = Osuus(s6, 0.2);
        p5 = 0;
        Ilmoita(peli, "toka");
    } else if (s7 == 0 && p6 > 1 && p5 < 1) {
        p7 = 0;
        p6 = Osuus(s6, 0.3);
        p5 = Osuus(s5, 0.2);
        Ilmoita(peli, "kolmas");
    }

    const auto Summa = [](int oikein, double palkinto, long long voittajia) {
        return std::to_string(oikein) + " oikein tuloksella voittosumma " + Teksti(palkinto) + " (" +
               std::to_string(voittajia) + ")";
    };
    return {
        {"", 0},
        {"", 0},
        {"Arvontaan osallistui " + std::to_string(osallistujat) + " osaanottajaa.", 0},
        {"Kokonais vaihto oli " + std::to_string(vaihto), 0},
        {Summa(7, p7, s7), 0},
        {Summa(6, p6, s6), 0},
        {Summa(5, p5, s5), 0},
        {"", 0},
        {std::string(60, '_'), 0},
        {"", 0},
        {"Arvonnassa selvisi " + std::to_string(Osumat(t, voittaja)) + " osumaa.", 0},
        {"", 0},
        // Start numbers count from 1, as the race buttons do.
        {"Voittajahevonen oli nro " + std::to_string(voittaja + 1) + " - " + rivienNimet[voittaja], 0},
    };
}

} // namespace torpi
