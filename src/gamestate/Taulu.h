#pragma once
// A table of the record indexed by the game's own numbers (`TarvikeOstettu(1 to 34)` is read
// with 1 to 34). An index outside the range is the game's error 9, never a stray read.
#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "core/Virhe.h"

namespace torpi {

template <typename I>
concept TauluIndeksi = std::integral<I> || std::is_enum_v<I>;

template <typename T, int Alku, int Loppu>
struct Taulu {
    static_assert(Alku <= Loppu);
    static constexpr int alku = Alku;
    static constexpr int loppu = Loppu;
    static constexpr std::size_t koko = static_cast<std::size_t>(Loppu - Alku + 1);

    std::array<T, koko> alkiot{};

    template <TauluIndeksi I>
    static constexpr bool Sisältää(I i)
    {
        const auto n = Arvo(i);
        return !std::cmp_less(n, Alku) && !std::cmp_greater(n, Loppu);
    }

    template <TauluIndeksi I>
    constexpr T& operator[](I i) { return alkiot[Kohta(i)]; }
    template <TauluIndeksi I>
    constexpr const T& operator[](I i) const { return alkiot[Kohta(i)]; }

    // Walks the elements from the first index to the last.
    constexpr auto begin() { return alkiot.begin(); }
    constexpr auto end() { return alkiot.end(); }
    constexpr auto begin() const { return alkiot.begin(); }
    constexpr auto end() const { return alkiot.end(); }
    static constexpr std::size_t size() { return koko; }

    friend constexpr bool operator==(const Taulu&, const Taulu&) = default;

private:
    template <TauluIndeksi I>
    static constexpr auto Arvo(I i)
    {
        if constexpr (std::is_enum_v<I>)
            return static_cast<std::underlying_type_t<I>>(i);
        else
            return i;
    }

    template <TauluIndeksi I>
    static constexpr std::size_t Kohta(I i)
    {
        if (!Sisältää(i))
            Heitä(virhe::Indeksi);
        return static_cast<std::size_t>(static_cast<long long>(Arvo(i)) - Alku);
    }
};

// A short constant list kept by value, for the rows of a table that is built by copying: an
// `std::initializer_list` member would be left pointing at the copied-from temporaries.
template <typename T, std::size_t Enintään>
class Lyhytlista {
public:
    constexpr Lyhytlista() = default;
    constexpr Lyhytlista(std::initializer_list<T> arvot)
    {
        if (arvot.size() > Enintään)
            Heitä(virhe::Indeksi);
        for (const T& arvo : arvot)
            alkiot_[koko_++] = arvo;
    }

    constexpr auto begin() const { return alkiot_.begin(); }
    constexpr auto end() const { return alkiot_.begin() + static_cast<std::ptrdiff_t>(koko_); }
    constexpr std::size_t size() const { return koko_; }

private:
    std::array<T, Enintään> alkiot_{};
    std::size_t koko_ = 0;
};

} // namespace torpi
