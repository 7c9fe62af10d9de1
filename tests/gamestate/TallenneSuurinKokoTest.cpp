// The largest saved game the reader takes: either file of a game at exactly that size opens,
// and the same game one byte larger is told too big to read.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Luvut.h"
#include "game/Avaus.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTiedostot.h"
#include "gamestate/TallennusTestitila.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

// What `LueTiedosto` reads at most, a value of its own file: a change there fails here until
// this follows it.
constexpr std::uintmax_t Suurin = 16u << 20;

// A rich game whose block claims a later version with one value more than this reader knows:
// the reader passes over that value, so its length brings the file to any size wanted.
std::string TallenneKoossa(std::uintmax_t koko)
{
    Muuttujat m;
    Ikkunatila ik;
    testi::TäytäRikasTila(m, ik);
    const std::string sav = KirjoitaTallenne(m, ik);
    std::vector<std::string> rivit;
    for (std::string_view rivi : Rivit(sav))
        rivit.emplace_back(rivi);
    const int lisärivit = RivienMäärä(Lisäkohteet());
    const std::size_t versio = rivit.size() - static_cast<std::size_t>(lisärivit) - 2;
    EXPECT_EQ(LueLuku(Pura(rivit[versio])), LisäosanVersio) << "the block's version line is not where it was";
    rivit[versio] = Sekoita(std::to_string(LisäosanVersio + 1));
    rivit[versio + 1] = Sekoita(std::to_string(lisärivit + 1));
    std::string tulos;
    for (const std::string& rivi : rivit)
        tulos += rivi + "\r\n";
    EXPECT_LT(tulos.size(), koko);
    tulos += Sekoita(std::string(koko - tulos.size(), 'x'));
    return tulos;
}

class TallenneSuurinKoko : public testi::TallennusKansio {
protected:
    bool Avaa(const std::string& nimi)
    {
        peli.ik.Tilanne.Kohde = nimi;
        return AvaaTilanne(peli);
    }

    // The game under `nimi`, its `.sav` or its `.fxf` at `koko` bytes.
    void Kirjoita(const std::string& nimi, const std::string& pääte, std::uintmax_t koko)
    {
        std::string sav;
        if (pääte == ".sav") {
            sav = TallenneKoossa(koko);
        } else {
            Muuttujat m;
            Ikkunatila ik;
            testi::TäytäRikasTila(m, ik);
            sav = KirjoitaTallenne(m, ik);
        }
        testi::KirjoitaKokonaan(Data(nimi + ".sav"), sav);
        testi::KirjoitaKokonaan(Data(nimi + ".fxf"), Tarkiste(sav) + "\r\n");
        // Only the check file's first line counts: the rest is zeros, sparse on the disk.
        if (pääte == ".fxf")
            fs::resize_file(Data(nimi + ".fxf"), koko);
        ASSERT_EQ(fs::file_size(Data(nimi + pääte)), koko);
    }
};

TEST_F(TallenneSuurinKoko, AFileAtTheLimitOpensAndOneByteMoreIsTooBig)
{
    for (const std::string pääte : {".sav", ".fxf"}) {
        SCOPED_TRACE(pääte);
        ASSERT_NO_FATAL_FAILURE(Kirjoita("Raja", pääte, Suurin));
        ui.kutsut.clear();
        EXPECT_TRUE(Avaa("Raja")) << (ui.kutsut.empty() ? "" : ui.kutsut.back());
        EXPECT_EQ(peli.m.PelaajanNimi, "Äijä Öhman");
        EXPECT_EQ(ui.Kutsut("Viesti"), std::vector<std::string>{});

        peli.m.PelaajanNimi = "Ennallaan";
        ASSERT_NO_FATAL_FAILURE(Kirjoita("Yli", pääte, Suurin + 1));
        ui.kutsut.clear();
        EXPECT_FALSE(Avaa("Yli"));
        EXPECT_EQ(peli.m.PelaajanNimi, "Ennallaan");
        EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Viesti 0: \nTilanteen avaamisessa esiintyi virhe.\nTilannetta "
                                                      "\"Yli\" ei voi avata, koska sen tiedosto Yli" +
                                                      pääte + " on liian suuri luettavaksi.\n"});
    }
}

// Every reader of the game's files (saves, their repair, the record lists, the race horses)
// reads through `LueTiedosto`, whichever check stands before it.
TEST_F(TallenneSuurinKoko, TheFileReaderTakesTheLimitAndNotAByteMore)
{
    struct Tapaus {
        std::uintmax_t koko;
        bool luetaan;
    };
    for (const Tapaus t : {Tapaus{Suurin - 1, true}, Tapaus{Suurin, true}, Tapaus{Suurin + 1, false}}) {
        SCOPED_TRACE(t.koko);
        const fs::path polku = Data("Tiedosto.txt");
        testi::KirjoitaKokonaan(polku, "alku");
        fs::resize_file(polku, t.koko); // sparse: no disk is filled
        const auto sisältö = LueTiedosto(polku);
        EXPECT_EQ(sisältö.has_value(), t.luetaan);
        if (sisältö)
            EXPECT_EQ(sisältö->size(), t.koko);
        EXPECT_EQ(LiianSuuri(polku), !t.luetaan);
    }
}

} // namespace
} // namespace torpi
