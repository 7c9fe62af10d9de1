/*
 * Turns UTF-8 names into code points and back, composes them to NFC for the letters and marks of
 * one table, and folds them to lower case. Two maps built from that table on first use drive both
 * steps: one splits a composed letter into base and mark, the other joins them. Nfc splits, sorts
 * each run of marks by class, then joins each mark to its starter where the table allows.
 */
#include "platform/NimienVertailu.h"

#include <algorithm>
#include <map>
#include <utility>

namespace torpi::nimi {

namespace {

// Each row: a combining mark and the pairs (base letter, composed letter) it makes.
struct MerkinRivi {
    char32_t merkki;
    // Base letter and composed letter alternate; the loop in taulut reads them two at a time.
    std::u16string_view parit;
};

constexpr MerkinRivi Yhdisteet[] = {
    {0x0308, u"AÄEËHḦIÏOÖUÜWẄXẌYŸaäeëhḧiïoötẗuüwẅxẍyÿ"},                                // diaeresis
    {0x030A, u"AÅUŮaåuůwẘyẙ"},                                                            // ring
    {0x0301, u"AÁCĆEÉGǴIÍKḰLĹMḾNŃOÓPṔRŔSŚUÚWẂYÝZŹaácćeégǵiíkḱlĺmḿnńoópṕrŕsśuúwẃyýzź"},    // acute
    {0x0300, u"AÀEÈIÌNǸOÒUÙWẀYỲaàeèiìnǹoòuùwẁyỳ"},                                        // grave
    {0x0302, u"AÂCĈEÊGĜHĤIÎJĴOÔSŜUÛWŴYŶZẐaâcĉeêgĝhĥiîjĵoôsŝuûwŵyŷzẑ"},                    // circumflex
    {0x0303, u"AÃEẼIĨNÑOÕUŨVṼYỸaãeẽiĩnñoõuũvṽyỹ"},                                        // tilde
    {0x030C, u"AǍCČDĎEĚGǦHȞIǏKǨLĽNŇOǑRŘSŠTŤUǓZŽaǎcčdďeěgǧhȟiǐjǰkǩlľnňoǒrřsštťuǔzž"},      // caron
    {0x0327, u"CÇDḐEȨGĢHḨKĶLĻNŅRŖSŞTŢcçdḑeȩgģhḩkķlļnņrŗsştţ"},                            // cedilla
};

// Capitals that have no decomposition and lie outside Latin-1, with their small letters.
constexpr std::pair<char32_t, char32_t> MuutIsot[] = {
    {0x0110, 0x0111}, {0x0126, 0x0127}, {0x0141, 0x0142},
    {0x014A, 0x014B}, {0x0152, 0x0153}, {0x0166, 0x0167},
};

using Pari = std::pair<char32_t, char32_t>;

struct Taulut {
    // Maps (base letter, mark) to the composed letter; pura maps the other way.
    std::map<Pari, char32_t> kokoa;
    std::map<char32_t, Pari> pura;
};

const Taulut& taulut()
{
    // Built once, on the first call; for a key already present, emplace adds nothing, so the first
    // entry stays.
    static const Taulut t = [] {
        Taulut u;
        for (const auto& rivi : Yhdisteet)
            for (std::size_t i = 0; i + 1 < rivi.parit.size(); i += 2) {
                const char32_t perus = rivi.parit[i];
                const char32_t kooste = rivi.parit[i + 1];
                u.kokoa.emplace(Pari{perus, rivi.merkki}, kooste);
                u.pura.emplace(kooste, Pari{perus, rivi.merkki});
            }
        return u;
    }();
    return t;
}

// Canonical combining class of our marks; any other character counts as a starter, which
// only ever blocks a composition, never makes a wrong one.
int Luokka(char32_t c)
{
    // The cedilla sits below (class 202) and sorts before the marks above (230).
    if (c == 0x0327)
        return 202;
    for (const auto& rivi : Yhdisteet)
        if (rivi.merkki == c)
            return 230;
    return 0;
}

bool OnJatkotavu(unsigned char t) { return (t & 0xC0u) == 0x80u; }

} // namespace

std::u32string Koodit(std::string_view utf8)
{
    std::u32string koodit;
    koodit.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto t = static_cast<unsigned char>(utf8[i]);
        std::size_t pituus = 0;
        char32_t c = 0;
        char32_t pienin = 0;
        // Continuation bytes, 0xC0, 0xC1 and 0xF5 up fall in no branch and leave pituus 0.
        if (t < 0x80) {
            pituus = 1;
            c = t;
        } else if (t >= 0xC2 && t < 0xE0) {
            pituus = 2;
            c = t & 0x1Fu;
            pienin = 0x80;
        } else if (t >= 0xE0 && t < 0xF0) {
            pituus = 3;
            c = t & 0x0Fu;
            pienin = 0x800;
        } else if (t >= 0xF0 && t < 0xF5) {
            pituus = 4;
            c = t & 0x07u;
            pienin = 0x10000;
        }
        // A sequence that runs past the end, lacks a continuation byte, is overlong, lies above
        // U+10FFFF or is a surrogate is refused. Only its first byte is escaped, and decoding
        // resumes at the next byte: "\xC3" alone becomes U+DCC3.
        bool kelpaa = pituus != 0 && i + pituus <= utf8.size();
        for (std::size_t k = 1; kelpaa && k < pituus; ++k) {
            const auto j = static_cast<unsigned char>(utf8[i + k]);
            kelpaa = OnJatkotavu(j);
            c = (c << 6) | (j & 0x3Fu);
        }
        kelpaa = kelpaa && c >= pienin && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        if (kelpaa) {
            koodit.push_back(c);
            i += pituus;
        } else {
            // Every byte here is 0x80 or above, so escapes stay within U+DC80 to U+DCFF, which no
            // decoded code point reaches.
            koodit.push_back(0xDC00 + t);
            ++i;
        }
    }
    return koodit;
}

std::string Utf8(std::u32string_view koodit)
{
    std::string tulos;
    tulos.reserve(koodit.size());
    auto lisää = [&tulos](unsigned v) { tulos.push_back(static_cast<char>(v)); };
    for (char32_t c : koodit) {
        // Example: U+00E4 takes the two-byte branch, giving 0xC3 0xA4.
        if (c >= 0xDC80 && c <= 0xDCFF) {
            lisää(c - 0xDC00);
        } else if (c < 0x80) {
            lisää(c);
        } else if (c < 0x800) {
            lisää(0xC0 | (c >> 6));
            lisää(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            lisää(0xE0 | (c >> 12));
            lisää(0x80 | ((c >> 6) & 0x3F));
            lisää(0x80 | (c & 0x3F));
        } else {
            lisää(0xF0 | (c >> 18));
            lisää(0x80 | ((c >> 12) & 0x3F));
            lisää(0x80 | ((c >> 6) & 0x3F));
            lisää(0x80 | (c & 0x3F));
        }
    }
    return tulos;
}

std::u32string Nfc(std::u32string_view koodit)
{
    const Taulut& t = taulut();

    // Apart first, so that marks given in either order meet their letter the same way.
    std::u32string osat;
    osat.reserve(koodit.size() + 4);
    for (char32_t c : koodit) {
        if (auto p = t.pura.find(c); p != t.pura.end()) {
            osat.push_back(p->second.first);
            osat.push_back(p->second.second);
        } else {
            osat.push_back(c);
        }
    }
    // Marks of equal class keep their order; a starter ends a run and is stepped over.
    for (std::size_t alku = 0; alku < osat.size();) {
        std::size_t loppu = alku;
        while (loppu < osat.size() && Luokka(osat[loppu]) != 0)
            ++loppu;
        std::stable_sort(osat.begin() + static_cast<std::ptrdiff_t>(alku),
                         osat.begin() + static_cast<std::ptrdiff_t>(loppu),
                         [](char32_t a, char32_t b) { return Luokka(a) < Luokka(b); });
        alku = loppu + 1;
    }

    std::u32string tulos;
    tulos.reserve(osat.size());
    std::size_t aloittaja = std::u32string::npos;
    int edellinenLuokka = -1; // of the last mark kept after the starter; −1: none yet
    for (char32_t c : osat) {
        const int luokka = Luokka(c);
        // A kept mark of the same or higher class since the starter blocks the join. Example: "a"
        // + U+0301 + U+0301 gives "á" and a kept U+0301, since "á" is no base in the table.
        if (aloittaja != std::u32string::npos && luokka != 0 && edellinenLuokka < luokka) {
            if (auto k = t.kokoa.find(Pari{tulos[aloittaja], c}); k != t.kokoa.end()) {
                tulos[aloittaja] = k->second;
                // A joined mark leaves edellinenLuokka as it was, so it blocks nothing after it.
                continue;
            }
        }
        if (luokka == 0) {
            aloittaja = tulos.size();
            edellinenLuokka = -1;
        } else {
            edellinenLuokka = luokka;
        }
        tulos.push_back(c);
    }
    return tulos;
}

std::u32string Pienillä(std::u32string_view koodit)
{
    const Taulut& t = taulut();
    std::u32string tulos(koodit);
    for (char32_t& c : tulos) {
        // 0xD7, the multiplication sign, lies among the Latin-1 capitals and stays.
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c += 0x20;
        } else if (auto p = t.pura.find(c); p != t.pura.end()) {
            const auto [perus, merkki] = p->second;
            if (perus >= U'A' && perus <= U'Z')
                if (auto k = t.kokoa.find(Pari{perus + 0x20, merkki}); k != t.kokoa.end())
                    c = k->second;
        } else {
            for (const auto& [iso, pieni] : MuutIsot)
                if (c == iso)
                    c = pieni;
        }
    }
    return tulos;
}

} // namespace torpi::nimi
