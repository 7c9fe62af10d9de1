// The game without a file of its program folder: a picture, a sound, a song or a data file
// is removed, then the start screen opens, a new game loads and a month is played from the
// day menu. The game reaches the month's report with nothing escaping, every fault dialog
// names a removed file, and the notices the game gives for a missing file come.
//
// CI removes the files a folder at a time; TORPI_AINEISTOT_YKSITELLEN=1 removes them one by
// one (a run of minutes).
#include <QListWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/Lataus.h"
#include "game/windows/AlkuKuori.h"
#include "platform/Aineistot.h"
#include "platform/NimienVertailu.h"
#include "shell/windows/KuvaNappi.h"

namespace torpi::testi {
namespace {

namespace fs = std::filesystem;
using aineistot::Aineisto;

// Settings with the speed at 0, sound effects and both music options on, so the sounds and
// the songs are opened too.
constexpr const char* Asetukset = "0\r\n0\r\n0\r\n0\r\n-1\r\n-1\r\n0\r\n-1\r\n0\r\n";
constexpr std::string_view AsetuksetPolku = R"(\Data\Asetukset.dat)";
constexpr std::string_view TuotekuvaPuuttuu = "Tuotteiden kuvien latauksessa ongelma. Kuvaa ei löytynyt";

struct Ryhmä {
    std::string nimi;
    std::vector<std::string_view> polut;
};

std::string_view KansioOsa(std::string_view polku) { return polku.substr(0, polku.rfind('\\') + 1); }
// The game spells some names in other letter cases than the table ("\Kuvat\vihko.gif").
bool Nimeää(const std::string& teksti, std::string_view polku)
{
    const std::u32string nimi = nimi::VertailuAvain(polku.substr(polku.rfind('\\') + 1));
    return nimi::VertailuAvain(teksti).find(nimi) != std::u32string::npos;
}

// A folder at a time (each data file alone, since each has its own notice), or one by one.
std::vector<Ryhmä> Ryhmät()
{
    const char* yksitellen = std::getenv("TORPI_AINEISTOT_YKSITELLEN");
    std::vector<Ryhmä> ryhmät;
    std::map<std::string_view, std::size_t> kansiot;
    for (const Aineisto& a : aineistot::Kaikki()) {
        if ((yksitellen && *yksitellen && std::string_view(yksitellen) != "0") || a.laji == aineistot::Laji::Data) {
            ryhmät.push_back({std::string(a.polku), {a.polku}});
            continue;
        }
        auto [se, uusi] = kansiot.emplace(KansioOsa(a.polku), ryhmät.size());
        if (uusi)
            ryhmät.push_back({std::string(KansioOsa(a.polku)), {}});
        ryhmät[se->second].polut.push_back(a.polku);
    }
    return ryhmät;
}

bool Ääni(std::string_view polku) { return KansioOsa(polku) == R"(\Äänet\)"; }
bool Tuotekuva(std::string_view polku) { return KansioOsa(polku) == R"(\Kuvat\tuotteet\)"; }
bool Sisältää(const std::vector<std::string>& tekstit, std::string_view osa)
{
    return std::ranges::any_of(tekstit, [&](const std::string& t) { return t.find(osa) != std::string::npos; });
}

// Whether the loading run of a new game loads the picture into a window of its own.
bool LatausLataa(std::string_view polku)
{
    return std::ranges::any_of(Ikkunakuvat, [&](const Ikkunakuva& k) {
        return k.polku == polku && !(k.ikkuna == "Torpi" && k.kohde.empty());
    });
}

struct Ajo : AlkuKuori {
    // The start screen's folder holds no data files; this one ships them as the game does.
    Ajo()
    {
        for (const char* osa : {"Data", "Alkutila"})
            for (const auto& e : fs::directory_iterator(fs::path(TORPI_LAHDEKANSIO) / "assets" / osa))
                fs::copy_file(e.path(), ohjelma / "Data" / e.path().filename(), fs::copy_options::overwrite_existing);
    }
    void TestBody() override {}

    // The folder without the group's files, and the game started and played for a month.
    void Pelaa(const Ryhmä& ryhmä)
    {
        Kirjoita("Data/Asetukset.dat", Asetukset);
        for (std::string_view polku : ryhmä.polut) {
            const auto tiedosto = peli->kansio.Etsi(std::string(polku));
            ASSERT_TRUE(tiedosto) << polku;
            fs::remove(*tiedosto);
        }
        // The real sound device only where sounds are missing: it plays each fault dialog's
        // sound to its end.
        ui.soita = std::ranges::any_of(ryhmä.polut, Ääni);
        ui.vikaVastaukset.assign(100, true); // "go on" after each fault
        rnd.aina = 0.5; // no random event stops the month

        Avaa();
        QTest::keyClicks(Ohjain("Nimesi"), "Testaaja");
        Napsauta("Alku", "Command1");
        ASSERT_TRUE(Odota([&] { return Näkyy("Torpi"); })) << "the game did not start";

        QTest::mouseClick(Osa("Torpi", "Command4"), Qt::RightButton);
        auto* valikko = Osa<QListWidget>("Torpi", "Päivävalikko");
        ASSERT_TRUE(valikko && valikko->isVisible());
        const auto rivit = valikko->findItems("Kuluta kuukausi", Qt::MatchExactly);
        ASSERT_EQ(rivit.size(), 1);
        QTest::mouseClick(valikko->viewport(), Qt::LeftButton, {}, valikko->visualItemRect(rivit.front()).center());

        const auto lukema = [&](const char* nimi) { return Osa<QLabel>("Torpi", nimi)->text().toStdString(); };
        EXPECT_EQ(lukema("Päiväz") + "." + lukema("Kuukausiz") + "." + lukema("Vuosiz"), "1.7.1980");
        EXPECT_TRUE(Näkyy("Raportti"));

        // A month asks for few sounds: each removed one is asked for once more.
        for (std::string_view polku : ryhmä.polut)
            if (Ääni(polku)) {
                const std::size_t alku = KansioOsa(polku).size();
                peli->ui.Ääni(std::string(polku.substr(alku, polku.rfind('.') - alku))); // "klik1"
            }
    }

    void TarkistaIlmoitukset(const Ryhmä& ryhmä) const
    {
        for (const std::string& vika : ui.viat)
            EXPECT_TRUE(std::ranges::any_of(ryhmä.polut, [&](std::string_view p) { return Nimeää(vika, p); }))
                << "a fault that names no removed file:\n" << vika;
        if (std::ranges::any_of(ryhmä.polut, LatausLataa))
            EXPECT_FALSE(ui.viat.empty()) << "a missing window picture went untold";
        if (std::ranges::find(ryhmä.polut, AsetuksetPolku) != ryhmä.polut.end())
            EXPECT_TRUE(Sisältää(ui.ilmoitukset, "Asetukset.dat tiedostoa")) << "the missing settings went untold";
        // The product window, made by the loading run, tells each missing picture of its own.
        const auto tuotekuvia = std::ranges::count_if(ryhmä.polut, Tuotekuva);
        EXPECT_EQ(std::ranges::count_if(ui.ilmoitukset,
                                        [](const std::string& i) { return i.find(TuotekuvaPuuttuu) != std::string::npos; }),
                  tuotekuvia);
        // A missing sound plays the default one and is told nothing.
        if (std::ranges::any_of(ryhmä.polut, Ääni)) {
            EXPECT_FALSE(Sisältää(ui.ilmoitukset, "wav äänien käsittelyssä"));
            EXPECT_FALSE(Sisältää(ui.ilmoitukset, "äänikorttia"));
        }
    }
};

// One test a group, so the test runner spreads them: a month for every group in one loop
// would be the run's longest test by far.
struct PuuttuvatAineistot : Ajo {
    explicit PuuttuvatAineistot(Ryhmä ryhmä) : ryhmä_(std::move(ryhmä)) {}
    void TestBody() override
    {
        SCOPED_TRACE("without " + ryhmä_.nimi);
        Pelaa(ryhmä_);
        TarkistaIlmoitukset(ryhmä_);
    }

private:
    Ryhmä ryhmä_;
};

// A test name of the group's path: ASCII letters and digits, the rest "_" ("\Kuvat\sää\"
// is "Kuvat_saa").
std::string Testinimi(std::string_view polku)
{
    static constexpr std::pair<std::string_view, char> Taitetut[] = {
        {"å", 'a'}, {"ä", 'a'}, {"ö", 'o'}, {"Å", 'A'}, {"Ä", 'A'}, {"Ö", 'O'}};
    std::string nimi;
    for (std::size_t i = 0; i < polku.size();) {
        const auto* taite = std::ranges::find_if(Taitetut, [&](const auto& t) { return polku.substr(i).starts_with(t.first); });
        const char c = polku[i];
        if (taite != std::end(Taitetut)) {
            nimi += taite->second;
            i += taite->first.size();
            continue;
        }
        const bool kirjain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (kirjain || (!nimi.empty() && nimi.back() != '_'))
            nimi += kirjain ? c : '_';
        ++i;
    }
    while (!nimi.empty() && nimi.back() == '_')
        nimi.pop_back();
    return nimi;
}

const bool Rekisteröity = [] {
    std::set<std::string> nimet;
    for (Ryhmä& ryhmä : Ryhmät()) {
        std::string nimi = Testinimi(ryhmä.nimi);
        while (!nimet.insert(nimi).second)
            nimi += "_";
        ::testing::RegisterTest("PuuttuvatAineistot", nimi.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [ryhmä]() -> Ajo* { return new PuuttuvatAineistot(ryhmä); });
    }
    return true;
}();

} // namespace
} // namespace torpi::testi
