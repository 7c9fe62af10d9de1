/*
 * Computes CRC-32 with a reflected, table-driven register and CRC-16/XMODEM byte by byte, keeping
 * a separate running register for each. The tables are built at compile time from the two
 * polynomials. `AddBytes` folds bytes into the register of the chosen algorithm, and the
 * `Calculate` methods clear first and then add. `Value` turns the register into the reported
 * number. Choosing an algorithm always clears both registers, so a checksum never carries from one
 * algorithm to the other.
 */
#include "gamestate/clsCRC.h"

#include <array>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/Luvut.h"
#include "core/Merkisto.h"
#include "core/Virhe.h"

namespace torpi {

namespace {

constexpr std::uint32_t Crc32Polynomi = 0xEDB88320u; // 0x04C11DB7 bit-reversed
constexpr std::uint32_t Crc16Polynomi = 0x1021u;

using Taulu = std::array<std::uint32_t, 256>;

// The byte table of CRC-32 first, then seven derived from it that take eight bytes a step: the
// same register, an eighth of the steps (a saved game is checked at every autosave). Made when
// the program is built, not at each check.
constexpr std::array<Taulu, 8> Taulut32 = [] {
    // Table 0 holds, for each byte value, the register after shifting that byte out eight bits,
    // xoring in the polynomial whenever a 1 leaves the low end.
    std::array<Taulu, 8> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int kierros = 0; kierros < 8; ++kierros)
            c = (c & 1u) ? (c >> 1) ^ Crc32Polynomi : c >> 1;
        t[0][n] = c;
    }
    // Table k is byte n followed by k zero bytes: each entry pushes table k-1's result through
    // table 0 one more byte. This is what lets the eight-byte loop send the byte with seven bytes
    // after it through table 7.
    for (std::size_t k = 1; k < 8; ++k)
        for (std::size_t n = 0; n < 256; ++n)
            t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFFu];
    return t;
}();

// CRC-16 is not reflected: the byte enters at the top of the 16-bit register and bits leave from
// bit 15. The left shifts let c grow past 16 bits, so it is masked before it is stored.
constexpr Taulu Taulu16 = [] {
    Taulu t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = 0;
        std::uint32_t a = n << 8;
        for (int kierros = 0; kierros < 8; ++kierros) {
            c = ((c ^ a) & 0x8000u) ? (c << 1) ^ Crc16Polynomi : c << 1;
            a <<= 1;
        }
        t[n] = c & 0xFFFFu;
    }
    return t;
}();

} // namespace

// Goes through `Algorithm` so the first clear is the same one any later switch does.
clsCRC::clsCRC()
{
    Algorithm(1);
}

Long clsCRC::AddBytes(std::span<const Byte> tavut)
{
    if (tavut.empty())
        Heitä(virhe::Indeksi);
    if (crc32_) {
        const auto& taulut = Taulut32;
        // Reads four bytes little-endian, because the reflected register's low byte is the oldest
        // input.
        const auto sana = [&](std::size_t i) {
            return static_cast<std::uint32_t>(tavut[i]) | static_cast<std::uint32_t>(tavut[i + 1]) << 8 |
                   static_cast<std::uint32_t>(tavut[i + 2]) << 16 | static_cast<std::uint32_t>(tavut[i + 3]) << 24;
        };
        std::uint32_t r = rekisteri32_;
        std::size_t i = 0;
        // Eight bytes a step: the first four are xored into the register, then all eight are
        // looked up at once, the earliest in table 7 and the last in table 0. For 13 bytes, this
        // runs one step and leaves 5 bytes for the loop below.
        for (; i + 8 <= tavut.size(); i += 8) {
            r ^= sana(i);
            const std::uint32_t toinen = sana(i + 4);
            r = taulut[7][r & 0xFFu] ^ taulut[6][(r >> 8) & 0xFFu] ^ taulut[5][(r >> 16) & 0xFFu] ^
                taulut[4][r >> 24] ^ taulut[3][toinen & 0xFFu] ^ taulut[2][(toinen >> 8) & 0xFFu] ^
                taulut[1][(toinen >> 16) & 0xFFu] ^ taulut[0][toinen >> 24];
        }
        // The 0 to 7 bytes left over go one by one through table 0.
        for (; i < tavut.size(); ++i)
            r = (r >> 8) ^ taulut[0][(r ^ tavut[i]) & 0xFFu];
        rekisteri32_ = r;
    } else {
        std::uint32_t r = rekisteri16_;
        for (Byte b : tavut)
            r = ((r << 8) ^ Taulu16[((r >> 8) ^ b) & 0xFFu]) & 0xFFFFu;
        rekisteri16_ = r;
    }
    // The register keeps running, so later `AddBytes` calls go on from here.
    return Value();
}

Long clsCRC::AddString(const String& teksti)
{
    const std::string tavut = KoodaaYksitavuiseksi(teksti);
    return AddBytes(std::span(reinterpret_cast<const Byte*>(tavut.data()), tavut.size()));
}

void clsCRC::Algorithm(Long valinta)
{
    crc32_ = valinta != 0;
    Clear();
}

Integer clsCRC::Algorithm() const
{
    return Lippu(crc32_);
}

Long clsCRC::CalculateBytes(std::span<const Byte> tavut)
{
    // A refused sequence leaves the running checksum alone.
    if (tavut.empty())
        Heitä(virhe::Indeksi);
    Clear();
    return AddBytes(tavut);
}

std::optional<Long> clsCRC::CalculateFile(const std::filesystem::path& tiedosto)
{
    // The error_code overloads turn filesystem failures into error 53 instead of exceptions; a
    // directory also counts as missing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(tiedosto, ec))
        Heitä(virhe::EiTiedostoa);
    const auto koko = std::filesystem::file_size(tiedosto, ec);
    if (ec)
        Heitä(virhe::EiTiedostoa);
    // Returns before opening the file, so the running checksum is untouched.
    if (koko == 0)
        return std::nullopt;

    std::ifstream sisään(tiedosto, std::ios::binary);
    if (!sisään)
        Heitä(virhe::EiTiedostoa);
    std::vector<Byte> tavut(koko);
    sisään.read(reinterpret_cast<char*>(tavut.data()), static_cast<std::streamsize>(koko));
    // The file may have shrunk since its size was read; count only what came.
    tavut.resize(static_cast<std::size_t>(sisään.gcount()));
    if (tavut.empty())
        return std::nullopt;
    // `CalculateBytes` clears first, so a file's checksum never continues an earlier one.
    return CalculateBytes(tavut);
}

Long clsCRC::CalculateString(const String& teksti)
{
    if (teksti.empty())
        Heitä(virhe::Indeksi);
    // Clears only after the empty check, so refused text keeps the running checksum.
    Clear();
    return AddString(teksti);
}

Long clsCRC::Value() const
{
    // A freshly cleared register reports 0 for either algorithm: ~0xFFFFFFFF for CRC-32, and plain
    // 0 for CRC-16.
    if (crc32_)
        return static_cast<Long>(~rekisteri32_);
    return static_cast<Long>(rekisteri16_ & 0xFFFFu);
}

void clsCRC::Value(Long arvo)
{
    // To continue a CRC-32 from a reported value v, store ~v.
    if (crc32_)
        rekisteri32_ = static_cast<std::uint32_t>(arvo);
    else
        rekisteri16_ = static_cast<std::uint32_t>(arvo);
}

void clsCRC::Clear()
{
    // Both registers reset whatever is chosen: CRC-32 starts at all ones, CRC-16 at zero.
    rekisteri16_ = 0;
    rekisteri32_ = 0xFFFFFFFFu;
}

} // namespace torpi
