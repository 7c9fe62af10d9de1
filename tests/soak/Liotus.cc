// The soak: the real game on an X server of its own, played by seeded random input sent
// through the server as a player's keyboard and mouse would send it. Clicks go mostly to the
// controls the game's map shows, the rest anywhere on its screen; keys, some held down for the
// server to repeat, and bursts with no pause between, to land inside transitions and fades.
// Days, weeks and months run from "Seuraava päivä" and its menu. The quit question is always
// declined; a player's clean quit (the record list after retiring, Esc on the start panel)
// starts the game again. The run fails when the game dies, a sanitizer reports, the game's
// event loop stops, or the screen stands still under input; it then prints the seed, the
// event, the last actions and the end of the game's log, so the same seed replays the run.
//
//   torpi_soak [--seed S] [--events N] [--start rich|new]
//
// Each event draws from a generator of its own, made from the seed and its number, so the
// choices of a seed do not depend on how fast the game answered the ones before it.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "soak/Ohjaus.h"
#include "support/Aikaraja.h"

namespace torpi::testi {
namespace {

using Kello = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int Ohitettu = 77;
constexpr std::size_t Muistissa = 50;

struct Asetukset {
    std::uint64_t siemen = 0;
    long tapahtumia = 500;
    bool rikas = true;
};

// SplitMix64 from the seed and the event's number.
class Arpa {
public:
    Arpa(std::uint64_t siemen, long tapahtuma)
        : tila_(siemen * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(tapahtuma) * 0xD1B54A32D192ED03ULL)
    {
    }
    std::uint64_t Seuraava()
    {
        std::uint64_t z = (tila_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // In [a, b].
    int Väli(int a, int b) { return a + static_cast<int>(Seuraava() % static_cast<std::uint64_t>(b - a + 1)); }
    // An index drawn by the weights.
    template <class Painot>
    std::size_t Painoin(const Painot& painot)
    {
        int summa = 0;
        for (const int p : painot)
            summa += p;
        int r = Väli(0, summa - 1);
        std::size_t i = 0;
        for (const int p : painot) {
            if ((r -= p) < 0)
                return i;
            ++i;
        }
        return i - 1;
    }

private:
    std::uint64_t tila_;
};

struct Näppäin {
    const char* nimi;
    int paino;
};
// "#numero" and "#kirjain" stand for a digit and a letter drawn at the press.
constexpr Näppäin Näppäimet[] = {
    {"space", 8}, {"Return", 6}, {"KP_Enter", 2}, {"Tab", 6},   {"shift+Tab", 3}, {"Escape", 3},
    {"Up", 2},    {"Down", 3},   {"Left", 2},     {"Right", 2}, {"Home", 1},      {"End", 1},
    {"Prior", 1}, {"Next", 1},   {"k", 3},        {"e", 3},     {"BackSpace", 1}, {"#numero", 3},
    {"#kirjain", 3},
};
constexpr const char* Pidettävät[] = {"space", "Return", "Tab", "Down",      "Up", "Right",
                                      "k",     "e",      "Escape", "BackSpace", "a",  "5"};

struct Teko {
    long tapahtuma;
    std::string kuvaus;
    std::string edessä;
};

// The run failed; the report follows.
struct Vika {
    std::string syy;
};

class Liotus {
public:
    Liotus(XNäyttö& x, Asetukset a) : x_(x), a_(a) {}

    int Aja()
    {
        std::printf("torpi_soak: seed %llu, %ld events, start %s\n", static_cast<unsigned long long>(a_.siemen),
                    a_.tapahtumia, a_.rikas ? "rich" : "new");
        try {
            Käynnistä();
            while (tapahtuma_ < a_.tapahtumia) {
                if (Valvo())
                    continue;
                const std::optional<Kartta> k = peli_->Ruutu();
                if (!k) {
                    std::this_thread::sleep_for(20ms);
                    continue;
                }
                if (k->Lopetuskysymys() && k->käytössä) {
                    x_.Paina("e");
                    Kirjaa("key e: declined the quit question", *k);
                    std::printf("torpi_soak: event %ld: declined the quit question\n", tapahtuma_);
                    OdotaPois(*k);
                    continue;
                }
                Arpa arpa(a_.siemen, tapahtuma_);
                ++edessä_[k->edessä.empty() ? "-" : k->edessä];
                Toimi(arpa, *k);
                ++tapahtuma_;
                if (tapahtuma_ % 100 == 0) {
                    std::printf("torpi_soak: event %ld, %s\n", tapahtuma_, Kuvaus(*k).c_str());
                }
            }
            Lopeta();
        } catch (const Vika& v) {
            Raportoi(v.syy);
            return 1;
        } catch (const Jumissa& j) {
            Raportoi(j.what());
            return 1;
        }
        std::printf("torpi_soak: seed %llu passed: %ld events, %d games, %d quit questions declined\n",
                    static_cast<unsigned long long>(a_.siemen), a_.tapahtumia, pelejä_, kieltoja_);
        PelinVäli();
        std::printf("torpi_soak: the games' dates: %s\n", päivät_.c_str());
        std::string ikkunat;
        for (const auto& [nimi, kertaa] : edessä_)
            ikkunat += " " + nimi + " " + std::to_string(kertaa);
        std::printf("torpi_soak: events by the window in front:%s\n", ikkunat.c_str());
        return 0;
    }

private:
    // The dates the game went through, from the map: the days, weeks and months it ran.
    void PelinVäli()
    {
        if (!alkupäivä_.empty())
            päivät_ += (päivät_.empty() ? "" : ", ") + alkupäivä_ + "-" + päivä_;
        alkupäivä_.clear();
    }

    void Käynnistä()
    {
        PelinVäli();
        peli_.reset();
        x_.Alusta();
        peli_ = std::make_unique<Peliprosessi>(a_.rikas);
        ++pelejä_;
        const Kartta k = a_.rikas ? JatkaPeliä(x_, *peli_) : AloitaUusiPeli(x_, *peli_, "liottaja");
        OsoitinPeliin(x_, k);
        ruutu_ = k;
        alkupäivä_ = päivä_ = k.päivä;
        viimeisinKuva_ = viimeisinKartta_ = Kello::now();
        sarja_ = k.sarja;
        kuva_ = 0;
        seuraavaTarkistus_ = Kello::now();
    }

    // Checks the game once a second. True when it was started again after a player's quit.
    bool Valvo()
    {
        if (!peli_->Elossa())
            return Päättyi();
        const auto nyt = Kello::now();
        if (nyt < seuraavaTarkistus_)
            return false;
        seuraavaTarkistus_ = nyt + 1s;
        if (const std::string raportti = Puhdistinraportti(peli_->Loki()); !raportti.empty())
            throw Vika{"a sanitizer reported: " + raportti};
        const auto raja = Aikaraja() / 2;
        if (const std::optional<Kartta> k = peli_->Ruutu(); k && k->sarja != sarja_) {
            sarja_ = k->sarja;
            viimeisinKartta_ = nyt;
            päivä_ = k->päivä;
            if (k->leveys > 0)
                ruutu_ = *k;
        } else if (nyt - viimeisinKartta_ > raja) {
            throw Vika{"the game wrote no map for " + Sekunteja(nyt - viimeisinKartta_) + ": its event loop is stuck"};
        }
        const std::uint64_t kuva = x_.Tiiviste(ruutu_.x, ruutu_.y, ruutu_.leveys, ruutu_.korkeus);
        if (kuva != kuva_) {
            kuva_ = kuva;
            viimeisinKuva_ = nyt;
        } else if (nyt - viimeisinKuva_ > raja) {
            throw Vika{"the screen did not change for " + Sekunteja(nyt - viimeisinKuva_) + " of input"};
        }
        return false;
    }

    // The game ended by itself: a player's quit starts it again, anything else fails the run.
    bool Päättyi()
    {
        TarkistaLopetus("the game ended");
        std::printf("torpi_soak: event %ld: the player quit the game (status 0); starting again\n", tapahtuma_);
        for (std::size_t i = viimeiset_.size() > 3 ? viimeiset_.size() - 3 : 0; i < viimeiset_.size(); ++i)
            std::printf("    after #%ld [%s] %s\n", viimeiset_[i].tapahtuma, viimeiset_[i].edessä.c_str(),
                        viimeiset_[i].kuvaus.c_str());
        Käynnistä();
        return true;
    }

    // A player's quit ends the program with status 0, no report, the log's quit line once and
    // no lock left behind.
    void TarkistaLopetus(const std::string& miten)
    {
        const std::string loppu = peli_->Loppu();
        if (const std::string raportti = Puhdistinraportti(peli_->Loki()); !raportti.empty())
            throw Vika{miten + " (" + loppu + ") and a sanitizer reported: " + raportti};
        if (loppu != "status 0")
            throw Vika{miten + ": " + loppu};
        if (const int lopetuksia = peli_->Lopetuksia(); lopetuksia != 1)
            throw Vika{miten + " with status 0, but its log tells of " + std::to_string(lopetuksia) +
                       " player's quits, not one"};
        if (peli_->LukkoJäljellä())
            throw Vika{miten + " with status 0, but the lock file was left in Data"};
    }

    // The end of the run: the window closed as a window manager closes it, and the game gone
    // cleanly, whatever it was doing.
    void Lopeta()
    {
        x_.Alusta();
        if (!peli_->Elossa())
            Päättyi();
        const Kartta k = OdotaKarttaa(*peli_, "a window to close", [](const Kartta& m) { return m.ikkuna != 0; });
        x_.PyydäSulkemaan(k.ikkuna);
        Kirjaa("closed the window", k);
        if (!peli_->OdotaLoppua(AikarajaMs()))
            throw Vika{"the game did not end when its window was closed at the end; " + Kuvaus(k)};
        TarkistaLopetus("closing the window at the end ended the game");
    }

    // Until the map shows the screen after `ennen` (the key's answer has arrived).
    void OdotaPois(const Kartta& ennen)
    {
        const auto raja = Kello::now() + 2s;
        while (Kello::now() < raja && peli_->Elossa()) {
            if (const std::optional<Kartta> k = peli_->Ruutu(); k && k->sarja > ennen.sarja && !k->Lopetuskysymys())
                break;
            std::this_thread::sleep_for(20ms);
        }
        ++kieltoja_;
    }

    void Kirjaa(std::string kuvaus, const Kartta& k)
    {
        viimeiset_.push_back({tapahtuma_, std::move(kuvaus), k.edessä + (k.käytössä ? "" : " (disabled)")});
        if (viimeiset_.size() > Muistissa)
            viimeiset_.pop_front();
    }

    // One event: its action and the pause after it.
    void Toimi(Arpa& arpa, const Kartta& k)
    {
        static constexpr int Lajit[] = {28, 3, 7, 2, 6, 6, 30, 4, 8, 6};
        // Retiring and a new game end the game played: mostly declined, so the run goes deep
        // into one game rather than round its start.
        static constexpr int Lähdöt[] = {9, 1};
        const bool lähtö = k.Edessä("Message") && (k.viesti.find("siirtyä eläkkeelle") != std::string::npos ||
                                                   k.viesti.find("Menetät nykyisen tilanteesi") != std::string::npos);
        // The day menu open mostly runs its week or month: left to the other actions, it would
        // mostly close unused.
        static constexpr int Valikosta[] = {6, 4};
        const bool valikko = k.Edessä("Torpi") && k.Rivi("Päivävalikko", "Peruuta");
        std::string kuvaus;
        switch (lähtö && arpa.Painoin(Lähdöt) == 0        ? -1
                : valikko && arpa.Painoin(Valikosta) == 0 ? 5
                                                          : static_cast<int>(arpa.Painoin(Lajit))) {
        case -1:
            x_.Paina("e");
            kuvaus = "key e: declined to leave the game";
            break;
        case 0: kuvaus = NapsautaOhjainta(arpa, k, 1); break;
        case 1: kuvaus = NapsautaOhjainta(arpa, k, 2); break;
        case 2: kuvaus = NapsautaMinne(arpa, k, 1); break;
        case 3: kuvaus = NapsautaMinne(arpa, k, 3); break;
        case 4: kuvaus = PäivänValikko(arpa, k); break;
        case 5: kuvaus = ValikonRivi(arpa, k); break;
        case 6: kuvaus = PainaNäppäintä(arpa); break;
        case 7: kuvaus = PidäNäppäintä(arpa); break;
        case 8: kuvaus = Ryöppy(arpa, k); break;
        default: {
            const int ms = arpa.Väli(300, 1500);
            kuvaus = "pause " + std::to_string(ms) + " ms";
            Kirjaa(kuvaus, k);
            Nuku(ms);
            return;
        }
        }
        Kirjaa(kuvaus, k);
        std::this_thread::sleep_for(std::chrono::milliseconds(arpa.Väli(15, 90)));
    }

    static std::string Paikka(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

    // A point well inside the control, not only its middle.
    std::string Napsauta(Arpa& arpa, const Ohjain& o, int kertaa, int nappi = 1)
    {
        const int x = o.x + o.leveys / 2 + (o.leveys > 4 ? arpa.Väli(-o.leveys * 3 / 10, o.leveys * 3 / 10) : 0);
        const int y = o.y + o.korkeus / 2 + (o.korkeus > 4 ? arpa.Väli(-o.korkeus * 3 / 10, o.korkeus * 3 / 10) : 0);
        for (int i = 0; i < kertaa; ++i)
            x_.Napsauta(x, y, nappi);
        const std::string mikä = o.laji == "rivi" ? o.nimi + " row '" + o.teksti + "'" : o.nimi;
        return std::string(kertaa == 2 ? "double click " : nappi == 3 ? "right press " : "click ") + mikä + " " +
               Paikka(x, y);
    }

    std::string NapsautaOhjainta(Arpa& arpa, const Kartta& k, int kertaa)
    {
        if (k.ohjaimet.empty())
            return NapsautaMinne(arpa, k, 1);
        const Ohjain& o = k.ohjaimet[static_cast<std::size_t>(arpa.Väli(0, static_cast<int>(k.ohjaimet.size()) - 1))];
        return Napsauta(arpa, o, kertaa);
    }

    std::string NapsautaMinne(Arpa& arpa, const Kartta& k, int nappi)
    {
        const Kartta& r = k.leveys > 0 ? k : ruutu_;
        const int x = r.x + arpa.Väli(0, std::max(r.leveys - 1, 0));
        const int y = r.y + arpa.Väli(0, std::max(r.korkeus - 1, 0));
        x_.Napsauta(x, y, nappi);
        return std::string(nappi == 3 ? "right press anywhere " : "click anywhere ") + Paikka(x, y);
    }

    // A right press on "Seuraava päivä" opens the menu of a week or a month.
    std::string PäivänValikko(Arpa& arpa, const Kartta& k)
    {
        if (const Ohjain* päivä = k.Etsi("Command4"); päivä && k.Edessä("Torpi"))
            return Napsauta(arpa, *päivä, 1, 3);
        return PainaNäppäintä(arpa);
    }

    std::string ValikonRivi(Arpa& arpa, const Kartta& k)
    {
        static constexpr const char* Rivit[] = {"Kuluta viikko", "Kuluta kuukausi", "Peruuta"};
        static constexpr int Painot[] = {45, 35, 20};
        const char* teksti = Rivit[arpa.Painoin(Painot)];
        if (const Ohjain* rivi = k.Rivi("Päivävalikko", teksti)) {
            // By the mouse or by the keys, as the player chooses.
            if (arpa.Väli(0, 1) == 0)
                return Napsauta(arpa, *rivi, 1);
            for (int i = 0; i <= rivi->rivi; ++i)
                x_.Paina(i == 0 ? "Home" : "Down");
            x_.Paina("Return");
            return std::string("keys Home, Down x") + std::to_string(rivi->rivi) + ", Return on '" + teksti + "'";
        }
        return PäivänValikko(arpa, k);
    }

    std::string Näppäinnimi(Arpa& arpa)
    {
        static constexpr auto Painot = [] {
            std::array<int, std::size(Näppäimet)> p{};
            for (std::size_t i = 0; i < p.size(); ++i)
                p[i] = Näppäimet[i].paino;
            return p;
        }();
        const std::string_view nimi = Näppäimet[arpa.Painoin(Painot)].nimi;
        if (nimi == "#numero")
            return std::string(1, static_cast<char>('0' + arpa.Väli(0, 9)));
        if (nimi == "#kirjain")
            return std::string(1, static_cast<char>('a' + arpa.Väli(0, 25)));
        return std::string(nimi);
    }

    std::string PainaNäppäintä(Arpa& arpa)
    {
        const std::string nimi = Näppäinnimi(arpa);
        x_.Paina(nimi);
        return "key " + nimi;
    }

    std::string PidäNäppäintä(Arpa& arpa)
    {
        const std::string nimi = Pidettävät[arpa.Väli(0, static_cast<int>(std::size(Pidettävät)) - 1)];
        const int ms = arpa.Väli(800, 2000);
        x_.Alas(nimi);
        Nuku(ms);
        x_.Ylös(nimi);
        return "held " + nimi + " for " + std::to_string(ms) + " ms";
    }

    std::string Ryöppy(Arpa& arpa, const Kartta& k)
    {
        const int n = arpa.Väli(3, 10);
        std::string kuvaus = "burst:";
        for (int i = 0; i < n; ++i) {
            static constexpr int Painot[] = {50, 35, 15};
            switch (arpa.Painoin(Painot)) {
            case 0: kuvaus += " " + PainaNäppäintä(arpa) + ";"; break;
            case 1: kuvaus += " " + NapsautaOhjainta(arpa, k, 1) + ";"; break;
            default: kuvaus += " " + NapsautaMinne(arpa, k, 1) + ";"; break;
            }
        }
        return kuvaus;
    }

    // A pause that still watches the game.
    void Nuku(int ms)
    {
        const auto loppu = Kello::now() + std::chrono::milliseconds(ms);
        while (Kello::now() < loppu) {
            std::this_thread::sleep_for(std::min<Kello::duration>(100ms, loppu - Kello::now()));
            if (!peli_->Elossa())
                return;
        }
    }

    static std::string Sekunteja(Kello::duration d)
    {
        return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(d).count()) + " s";
    }

    void Raportoi(const std::string& syy)
    {
        std::printf("\ntorpi_soak: FAILED: %s\n", syy.c_str());
        std::printf("  seed %llu, event %ld of %ld, start %s, game %d\n", static_cast<unsigned long long>(a_.siemen),
                    tapahtuma_, a_.tapahtumia, a_.rikas ? "rich" : "new", pelejä_);
        std::printf("  replay: torpi_soak --seed %llu --events %ld --start %s\n",
                    static_cast<unsigned long long>(a_.siemen), a_.tapahtumia, a_.rikas ? "rich" : "new");
        if (peli_) {
            if (const std::optional<Kartta> k = peli_->Ruutu())
                std::printf("  the screen last: %s\n", Kuvaus(*k).c_str());
            std::printf("  the game: %s\n", peli_->Loppu().c_str());
        }
        std::printf("  the last %zu actions:\n", viimeiset_.size());
        for (const Teko& t : viimeiset_)
            std::printf("    #%ld [%s] %s\n", t.tapahtuma, t.edessä.c_str(), t.kuvaus.c_str());
        if (peli_)
            std::printf("  the end of the game's log:\n%s\n", peli_->LokinLoppu(60).c_str());
    }

    XNäyttö& x_;
    Asetukset a_;
    std::unique_ptr<Peliprosessi> peli_;
    long tapahtuma_ = 0;
    int pelejä_ = 0;
    int kieltoja_ = 0;
    std::deque<Teko> viimeiset_;
    std::map<std::string, int> edessä_;
    std::string alkupäivä_, päivä_, päivät_;
    Kartta ruutu_;
    long long sarja_ = 0;
    std::uint64_t kuva_ = 0;
    Kello::time_point viimeisinKuva_, viimeisinKartta_, seuraavaTarkistus_;
};

std::optional<Asetukset> Lue(int argc, char** argv)
{
    Asetukset a;
    a.siemen = std::random_device{}() % 1000000;
    for (int i = 1; i < argc; ++i) {
        const std::string_view nimi = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string arvo = argv[++i];
        try {
            if (nimi == "--seed")
                a.siemen = std::stoull(arvo);
            else if (nimi == "--events")
                a.tapahtumia = std::stol(arvo);
            else if (nimi == "--start" && (arvo == "rich" || arvo == "new"))
                a.rikas = arvo == "rich";
            else
                return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // A slower or a longer run for everyone, without touching the tests' lines.
    if (const char* kerroin = std::getenv("TORPI_SOAK_KERROIN")) {
        const double k = std::strtod(kerroin, nullptr);
        if (k > 0)
            a.tapahtumia = static_cast<long>(static_cast<double>(a.tapahtumia) * k);
    }
    return a;
}

} // namespace
} // namespace torpi::testi

int main(int argc, char** argv)
{
    using namespace torpi::testi;
    const std::optional<Asetukset> a = Lue(argc, argv);
    if (!a) {
        std::fprintf(stderr, "usage: torpi_soak [--seed S] [--events N] [--start rich|new]\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        XNäyttö x;
        return Liotus(x, *a).Aja();
    } catch (const XvfbPuuttuu& e) {
        std::printf("torpi_soak: skipped: %s\n", e.what());
        return Ohitettu;
    } catch (const std::exception& e) {
        std::printf("torpi_soak: %s\n", e.what());
        return 1;
    }
}
