#pragma once
// Cyclic redundancy checks over bytes, texts and whole files: CRC-32 (IEEE 802.3) for the
// check value of saved games, and CRC-16/XMODEM, which nothing selects but the class offers.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "core/Tyypit.h"

namespace torpi {

class clsCRC {
public:
    // A new object starts as if `Algorithm` had been set to 1: CRC-32, cleared.
    clsCRC();

    // These extend the current checksum and return `Value`. An empty sequence or text is
    // error 9.
    Long AddBytes(std::span<const Byte> tavut);
    // The text (UTF-8) is taken as its single-byte Windows-1252 bytes; a character the code
    // page cannot hold is error 5.
    Long AddString(const String& teksti);

    // 0 chooses CRC-16, anything else CRC-32; always clears, also when nothing changes.
    void Algorithm(Long valinta);
    // 0 for CRC-16, −1 for CRC-32.
    Integer Algorithm() const;

    Long CalculateBytes(std::span<const Byte> tavut);
    // The whole file's bytes as they are. An empty file gives no value and leaves the
    // checksum as it was; a missing one is error 53.
    std::optional<Long> CalculateFile(const std::filesystem::path& tiedosto);
    Long CalculateString(const String& teksti);

    // CRC-32: the complement of the register (negative when the top bit is set);
    // CRC-16: the low 16 bits, 0 to 65535.
    Long Value() const;
    // Stored into the chosen register as it is, so for CRC-32 reading back gives ~n.
    void Value(Long arvo);

    // Starts a new checksum for both algorithms.
    void Clear();

private:
    bool crc32_ = true;
    std::uint32_t rekisteri32_ = 0xFFFFFFFFu;
    std::uint32_t rekisteri16_ = 0;
};

} // namespace torpi
