// GIF89a writer: Qt reads GIF but cannot write it. One frame, a palette cut from the picture's
// own colours (median cut), and one transparent index for pixels that are mostly see-through.
#include "Gif.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace assetgen {
namespace {

// A Laatikko holds one median-cut box. Colours appear once per pixel, so repeats carry weight.
struct Laatikko {
    std::vector<QRgb> värit;
    // vaihteluin returns the widest channel's range shifted left by 2, with that channel in the
    // low two bits. For red 10–200, green 50–60 and blue 0–30 it returns 190·4 + 0 = 760. Ties go
    // to the lower channel.
    int vaihteluin() const
    {
        int mi[3] = {255, 255, 255}, ma[3] = {0, 0, 0};
        for (QRgb c : värit) {
            const int k[3] = {qRed(c), qGreen(c), qBlue(c)};
            for (int i = 0; i < 3; ++i) {
                mi[i] = std::min(mi[i], k[i]);
                ma[i] = std::max(ma[i], k[i]);
            }
        }
        int paras = 0;
        for (int i = 1; i < 3; ++i)
            if (ma[i] - mi[i] > ma[paras] - mi[paras])
                paras = i;
        return (ma[paras] - mi[paras]) << 2 | paras;
    }
};

// The channel numbering (0 red, 1 green, 2 blue) matches the low bits of vaihteluin.
int Kanava(QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); }

// Pixels carry their weight by repetition, so large flat areas get exact colours.
std::vector<QRgb> MedianCut(std::vector<QRgb> pikselit, int enintään)
{
    std::vector<Laatikko> laatikot(1);
    laatikot[0].värit = std::move(pikselit);
    // The loop splits boxes until there are enintään of them or none can be split. A box needs at
    // least two colours and a nonzero range to be split.
    while (static_cast<int>(laatikot.size()) < enintään) {
        int valittu = -1, suurin = -1;
        for (int i = 0; i < static_cast<int>(laatikot.size()); ++i) {
            if (laatikot[i].värit.size() < 2)
                continue;
            const int v = laatikot[i].vaihteluin() >> 2;
            // The score is range × pixel count, with the count capped at 4096. A range of 10 over
            // 10000 pixels scores 40960 and beats a range of 50 over 500 pixels (25000). The
            // maximum, 255·4096, fits in an int.
            if (v > 0 && v * static_cast<int>(std::min<size_t>(laatikot[i].värit.size(), 4096)) > suurin) {
                suurin = v * static_cast<int>(std::min<size_t>(laatikot[i].värit.size(), 4096));
                valittu = i;
            }
        }
        if (valittu < 0)
            break;
        Laatikko& l = laatikot[valittu];
        const int k = l.vaihteluin() & 3;
        // nth_element splits at the median along the widest channel. The upper half moves to a new
        // box, so with an odd count the new box gets the extra colour.
        auto keski = l.värit.begin() + static_cast<std::ptrdiff_t>(l.värit.size() / 2);
        std::nth_element(l.värit.begin(), keski, l.värit.end(),
                         [k](QRgb a, QRgb b) { return Kanava(a, k) < Kanava(b, k); });
        Laatikko uusi;
        uusi.värit.assign(keski, l.värit.end());
        l.värit.erase(keski, l.värit.end());
        laatikot.push_back(std::move(uusi));
    }
    std::vector<QRgb> paletti;
    for (const Laatikko& l : laatikot) {
        if (l.värit.empty())
            continue;
        long long s[3] = {0, 0, 0};
        for (QRgb c : l.värit) {
            s[0] += qRed(c);
            s[1] += qGreen(c);
            s[2] += qBlue(c);
        }
        const long long n = static_cast<long long>(l.värit.size());
        // Each palette entry is the box's mean colour, rounded to nearest by adding n/2 before
        // dividing. The palette never has more than enintään entries.
        paletti.push_back(qRgb(static_cast<int>((s[0] + n / 2) / n), static_cast<int>((s[1] + n / 2) / n),
                               static_cast<int>((s[2] + n / 2) / n)));
    }
    return paletti;
}

// Bittikirjoitin packs codes least significant bit first, as GIF requires. At most 7 bits wait in
// the buffer between calls, so 12-bit codes fit in 32 bits.
class Bittikirjoitin {
public:
    explicit Bittikirjoitin(std::vector<uint8_t>& ulos) : ulos_(ulos) {}
    void Kirjoita(int koodi, int leveys)
    {
        puskuri_ |= static_cast<uint32_t>(koodi) << bitit_;
        bitit_ += leveys;
        while (bitit_ >= 8) {
            ulos_.push_back(static_cast<uint8_t>(puskuri_ & 0xff));
            puskuri_ >>= 8;
            bitit_ -= 8;
        }
    }
    // Tyhjennä writes the last partial byte, padded with zero bits.
    void Tyhjennä()
    {
        if (bitit_ > 0)
            ulos_.push_back(static_cast<uint8_t>(puskuri_ & 0xff));
        puskuri_ = 0;
        bitit_ = 0;
    }

private:
    std::vector<uint8_t>& ulos_;
    uint32_t puskuri_ = 0;
    int bitit_ = 0;
};

// This is the GIF variant of LZW. With minimiKoodi 8, the clear code is 256, the end code is 257,
// the first new code is 258, and codes start 9 bits wide.
std::vector<uint8_t> Lzw(const std::vector<uint8_t>& indeksit, int minimiKoodi)
{
    std::vector<uint8_t> data;
    Bittikirjoitin b(data);
    const int tyhjennys = 1 << minimiKoodi, loppu = tyhjennys + 1;
    std::unordered_map<uint32_t, int> sanakirja;
    int seuraava = loppu + 1, leveys = minimiKoodi + 1;
    auto alusta = [&] {
        sanakirja.clear();
        seuraava = loppu + 1;
        leveys = minimiKoodi + 1;
    };
    b.Kirjoita(tyhjennys, leveys);
    alusta();
    int nykyinen = -1;
    for (uint8_t i : indeksit) {
        if (nykyinen < 0) {
            nykyinen = i;
            continue;
        }
        // A dictionary key is the current prefix code shifted past the next 8-bit index. Codes
        // stay below 4096, so keys fit in 20 bits.
        const uint32_t avain = static_cast<uint32_t>(nykyinen) << 8 | i;
        auto l = sanakirja.find(avain);
        if (l != sanakirja.end()) {
            nykyinen = l->second;
            continue;
        }
        b.Kirjoita(nykyinen, leveys);
        // The width grows when the newest code no longer fits, and a full table starts
        // over at once, as decoders expect.
        sanakirja.emplace(avain, seuraava);
        // For example, when code 512 is assigned at width 9, the width becomes 10 before the next
        // code is written.
        if (seuraava >= (1 << leveys))
            ++leveys;
        if (seuraava == 4095) {
            b.Kirjoita(tyhjennys, leveys);
            alusta();
        } else {
            ++seuraava;
        }
        nykyinen = i;
    }
    // Empty input writes only the clear code and the end code.
    if (nykyinen >= 0)
        b.Kirjoita(nykyinen, leveys);
    b.Kirjoita(loppu, leveys);
    b.Tyhjennä();
    return data;
}

// Sana writes a 16-bit value little-endian, as GIF headers expect.
void Sana(std::vector<uint8_t>& u, int v)
{
    u.push_back(static_cast<uint8_t>(v & 0xff));
    u.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

} // namespace

std::vector<uint8_t> GifTavuina(const QImage& kuva)
{
    // The image is converted to ARGB32 so that each scanline can be read as QRgb values.
    const QImage k = kuva.convertToFormat(QImage::Format_ARGB32);
    const int w = k.width(), h = k.height();
    bool läpinäkyvä = false;
    std::vector<QRgb> peittävät;
    peittävät.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const QRgb* rivi = reinterpret_cast<const QRgb*>(k.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Pixels with alpha below 128 become transparent index 0. All other pixels are forced
            // opaque before they are quantised.
            if (qAlpha(rivi[x]) < 128)
                läpinäkyvä = true;
            else
                peittävät.push_back(rivi[x] | 0xff000000u);
        }
    }
    // If every pixel is transparent, a single black colour keeps the palette from being empty.
    if (peittävät.empty())
        peittävät.push_back(qRgb(0, 0, 0));
    // With transparency, the palette is limited to 255 colours and shifted up by alku, which keeps
    // index 0 free for transparent pixels.
    std::vector<QRgb> paletti = MedianCut(peittävät, läpinäkyvä ? 255 : 256);
    const int alku = läpinäkyvä ? 1 : 0;

    std::unordered_map<QRgb, uint8_t> lähin;
    // Each colour maps to the nearest palette entry by squared distance weighted 3:4:2 for red,
    // green and blue. Ties keep the earlier entry, and results are memoised per colour in lähin.
    auto Indeksi = [&](QRgb c) -> uint8_t {
        auto l = lähin.find(c);
        if (l != lähin.end())
            return l->second;
        int paras = 0;
        long long parasEro = -1;
        for (int i = 0; i < static_cast<int>(paletti.size()); ++i) {
            const long long dr = qRed(c) - qRed(paletti[i]), dg = qGreen(c) - qGreen(paletti[i]),
                            db = qBlue(c) - qBlue(paletti[i]);
            const long long ero = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (parasEro < 0 || ero < parasEro) {
                parasEro = ero;
                paras = i;
            }
        }
        const auto tulos = static_cast<uint8_t>(paras + alku);
        lähin.emplace(c, tulos);
        return tulos;
    };
    std::vector<uint8_t> indeksit;
    indeksit.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const QRgb* rivi = reinterpret_cast<const QRgb*>(k.constScanLine(y));
        for (int x = 0; x < w; ++x)
            indeksit.push_back(qAlpha(rivi[x]) < 128 ? 0 : Indeksi(rivi[x] | 0xff000000u));
    }

    std::vector<uint8_t> u = {'G', 'I', 'F', '8', '9', 'a'};
    Sana(u, w);
    Sana(u, h);
    u.push_back(0xf7);  // global colour table of 256 entries, 8 bits per primary
    // These two bytes are the background colour index and the pixel aspect ratio, both zero.
    u.push_back(0);
    u.push_back(0);
    // The table is always written with 256 entries. Unused entries stay zero (black), and so does
    // transparent index 0.
    std::array<QRgb, 256> taulu{};
    for (int i = 0; i < static_cast<int>(paletti.size()); ++i)
        taulu[static_cast<size_t>(i + alku)] = paletti[static_cast<size_t>(i)];
    for (QRgb c : taulu) {
        u.push_back(static_cast<uint8_t>(qRed(c)));
        u.push_back(static_cast<uint8_t>(qGreen(c)));
        u.push_back(static_cast<uint8_t>(qBlue(c)));
    }
    // Graphic control extension: transparency of index 0 when used.
    const uint8_t gce[] = {0x21, 0xf9, 4, static_cast<uint8_t>(läpinäkyvä ? 1 : 0), 0, 0, 0, 0};
    // After the size 4 come the flags byte (bit 0 marks transparency), a two-byte delay of zero,
    // transparent index 0 and the block terminator.
    u.insert(u.end(), std::begin(gce), std::end(gce));
    // The image descriptor places one full-size frame at (0, 0) with no local table and no
    // interlace. The LZW minimum code size of 8 follows.
    u.push_back(0x2c);
    Sana(u, 0);
    Sana(u, 0);
    Sana(u, w);
    Sana(u, h);
    u.push_back(0);
    u.push_back(8);
    const std::vector<uint8_t> data = Lzw(indeksit, 8);
    // The data goes out in sub-blocks of up to 255 bytes, each preceded by its length; 600 bytes
    // become 255, 255 and 90.
    for (size_t i = 0; i < data.size(); i += 255) {
        const size_t n = std::min<size_t>(255, data.size() - i);
        u.push_back(static_cast<uint8_t>(n));
        u.insert(u.end(), data.begin() + static_cast<std::ptrdiff_t>(i),
                 data.begin() + static_cast<std::ptrdiff_t>(i + n));
    }
    // A zero-length block ends the image data, and 0x3b ends the file.
    u.push_back(0);
    u.push_back(0x3b);
    return u;
}

} // namespace assetgen
