// Background music: short General MIDI tunes in a light, rural mood, composed here from a
// key, a meter, chord progressions and a seed. A melody reuses its opening motif, lands on
// chord tones on strong beats and closes its phrases on the dominant and the tonic.
#include "Piirto.h"
#include "Resepti.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {
namespace {

// Every start time and length in this file is counted in these ticks, and Smf writes the same
// value into the header as the division; a 3/4 bar is 3 * 480 = 1440 ticks.
constexpr int Isku = 480;  // ticks per quarter note

// alku and kesto are in ticks, sävel is a MIDI note number and voima a velocity; Smf clamps the
// note to 0..127 and the velocity to 1..127 when writing.
struct Nuotti {
    int alku, kesto, sävel, voima;
};

// kanava is ORed into every status byte, so it must be 0..15; voimakkuus and panorointi go out as
// controllers 7 and 10 at tick 0.
struct Raita {
    std::string nimi;
    int kanava, soitin, voimakkuus, panorointi;
    std::vector<Nuotti> nuotit;
};

enum class Tyyli { Valssi, Polkka, Laulu, Balladi };

// Fraasi reads a and b at indices 0..7, so each needs at least eight entries; siemen seeds the
// composer's Arpa.
struct Kappale {
    const char* tiedosto;
    Tyyli tyyli;
    int tempo;     // quarter notes per minute
    int iskujaTahdissa;
    int perussävel;  // MIDI note of the tonic in the melody's octave
    bool molli;
    std::vector<int> a, b;  // chord degree of each bar, eight bars each
    int melodia, toinen, säestys, basso;  // General MIDI programs
    const char* siemen;
};

// ---- Writing a Standard MIDI File (format 1).

void Vlq(Tavut& u, uint32_t v)
{
    // Writes v as a MIDI variable-length quantity: seven bits per byte, most significant group
    // first, with the high bit set on every byte but the last. The groups are collected low first
    // into t and then pushed in reverse. Example: 200 gives t = {0x48, 0x81} and writes 0x81 0x48.
    // Five bytes cover any 32-bit value.
    uint8_t t[5];
    int n = 0;
    t[n++] = static_cast<uint8_t>(v & 0x7f);
    while (v >>= 7)
        t[n++] = static_cast<uint8_t>(0x80 | (v & 0x7f));
    while (n)
        u.push_back(t[--n]);
}

// Writes the low `tavuja` bytes of v big-endian; Iso(u, 480, 2) writes 0x01 0xE0.
void Iso(Tavut& u, uint32_t v, int tavuja)
{
    for (int i = tavuja - 1; i >= 0; --i)
        u.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

// An event at an absolute tick; tavut holds the message without its delta time.
struct Tapahtuma {
    int aika;
    int järjestys;  // note-offs before note-ons at the same tick
    std::vector<uint8_t> tavut;
};

// Sorts by tick, then by järjestys. The sort is stable, so events with equal keys keep their
// insertion order, such as the name, controllers and program change at tick 0. Absolute times
// become deltas, an end-of-track meta event follows with delta 0, and all of it is wrapped in an
// MTrk chunk with a four-byte big-endian length. The vector is taken by value, so the caller's
// order is untouched.
void Kappaleeksi(Tavut& tiedosto, std::vector<Tapahtuma> t)
{
    std::stable_sort(t.begin(), t.end(), [](const Tapahtuma& x, const Tapahtuma& y) {
        return x.aika != y.aika ? x.aika < y.aika : x.järjestys < y.järjestys;
    });
    Tavut data;
    int edellinen = 0;
    for (const Tapahtuma& e : t) {
        Vlq(data, static_cast<uint32_t>(e.aika - edellinen));
        edellinen = e.aika;
        data.insert(data.end(), e.tavut.begin(), e.tavut.end());
    }
    data.insert(data.end(), {0x00, 0xff, 0x2f, 0x00});
    tiedosto.insert(tiedosto.end(), {'M', 'T', 'r', 'k'});
    Iso(tiedosto, static_cast<uint32_t>(data.size()), 4);
    tiedosto.insert(tiedosto.end(), data.begin(), data.end());
}

// A track-name meta event whose length is stored in a single byte, followed by the string's bytes
// unchanged.
std::vector<uint8_t> Nimi(const std::string& s)
{
    std::vector<uint8_t> t = {0xff, 0x03};
    t.push_back(static_cast<uint8_t>(s.size()));
    t.insert(t.end(), s.begin(), s.end());
    return t;
}

// The header is six bytes long: format 1, a track count of one more than raidat for the tempo
// track, and division Isku. The tempo track holds the song name, the time signature (numerator
// iskujaTahdissa, denominator 2 meaning a quarter note, then 24 and 8) and one tempo event per
// pair. Each Raita then becomes its own track.
Tavut Smf(const std::vector<Raita>& raidat, const std::vector<std::pair<int, int>>& tempot, int iskujaTahdissa,
          const std::string& nimi)
{
    Tavut u = {'M', 'T', 'h', 'd'};
    Iso(u, 6, 4);
    Iso(u, 1, 2);
    Iso(u, static_cast<uint32_t>(raidat.size() + 1), 2);
    Iso(u, Isku, 2);

    std::vector<Tapahtuma> johto = {{0, 0, Nimi(nimi)},
                                    {0, 0, {0xff, 0x58, 4, static_cast<uint8_t>(iskujaTahdissa), 2, 24, 8}}};
    for (auto [aika, bpm] : tempot) {
        // Tempo is stored as microseconds per quarter note in three bytes; 104 bpm gives 60000000
        // / 104 = 576923.
        const auto us = static_cast<uint32_t>(60000000 / bpm);
        johto.push_back({aika, 0, {0xff, 0x51, 3, static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8),
                                   static_cast<uint8_t>(us)}});
    }
    Kappaleeksi(u, johto);

    for (const Raita& r : raidat) {
        const auto k = static_cast<uint8_t>(r.kanava);
        std::vector<Tapahtuma> t = {{0, 0, Nimi(r.nimi)},
                                    {0, 0, {static_cast<uint8_t>(0xb0 | k), 7, static_cast<uint8_t>(r.voimakkuus)}},
                                    {0, 0, {static_cast<uint8_t>(0xb0 | k), 10, static_cast<uint8_t>(r.panorointi)}},
                                    {0, 0, {static_cast<uint8_t>(0xb0 | k), 91, 40}}};
        // Channel 9 is the General MIDI percussion channel, so it gets no program change.
        if (k != 9)
            t.push_back({0, 0, {static_cast<uint8_t>(0xc0 | k), static_cast<uint8_t>(r.soitin)}});
        for (const Nuotti& n : r.nuotit) {
            const auto s = static_cast<uint8_t>(std::clamp(n.sävel, 0, 127));
            // Note-ons sort with järjestys 1 and note-offs with 0. A note that ends on the tick
            // where the same pitch starts again is switched off before the new one sounds, instead
            // of cutting it short.
            t.push_back({n.alku, 1, {static_cast<uint8_t>(0x90 | k), s, static_cast<uint8_t>(std::clamp(n.voima, 1, 127))}});
            t.push_back({n.alku + n.kesto, 0, {static_cast<uint8_t>(0x80 | k), s, 0}});
        }
        Kappaleeksi(u, t);
    }
    return u;
}

// ---- Composing.

class Säveltäjä {
public:
    // k_ is held by reference, so the Kappale must outlive the composer.
    explicit Säveltäjä(const Kappale& k) : k_(k), arpa_(k.siemen) {}

    // The layout is two intro bars on the tonic chord, then A, A, B and A of eight bars each, then
    // a closing bar: 35 bars in soinnut. The melody starts at bar 2. For a 3/4 song tahti = 1440
    // and loppu = 35 * 1440 = 50400.
    Tavut Sävellä()
    {
        const int tahti = k_.iskujaTahdissa * Isku;
        // Intro, A, A, B, A, and a final chord.
        std::vector<int> soinnut = {0, 0};
        int alku = 2 * tahti;
        std::vector<std::vector<Nuotti>> fraasit;
        fraasit.push_back(Fraasi(k_.a, alku, false));
        alku += 8 * tahti;
        // kertaus is true only for the repeats of A, so Fraasi returns the first A's notes, moved
        // in time.
        fraasit.push_back(Fraasi(k_.a, alku, true));
        alku += 8 * tahti;
        fraasit.push_back(Fraasi(k_.b, alku, false));
        alku += 8 * tahti;
        fraasit.push_back(Fraasi(k_.a, alku, true));
        for (int v : k_.a)
            soinnut.push_back(v);
        for (int v : k_.a)
            soinnut.push_back(v);
        for (int v : k_.b)
            soinnut.push_back(v);
        for (int v : k_.a)
            soinnut.push_back(v);
        soinnut.push_back(0);
        const int loppu = static_cast<int>(soinnut.size()) * tahti;

        Raita melodia{"Melodia", 0, k_.melodia, 100, 58, {}};
        Raita toinen{"Vastaääni", 1, k_.toinen, 82, 78, {}};
        // The first A belongs to the melody's instrument, the second to the other voice, and
        // both play the B part and the last A together, the second an octave lower or higher.
        for (size_t f = 0; f < fraasit.size(); ++f)
            for (Nuotti n : fraasit[f]) {
                if (f != 1)
                    melodia.nuotit.push_back(n);
                if (f >= 1) {
                    // In the B part and the last A the second voice moves an octave down in a
                    // ballad and an octave up otherwise, and is 26 softer: velocity 92 becomes 66.
                    n.sävel += f == 1 ? 0 : (k_.tyyli == Tyyli::Balladi ? -12 : 12);
                    n.voima = f == 1 ? n.voima : n.voima - 26;
                    toinen.nuotit.push_back(n);
                }
            }
        const int viimeinen = loppu - tahti;
        // The melody ends on the tonic, held for the final bar less a sixteenth (tahti - 120
        // ticks).
        melodia.nuotit.push_back({viimeinen, tahti - Isku / 4, k_.perussävel, 84});

        Raita säestys{"Säestys", 2, k_.säestys, 80, 40, {}};
        Raita basso{"Basso", 3, k_.basso, 96, 64, {}};
        for (size_t t = 0; t < soinnut.size(); ++t)
            Säestä(säestys, basso, soinnut[t], static_cast<int>(t) * tahti, t + 1 == soinnut.size(), static_cast<int>(t));

        std::vector<Raita> raidat = {melodia, toinen, säestys, basso};
        // Polkas and songs get a drum track: eighth notes through every bar except the closing
        // one, 56 on the beat and 38 off it, each varied by up to 4.
        if (k_.tyyli == Tyyli::Polkka || k_.tyyli == Tyyli::Laulu) {
            Raita rytmi{"Rytmi", 9, 0, 60, 70, {}};
            for (size_t t = 0; t + 1 < soinnut.size(); ++t)
                for (int i = 0; i < k_.iskujaTahdissa * 2; ++i)
                    rytmi.nuotit.push_back({static_cast<int>(t) * tahti + i * Isku / 2, Isku / 4, 70,
                                            (i % 2 ? 38 : 56) + arpa_.Kokonais(-4, 4)});
            raidat.push_back(rytmi);
        }
        // A gentle slowing over the last two bars.
        const std::vector<std::pair<int, int>> tempot = {
            {0, k_.tempo}, {loppu - 2 * tahti, k_.tempo * 92 / 100}, {loppu - tahti, k_.tempo * 80 / 100}};
        std::string nimi = k_.tiedosto;
        // Cuts the path up to the last backslash and drops a four-character extension, so
        // "\Midi\Kylätie.mid" becomes "Kylätie". With no backslash rfind returns npos, and npos +
        // 1 wraps to 0, which keeps the whole string.
        nimi = nimi.substr(nimi.rfind('\\') + 1);
        return Smf(raidat, tempot, k_.iskujaTahdissa, nimi.substr(0, nimi.size() - 4));
    }

private:
    // Maps a scale step to a MIDI note. Step 0 is the tonic, there are seven steps per octave, and
    // negative steps use floor division. Example in major with tonic 67: step 9 is octave 1,
    // degree 2, giving 67 + 12 + 4 = 83; step -1 is octave -1, degree 6, giving 67 - 12 + 11 = 66.
    // The minor scale has a raised seventh.
    int Sävel(int askel) const
    {
        static const int duuri[] = {0, 2, 4, 5, 7, 9, 11}, molli[] = {0, 2, 3, 5, 7, 8, 11};
        const int oktaavi = askel >= 0 ? askel / 7 : (askel - 6) / 7;
        const int aste = askel - oktaavi * 7;
        return k_.perussävel + 12 * oktaavi + (k_.molli ? molli : duuri)[aste];
    }

    // A step is a chord tone when it lies 0, 2 or 4 steps above the chord's root, modulo 7; the
    // double modulo keeps the difference non-negative for lower steps.
    static bool Sointuääni(int askel, int sointu)
    {
        const int d = ((askel - sointu) % 7 + 7) % 7;
        return d == 0 || d == 2 || d == 4;
    }

    // Searches outward up to three steps, trying upward first at each distance, and stops once it
    // has two candidates. The nearer candidate wins unless the draw is below 0.35. Chord tones are
    // at most three steps apart, so a candidate is always found. Example: step 5 over chord 0
    // gives candidates 4 and 7.
    int LähinSointuääni(int askel, int sointu)
    {
        std::vector<int> ehdokkaat;
        for (int d = 0; d <= 3; ++d) {
            if (Sointuääni(askel + d, sointu))
                ehdokkaat.push_back(askel + d);
            if (d && Sointuääni(askel - d, sointu))
                ehdokkaat.push_back(askel - d);
            if (ehdokkaat.size() >= 2)
                break;
        }
        int valinta = ehdokkaat[ehdokkaat.size() > 1 && arpa_() < 0.35 ? 1 : 0];
        return std::clamp(valinta, 0, 11);
    }

    // Each pattern's beats add up to a full bar: 3, 2 or 4. Any meter other than 3 or 2 uses the
    // four-beat table.
    std::vector<double> Rytmi(bool loppu)
    {
        static const std::vector<std::vector<double>> kolme = {{1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {1, 0.5, 0.5, 1}, {1, 2}};
        static const std::vector<std::vector<double>> kaksi = {
            {0.5, 0.5, 0.5, 0.5}, {1, 0.5, 0.5}, {0.5, 0.5, 1}, {0.75, 0.25, 0.5, 0.5}, {1, 1}};
        static const std::vector<std::vector<double>> neljä = {
            {1, 1, 1, 1}, {1, 0.5, 0.5, 2}, {1.5, 0.5, 1, 1}, {0.5, 0.5, 1, 2}, {2, 1, 1}, {1, 1, 2}};
        if (loppu)
            return {static_cast<double>(k_.iskujaTahdissa)};
        const auto& v = k_.iskujaTahdissa == 3 ? kolme : k_.iskujaTahdissa == 2 ? kaksi : neljä;
        return v[static_cast<size_t>(arpa_.Kokonais(0, static_cast<int>(v.size()) - 1))];
    }

    // One bar of melody over `sointu`, from the step `edellinen`, heading for `kohde`.
    std::vector<std::pair<double, int>> Tahti(const std::vector<double>& rytmi, int sointu, int& edellinen, int kohde)
    {
        std::vector<std::pair<double, int>> t;
        double paikka = 0;
        for (size_t j = 0; j < rytmi.size(); ++j) {
            int askel;
            // Strong positions are the downbeat, beat 3 in 4/4, and any note of two beats or more;
            // only those are snapped to chord tones.
            const bool vahva = paikka == 0 || (k_.iskujaTahdissa == 4 && paikka == 2) || rytmi[j] >= 2;
            if (j == 0) {
                askel = LähinSointuääni(edellinen, sointu);
            } else {
                const int suunta = kohde > edellinen ? 1 : kohde < edellinen ? -1 : (arpa_() < 0.5 ? 1 : -1);
                const double r = arpa_();
                // The draw moves one step toward kohde below 0.55, two steps up to 0.78, one step
                // back up to 0.95, and otherwise repeats the note. Steps stay within 0..11.
                const int liike = r < 0.55 ? suunta : r < 0.78 ? 2 * suunta : r < 0.95 ? -suunta : 0;
                askel = std::clamp(edellinen + liike, 0, 11);
                if (vahva)
                    askel = LähinSointuääni(askel, sointu);
            }
            t.push_back({rytmi[j], askel});
            edellinen = askel;
            paikka += rytmi[j];
        }
        return t;
    }

    std::vector<Nuotti> Fraasi(const std::vector<int>& soinnut, int alku, bool kertaus)
    {
        // The same phrase comes back note for note when repeated, so a tune is remembered.
        const std::vector<int>* avain = &soinnut;
        // Lookup is by the address of the chord vector, not its contents, so only phrases built on
        // the same member of k_ (a or b) match.
        for (auto& [s, nuotit] : muisti_)
            if (s == avain && kertaus)
                return Siirrä(nuotit, alku - nuotit.front().alku);
        const int tahti = k_.iskujaTahdissa * Isku;
        std::vector<Nuotti> tulos;
        std::vector<std::vector<double>> aihe;
        std::vector<std::vector<int>> aiheAskeleet;
        // An arch: the phrase climbs for its first half, rests on the half cadence in bar 4,
        // climbs higher in bars 5 and 6 and comes home in bar 8. The B part sits higher.
        const int pohja = arpa_.Kokonais(2, 4) + (&soinnut == &k_.b ? 2 : 0);
        const int kaari[8] = {pohja, pohja + 2, pohja + 3, pohja + 1, pohja + 3, pohja + 5, pohja + 2, 0};
        int edellinen = pohja;
        for (int t = 0; t < 8; ++t) {
            const int sointu = soinnut[static_cast<size_t>(t)];
            const bool puolilopuke = t == 3, lopuke = t == 7;
            // The target is the next bar's arch point, capped at step 11; the last bar's target is
            // its own point 0.
            const int kohde = std::min(11, kaari[std::min(t + 1, 7)]);
            std::vector<std::pair<double, int>> nuotit;
            if (t >= 4 && t < 6 && aihe.size() >= 2) {
                // Bars 5 and 6 repeat the opening motif's rhythm and shape from a new chord tone.
                const auto& r = aihe[static_cast<size_t>(t - 4)];
                const auto& s = aiheAskeleet[static_cast<size_t>(t - 4)];
                // The motif is shifted so its first note lands on the chord tone nearest the arch
                // point, and every note keeps its distance from that first note.
                const int siirto = LähinSointuääni(std::min(11, kaari[t]), sointu) - s.front();
                for (size_t j = 0; j < r.size(); ++j)
                    nuotit.push_back({r[j], std::clamp(s[j] + siirto, 0, 11)});
                edellinen = nuotit.back().second;
            } else if (lopuke) {
                // The closing bar is one whole-bar note: the upper tonic (step 7) if the melody
                // was above step 4, the lower tonic otherwise.
                nuotit.push_back({static_cast<double>(k_.iskujaTahdissa), edellinen > 4 ? 7 : 0});
                edellinen = nuotit.back().second;
            } else {
                const auto rytmi = Rytmi(false);
                edellinen = LähinSointuääni(std::min(11, kaari[t]), sointu);
                // In the half-cadence bar the rhythm keeps its first note and holds the rest of
                // the bar: in 4/4, {1.5, 0.5, 1, 1} becomes {1.5, 2.5}.
                nuotit = Tahti(puolilopuke ? std::vector<double>{rytmi.front(), k_.iskujaTahdissa - rytmi.front()} : rytmi,
                               sointu, edellinen, kohde);
                if (puolilopuke)
                    nuotit.back().second = LähinSointuääni(nuotit.back().second, sointu);
                edellinen = nuotit.back().second;
            }
            // Bars 1 and 2 are recorded as the motif that bars 5 and 6 reuse.
            if (t < 2) {
                std::vector<double> r;
                std::vector<int> s;
                for (auto& [kesto, askel] : nuotit) {
                    r.push_back(kesto);
                    s.push_back(askel);
                }
                aihe.push_back(r);
                aiheAskeleet.push_back(s);
            }
            double paikka = 0;
            for (auto& [kesto, askel] : nuotit) {
                const int a = alku + t * tahti + static_cast<int>(paikka * Isku);
                // Notes sound for 80 % of their value in a polka and 93 % otherwise; a quarter
                // note lasts 446 ticks.
                const int pituus = static_cast<int>(kesto * Isku * (k_.tyyli == Tyyli::Polkka ? 0.8 : 0.93));
                // The first note of each bar is accented at 92 against 80, each varied by up to 5.
                const int voima = (paikka == 0 ? 92 : 80) + arpa_.Kokonais(-5, 5);
                tulos.push_back({a, pituus, Sävel(askel), voima});
                paikka += kesto;
            }
        }
        // Every newly built phrase is stored, including the B part, but only repeats of the same
        // chord vector look it up again.
        muisti_.push_back({avain, tulos});
        return tulos;
    }

    static std::vector<Nuotti> Siirrä(std::vector<Nuotti> n, int siirto)
    {
        for (Nuotti& x : n)
            x.alku += siirto;
        return n;
    }

    void Säestä(Raita& säestys, Raita& basso, int sointu, int alku, bool viimeinen, int tahtiNro)
    {
        // The root and the fifth lie an octave below the melody's steps. Chord tones more than
        // four semitones above the tonic drop an octave, so the chord stays close to the tonic.
        const int juuri = Sävel(sointu) - 12, kvintti = Sävel(sointu + 4) - 12;
        auto Sointu = [&](int aika, int kesto, int voima) {
            for (int d : {0, 2, 4})
                säestys.nuotit.push_back({aika, kesto, Sävel(sointu + d) - (Sävel(sointu + d) > k_.perussävel + 4 ? 12 : 0),
                                          voima + arpa_.Kokonais(-3, 3)});
        };
        const int tahti = k_.iskujaTahdissa * Isku;
        if (viimeinen) {
            Sointu(alku, tahti, 60);
            basso.nuotit.push_back({alku, tahti, juuri - 12, 80});
            return;
        }
        // On even bar numbers the waltz bass plays the root, on odd ones the fifth.
        const int bassoVuoro = tahtiNro % 2 ? kvintti - 12 : juuri - 12;
        switch (k_.tyyli) {
        case Tyyli::Valssi:
            basso.nuotit.push_back({alku, Isku * 9 / 10, bassoVuoro, 80});
            Sointu(alku + Isku, Isku / 2, 52);
            Sointu(alku + 2 * Isku, Isku / 2, 48);
            break;
        case Tyyli::Polkka:
            basso.nuotit.push_back({alku, Isku / 2, juuri - 12, 84});
            basso.nuotit.push_back({alku + Isku, Isku / 2, kvintti - 12, 78});
            Sointu(alku + Isku / 2, Isku / 4, 54);
            Sointu(alku + Isku * 3 / 2, Isku / 4, 50);
            break;
        case Tyyli::Laulu:
            basso.nuotit.push_back({alku, Isku * 3 / 2, juuri - 12, 80});
            basso.nuotit.push_back({alku + 2 * Isku, Isku * 3 / 2, kvintti - 12, 74});
            for (int i = 0; i < 8; ++i) {
                // The eighths run root, fifth, third, fifth, repeated; eight of them fill a 4/4
                // bar.
                const int d = (i % 4 == 0) ? 0 : (i % 2 ? 4 : 2);
                säestys.nuotit.push_back({alku + i * Isku / 2, Isku / 2, Sävel(sointu + d) - 12,
                                          (i % 2 ? 44 : 52) + arpa_.Kokonais(-3, 3)});
            }
            break;
        case Tyyli::Balladi:
            basso.nuotit.push_back({alku, tahti * 9 / 10, juuri - 12, 70});
            Sointu(alku, tahti * 95 / 100, 40);
            break;
        }
    }

    const Kappale& k_;
    Arpa arpa_;
    // Pairs each chord vector's address with the notes first composed over it.
    std::vector<std::pair<const std::vector<int>*, std::vector<Nuotti>>> muisti_;
};

// Key, meter, chords and instruments of each song. Degrees: 0 = I, 1 = ii, 3 = IV, 4 = V, 5 = vi.
const std::vector<Kappale>& Kappaleet()
{
    // The list is static, so the references captured in the recipes and held in k_ stay valid for
    // the whole program.
    static const std::vector<Kappale> k = {
        {R"(\Midi\Aamu navetalla.mid)", Tyyli::Laulu, 104, 4, 67, false, {0, 3, 0, 4, 0, 3, 4, 0},
         {3, 0, 3, 4, 5, 3, 4, 0}, 21, 73, 25, 32, "aamu"},
        {R"(\Midi\Heinäpolkka.mid)", Tyyli::Polkka, 132, 2, 74, false, {0, 0, 4, 4, 4, 4, 0, 0},
         {3, 3, 0, 0, 4, 4, 0, 0}, 71, 40, 21, 58, "heinä"},
        {R"(\Midi\Kesäillan valssi.mid)", Tyyli::Valssi, 150, 3, 65, false, {0, 0, 4, 4, 4, 4, 0, 0},
         {3, 3, 0, 0, 1, 4, 0, 0}, 40, 71, 21, 32, "kesäilta"},
        {R"(\Midi\Kylätie.mid)", Tyyli::Laulu, 112, 4, 72, false, {0, 3, 4, 0, 5, 1, 4, 0},
         {3, 0, 3, 4, 0, 5, 4, 0}, 73, 22, 45, 32, "kylätie"},
        {R"(\Midi\Pellon laidalla.mid)", Tyyli::Valssi, 126, 3, 69, false, {0, 5, 3, 4, 0, 5, 4, 0},
         {3, 0, 1, 4, 3, 0, 4, 0}, 79, 73, 24, 32, "pelto"},
        {R"(\Midi\Sadepäivä.mid)", Tyyli::Balladi, 84, 4, 69, true, {0, 5, 3, 4, 0, 5, 4, 0},
         {3, 0, 5, 4, 3, 0, 4, 0}, 71, 42, 48, 32, "sade"},
    };
    return k;
}

} // namespace

// Registers one recipe per song, keyed by its file path. Composing happens only when a recipe is
// run, and each run builds a new Säveltäjä, so no state carries over between runs.
void MusiikkiReseptit(Reseptit& r)
{
    for (const Kappale& k : Kappaleet())
        r.tiedostot[k.tiedosto] = [&k] { return Säveltäjä(k).Sävellä(); };
}

} // namespace assetgen
