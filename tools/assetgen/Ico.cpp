/*
 * Builds a Windows icon file in memory from one picture. The file starts with a 6-byte header and
 * one 16-byte directory entry. Then come a 40-byte bitmap header, the 32-bit pixels in blue,
 * green, red, alpha order with the bottom row first, and a 1-bit mask. Sana16 and Sana32 append
 * every header field as little-endian integers.
 */
#include "Ico.h"

#include <QColor>

namespace assetgen {
namespace {

void Sana16(std::vector<uint8_t>& u, uint32_t v)
{
    u.push_back(static_cast<uint8_t>(v & 0xff));
    u.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void Sana32(std::vector<uint8_t>& u, uint32_t v)
{
    Sana16(u, v & 0xffff);
    Sana16(u, v >> 16);
}

} // namespace

std::vector<uint8_t> IcoTavuina(const QImage& kuva)
{
    const QImage k = kuva.convertToFormat(QImage::Format_ARGB32);
    const auto w = static_cast<uint32_t>(k.width()), h = static_cast<uint32_t>(k.height());
    // Each mask row holds one bit per pixel, rounded up to whole 32-bit words. For a width of 48
    // that is ((48 + 31) / 32) * 4 = 8 bytes.
    const uint32_t maskinRivi = ((w + 31) / 32) * 4;
    // The image data follows the directory: the bitmap header, the colour bytes and the mask. For
    // 32×32 that is 40 + 4096 + 4·32 = 4264 bytes.
    const uint32_t kuvanKoko = 40 + w * h * 4 + maskinRivi * h;

    std::vector<uint8_t> u;
    Sana16(u, 0);  // reserved
    Sana16(u, 1);  // icon
    Sana16(u, 1);  // one image
    // A zero byte in the directory entry stands for 256.
    u.push_back(static_cast<uint8_t>(w >= 256 ? 0 : w));
    u.push_back(static_cast<uint8_t>(h >= 256 ? 0 : h));
    u.push_back(0);  // no palette
    u.push_back(0);
    Sana16(u, 1);   // planes
    Sana16(u, 32);  // bits per pixel
    Sana32(u, kuvanKoko);
    // The image starts after the 6-byte header and the single 16-byte directory entry.
    Sana32(u, 22);  // offset of the image

    // The bitmap header counts the colour and the mask rows together, hence the double height.
    Sana32(u, 40);
    Sana32(u, w);
    Sana32(u, h * 2);
    Sana16(u, 1);
    Sana16(u, 32);
    Sana32(u, 0);  // uncompressed
    Sana32(u, w * h * 4 + maskinRivi * h);
    // These are the four remaining bitmap header fields: the two resolutions and the two colour
    // counts, all left at zero.
    for (int i = 0; i < 4; ++i)
        Sana32(u, 0);

    // Rows are written bottom-up, as bitmaps store them, so y runs from the last scanline to the
    // first.
    for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
        const QRgb* rivi = reinterpret_cast<const QRgb*>(k.constScanLine(y));
        for (uint32_t x = 0; x < w; ++x) {
            u.push_back(static_cast<uint8_t>(qBlue(rivi[x])));
            u.push_back(static_cast<uint8_t>(qGreen(rivi[x])));
            u.push_back(static_cast<uint8_t>(qRed(rivi[x])));
            u.push_back(static_cast<uint8_t>(qAlpha(rivi[x])));
        }
    }
    for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
        const QRgb* rivi = reinterpret_cast<const QRgb*>(k.constScanLine(y));
        std::vector<uint8_t> maski(maskinRivi, 0);
        for (uint32_t x = 0; x < w; ++x)
            if (qAlpha(rivi[x]) < 128)
                maski[x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
        u.insert(u.end(), maski.begin(), maski.end());
    }
    return u;
}

} // namespace assetgen
