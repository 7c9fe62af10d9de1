// The saved-game reader: the check first, then every item into a copy of the state, which
// replaces the running state only when every line was good and the controls' reactions ran.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/Luvut.h"
#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusKorjaus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTiedostot.h"
#include "gamestate/Vikailmoitus.h"

namespace torpi {

namespace {

// A line's text as the notice quotes it.
constexpr std::size_t LainausEnintään = 40; // characters

// Whether a flag's line is a number rather than "True" or "False".
bool OnLukuna(std::string_view rivi)
{
    std::string t;
    for (char c : rivi)
        if (c != ' ' && c != '\t')
            t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t != "true" && t != "false";
}

std::string Lainaus(std::string_view teksti)
{
    std::size_t i = 0;
    for (std::size_t merkkejä = 0; i < teksti.size(); ++i) {
        if ((static_cast<unsigned char>(teksti[i]) & 0xC0) != 0x80 && merkkejä++ == LainausEnintään)
            return std::string(teksti.substr(0, i)) + "...";
    }
    return std::string(teksti);
}

class Lukija {
public:
    explicit Lukija(std::string_view sav) : rivit_(Rivit(sav)) {}

    String Rivi()
    {
        if (seuraava_ >= rivit_.size())
            Heitä(virhe::LoppuKesken);
        return Pura(rivit_[seuraava_++]);
    }
    bool Lopussa() const { return seuraava_ >= rivit_.size(); }

    Integer Kokonaisluku() { return IntegerArvo(LueLuku(Rivi())); }

    void Arvo(const Kohde& k, Paikka p)
    {
        switch (k.muoto) {
        case Muoto::Tavu: *std::get<Byte*>(p) = ByteArvo(LueLuku(Rivi())); break;
        case Muoto::Kokonaisluku: *std::get<Integer*>(p) = Kokonaisluku(); break;
        case Muoto::Pitkä: *std::get<Long*>(p) = LongArvo(LueLuku(Rivi())); break;
        case Muoto::Liukuluku: *std::get<Single*>(p) = SingleArvo(LueLuku(Rivi())); break;
        case Muoto::Totuus: {
            // The writer writes "True" or "False"; a number is a flag only as 0 or -1.
            const String rivi = Rivi();
            const bool arvo = LueTotuus(rivi);
            if (OnLukuna(rivi))
                if (const double x = LueLuku(rivi); x != 0 && x != -1)
                    Heitä(virhe::Ominaisuus);
            *std::get<Boolean*>(p) = arvo;
            break;
        }
        case Muoto::Merkkijono: *std::get<String*>(p) = Rivi(); break;
        case Muoto::Valinta:
        case Muoto::Rulla: {
            // A position the control would refuse.
            const Integer arvo = Kokonaisluku();
            const Integer ylä = k.muoto == Muoto::Valinta ? Integer{1} : k.ylä;
            if (arvo < 0 || arvo > ylä)
                Heitä(virhe::Ominaisuus);
            *std::get<Integer*>(p) = arvo;
            break;
        }
        case Muoto::Lista: {
            const Integer määrä = Kokonaisluku();
            if (määrä < 0)
                Heitä(virhe::Ominaisuus);
            std::vector<String> lista;
            for (Integer i = 0; i < määrä; ++i)
                lista.push_back(Rivi());
            *std::get<std::vector<String>*>(p) = std::move(lista);
            break;
        }
        }
        // A value no play gives would fail on every later day.
        if (!Rajoissa(k, p))
            Heitä(virhe::Ominaisuus);
    }

    void Kohteet(std::span<const Kohde> kohteet, Muuttujat& m, Ikkunatila& ik)
    {
        for (const Kohde& k : kohteet)
            for (int i = 0; i < k.määrä; ++i)
                Yksi(k.määrä > 1 ? std::string(k.nimi) + " (" + std::to_string(i + 1) + "/" +
                                       std::to_string(k.määrä) + ")"
                                 : std::string(k.nimi),
                     [&] {
                         Arvo(k, (k.luku ? k.luku : k.paikka)(m, ik, i));
                         if (!Sopii(k, m, i))
                             Heitä(virhe::Ominaisuus);
                         if (!YhteensäRajoissa(k, m, ik, i + 1)) {
                             yhteensä_ = Yhteissumma{std::string(k.yhteensäMitä), k.yhteensä};
                             Heitä(virhe::Ominaisuus);
                         }
                     });
    }

    // The appended block, when the file has one; without it the fields keep the values the
    // reading started from. An older version holds fewer values, a later one more.
    void Lisäosa(Muuttujat& m, Ikkunatila& ik)
    {
        if (Lopussa())
            return;
        Integer versio = 0;
        Integer rivejä = 0;
        Yksi("lisäosan versio", [&] {
            versio = Kokonaisluku();
            if (versio < 1)
                Heitä(virhe::Ominaisuus);
        });
        const auto kohteet = Lisäkohteet(std::min(versio, LisäosanVersio));
        const int tunnetut = RivienMäärä(kohteet);
        Yksi("lisäosan rivimäärä", [&] {
            rivejä = Kokonaisluku();
            if (rivejä < tunnetut || (versio <= LisäosanVersio && rivejä != tunnetut))
                Heitä(virhe::Ominaisuus);
        });
        Kohteet(kohteet, m, ik);
        for (int i = tunnetut; i < rivejä; ++i)
            Yksi("myöhemmän version arvo", [&] { Rivi(); });
        Yksi("ei mitään (tilanne on jo lopussa)", [&] {
            if (!Lopussa()) {
                ++seuraava_;
                Heitä(virhe::Ominaisuus);
            }
        });
    }

private:
    // One item: its error names the line, the item and the line's text.
    template <class F>
    void Yksi(const std::string& kohde, F&& lue)
    {
        const std::size_t alku = seuraava_;
        try {
            lue();
        } catch (const Tallennevirhe&) {
            throw;
        } catch (const Virhe& v) {
            if (v.Numero() == virhe::LoppuKesken)
                throw Tallennevirhe(v, static_cast<int>(rivit_.size()) + 1, kohde, std::nullopt);
            // The line that failed: the last one read for the item (a list reads several).
            const std::size_t rivi = std::max(seuraava_, alku + 1);
            std::optional<std::string> teksti;
            try {
                teksti = Lainaus(Pura(rivit_[rivi - 1]));
            } catch (const Virhe&) {
                // a byte no saved text holds: the line cannot be quoted
            }
            throw Tallennevirhe(v, static_cast<int>(rivi), kohde, std::move(teksti),
                                std::exchange(yhteensä_, std::nullopt));
        }
    }

    std::vector<std::string_view> rivit_;
    std::size_t seuraava_ = 0;
    // The total the item being read passed, for its error.
    std::optional<Yhteissumma> yhteensä_;
};

} // namespace

Tallennevirhe::Tallennevirhe(const Virhe& syy, int rivi, std::string kohde, std::optional<std::string> teksti,
                             std::optional<Yhteissumma> yhteensä)
    : Virhe(syy), rivi_(rivi), kohde_(std::move(kohde)), teksti_(std::move(teksti)), yhteensä_(std::move(yhteensä))
{
}

void TyhjennäKylvö(Muuttujat& m)
{
    m.KasviSato = {};
    m.KasviAla = {};
    m.KasviKurssi = {};
    m.KylvettyAla = 0;
    m.KylvönVaihe = 0;
    m.KylvönHoito = 0;
    m.KylvämisenKulut = 0;
}

void LueTallenne(std::string_view sav, Muuttujat& m, Ikkunatila& ik)
{
    Lukija lukija(sav);
    // A game saved without a sowing has none, whatever the running game sows.
    TyhjennäKylvö(m);
    lukija.Kohteet(Kohteet(), m, ik);
    lukija.Lisäosa(m, ik);
}

} // namespace torpi
