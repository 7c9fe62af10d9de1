// Fuzz target of the horse names file: any bytes, as "\Data\RaviHevoset.txt", deal a card of
// names from the file (ten different ones a race when the file has ten) or leave the old card
// with a notice; every kind, race, pick and coupon check then works on it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <set>
#include <string>

#include "fuzz/FuzzTuki.h"
#include "gamestate/Peli.h"
#include "livestock/Raviarvonta.h"

using namespace torpi::fuzz;

namespace {

void TarkistaKortti(const torpi::Ravitila& t)
{
    const std::set<torpi::String> nimet(t.HevosNimet.begin(), t.HevosNimet.end());
    if (t.HevosNimet.empty() || t.HevosNimet.size() > torpi::NimiäEnintään)
        Vika("A card dealt from " + std::to_string(t.HevosNimet.size()) + " names");
    for (const auto& lähtö : t.LähtöNimet) {
        const std::set<torpi::String> lähdössä(lähtö.begin(), lähtö.end());
        if (nimet.size() >= torpi::LähdönHevosia && lähdössä.size() != torpi::LähdönHevosia)
            Vika("A race repeats a name though the file has ten");
        for (const auto& nimi : lähtö)
            if (!nimet.contains(nimi))
                Vika("A race shows a name the file does not hold");
    }
}

void Pelaa(torpi::Peli& peli)
{
    // On the heap: clang 14 crashes compiling this state's defaults on the stack.
    const auto tila = std::make_unique<torpi::Ravitila>();
    torpi::Ravitila& t = *tila;
    if (torpi::ArvoLähtölista(peli, t))
        TarkistaKortti(t);
    for (std::string_view laji : {torpi::V75, torpi::Trio, torpi::Voittajaveto}) {
        torpi::ValitseVetolaji(peli, t, laji);
        for (int lähtö = 0; lähtö < torpi::Lähtöjä; ++lähtö) {
            torpi::NäytäLähtö(t, lähtö);
            torpi::ValitseNimi(t, (lähtö * 3) % torpi::LähdönHevosia);
            torpi::ValitseKerroin(t, lähtö);
        }
        (void)torpi::KupongiVirhe(t);
        (void)torpi::Osumat(t, 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko)
{
    const std::string tavut(reinterpret_cast<const char*>(data), koko);
    Kirjoita(Kansio() / "Data" / "RaviHevoset.txt", tavut);

    HiljainenPelaaja ui;
    Satunnainen rnd;
    torpi::Peli peli(ui, rnd, torpi::Kansio(Kansio()));
    try {
        Pelaa(peli);
    } catch (const std::exception& e) {
        Vika(std::string("An error escaped the racing card: ") + e.what());
    }
    return 0;
}
