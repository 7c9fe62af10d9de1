#pragma once
// The game's calendar: months of fixed length (no leap years), four seasons by month and
// weekends on fixed days of every month.
#include <string_view>

namespace torpi {

namespace vuodenaika {
inline constexpr std::string_view Talvi = "Talvi";
inline constexpr std::string_view Kevät = "Kevät";
inline constexpr std::string_view Kesä = "Kesä";
inline constexpr std::string_view Syksy = "Syksy";
} // namespace vuodenaika

// Days in month 1 to 12; error 9 for any other month.
int KuukaudenPituus(int kuukausi);

// The season of month 1 to 12: "Talvi" (11 to 2), "Kevät" (3, 4), "Kesä" (5 to 8),
// "Syksy" (9, 10); error 9 for any other month.
std::string_view KuukaudenVuodenaika(int kuukausi);

// Days 6, 7, 13, 14, 20, 21, 28 and 29 of every month.
bool OnViikonloppu(int päivä);

} // namespace torpi
