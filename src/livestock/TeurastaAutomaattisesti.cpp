#include "gamestate/Tulot.h"
#include "livestock/TeurastaAutomaattisesti.h"

#include <optional>

#include "core/Luvut.h"
#include "core/Virhe.h"
#include "property/VarastonTaytto.h"
#include "gamestate/Peli.h"
#include "livestock/Elainlajit.h"

namespace torpi {

namespace {

constexpr std::string_view Paikka = "Moduulissa. Automaatti teurastaessa.";
constexpr std::string_view Virheteksti =
    "Torpi peli suoritti virhetilan, todennäköinen syy on että sinulla on todella paljon tavaraa ja pelin "
    "muuttujat eivät ymmärrä noin suuria lukuja.";
constexpr std::string_view Tilanpuute = "Varaston tilanpuute esti teurastuksen.";

// The run's own error path: its notice, then on only when the player's last answer to the
// error dialog was to go on.
class Ajo {
public:
    explicit Ajo(Peli& peli) : peli_(peli) {}

    // The value of `laske`, or nothing when it failed and the run goes on; throws `Seis`
    // when it failed and the run ends.
    template <class F>
    auto Yritä(F&& laske) -> std::optional<decltype(laske())>
    {
        try {
            return laske();
        } catch (const Virhe&) {
            peli_.m.VianPaikka = std::string(Paikka);
            peli_.ui.Ilmoitus(std::string(Virheteksti), "Torpi");
            if (!peli_.m.VirheJatka)
                throw Seis{};
            return std::nullopt;
        }
    }

    struct Seis {};

private:
    Peli& peli_;
};

struct Varastopula {};

// Takes the animals of one class above its limit: a pass for each worker and one more.
void Luokka(Peli& peli, Ajo& ajo, const Teurasmääräys& t, Long tekijöitä, double varastossa)
{
    Muuttujat& m = peli.m;
    const Kauppaeläin& e = Kauppaeläimet[static_cast<std::size_t>(t.kauppaeläin)];
    Long& n = Määrä(m, e);
    // A limit that cannot be read counts as passed, so the class is treated, down to none.
    const auto yli = [&] {
        return ajo.Yritä([&] { return static_cast<double>(n) > Int(LueLuku(peli.ik.Eläimet.*t.raja)); })
            .value_or(n > 0);
    };
    if (!yli())
        return;
    for (long long kierros = 0; kierros <= tekijöitä; ++kierros) {
        // The limit cannot rise within the run: once the class is down to it, the passes left do nothing.
        if (!yli())
            return;
        if (m.VarastonKoko < varastossa)
            throw Varastopula{};
        ajo.Yritä([&] {
            n = LongArvo(static_cast<double>(n) - 1);
            if (e.tulos == Teurastulos::Turkki) {
                MuutaRajoissa(m.TuoteVarasto[Tuote::Turkki], 1, välit::TuoteVarasto);
                MuutaRahaa(m, -500);
                MuutaRajoissa(m.TuoteVarasto[Tuote::Turkki], 1, välit::TuoteVarasto);
            } else {
                MuutaRajoissa(m.TuoteVarasto[Tuote::Liha], m.TeurasLiha[t.kauppaeläin], välit::TuoteVarasto);
            }
            return true;
        });
    }
}

} // namespace

void TeurastaAutomaattisesti(Peli& peli)
{
    Muuttujat& m = peli.m;
    Ajo ajo(peli);
    try {
        // The morning's load: what this run adds does not count against the room.
        const double varastossa =
            ajo.Yritä([&] { return static_cast<double>(LongArvo(PyöristäTasan(VarastonTäyttö(m)))); }).value_or(0);
        const Long teurastajia = m.Työläiset[Ammatti::Teurastaja];
        const Long nahkureita = m.Työläiset[Ammatti::Nahkuri];
        for (const Teurasmääräys& t : Teurasmääräykset) {
            const bool kettu = Kauppaeläimet[static_cast<std::size_t>(t.kauppaeläin)].tulos == Teurastulos::Turkki;
            const Long tekijöitä = kettu ? nahkureita : teurastajia;
            if (tekijöitä > 0 && peli.ik.Eläimet.*t.ruutu == 1)
                Luokka(peli, ajo, t, tekijöitä, varastossa);
        }
    } catch (const Varastopula&) {
        peli.ui.ListaLisää(std::string(Tilanpuute));
        return;
    } catch (const Ajo::Seis&) {
        return;
    }
    m.VirheMäärä = 0;
}

} // namespace torpi
