/*
 * Runs a starvation check over the twelve adult classes, the small animals first. Each class draws
 * a value from its own k, lowered by the difficulty and raised by hygiene, and a class with
 * animals loses one when the value is 1 or less. If anything died and cash is above 1000, one more
 * draw can bring a fine. The fine is taken before the event window opens, so a failing picture
 * does not undo it.
 */
#include "gamestate/Tulot.h"
#include "livestock/Nalkakuolemat.h"

#include <string_view>

#include "core/Luvut.h"
#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "gamestate/Vikailmoitus.h"

namespace torpi {

namespace {

// One class in the starvation order, with the headline that is listed when it loses an animal.
struct Nälkä {
    Eläinlaji laji;
    Eläinluokka luokka;
    int arvonta; // k: the smaller, the likelier a death
    std::string_view otsikko;
};

using enum Eläinlaji;
constexpr Eläinluokka N = Eläinluokka::Naaras;
constexpr Eläinluokka U = Eläinluokka::Uros;

// The small animals go first.
constexpr Nälkä Nälkäjärjestys[] = {
    {Siipikarja, N, 4, "Kanojasi kuoli nälkään!"}, {Siipikarja, U, 4, "Kukkojasi kuoli nälkään!"},
    {Lammas, N, 5, "Lampaitasi kuoli nälkään!"},   {Lammas, U, 5, "Pässejäsi kuoli nälkään!"},
    {Sika, N, 5, "Emakoitasi kuoli nälkään!"},     {Sika, U, 5, "Karjujasi kuoli nälkään!"},
    {Kettu, N, 5, "Kettujasi kuoli nälkään!"},     {Kettu, U, 5, "Kettujasi kuoli nälkään!"},
    {Nauta, N, 6, "Lehmiäsi kuoli nälkään!"},      {Nauta, U, 6, "Sonnejasi kuoli nälkään!"},
    {Hevonen, N, 6, "Hevosiasi kuoli nälkään!"},   {Hevonen, U, 6, "Orejasi kuoli nälkään!"},
};

// The picture the event window shows with the fine.
constexpr std::string_view Tuomari = "\\Kuvat\\sattumat\\tuomari.jpg";

} // namespace

void Nälkäkuolemat(Peli& peli)
{
    Muuttujat& m = peli.m;
    bool kuoli = false;
    for (const Nälkä& n : Nälkäjärjestys) {
        // Every class draws, with animals or without.
        const double v =
            PyöristäTasan(Arvo(peli.rnd, n.arvonta) - static_cast<double>(m.Vaikeustaso) + m.Hygienia / 50.0);
        Long& määrä = m.EläinMäärät[n.laji][n.luokka];
        // A class loses at most one animal per call, however low the draw.
        if (v <= 1 && määrä > 0) {
            määrä -= 1;
            peli.ui.ListaLisää(std::string(n.otsikko));
            kuoli = true;
        }
    }

    // The conditions short-circuit, so the draw Arvo(rnd, 5) is made only after a death with cash
    // above 1000. The fine follows only when that draw is 0.
    if (!kuoli || !(m.Raha > 1000) || Arvo(peli.rnd, 5) != 0)
        return;
    // Example: with Raha 5000, viidesosa is 1000, so the fine is 1 + round(Rnd × 1000), between 1
    // and 1001.
    const double viidesosa = PyöristäTasan(m.Raha / 5.0f);
    const double sakko = 1 + PyöristäTasan(peli.rnd.Rnd() * viidesosa);
    MuutaRahaa(m, -sakko);
    peli.ui.ListaLisää("Eläinsuojeluvirasto sakotti " + Teksti(sakko));
    try {
        peli.ui.Tapahtuma(std::string(Tuomari),
                          "Eläinsuojeluviranomaiset tulivat tilallesi ja antoivat eläinten nälkäkuolemista sakkoa "
                          "sinulle :" + Teksti(sakko),
                          false);
    } catch (const Virhe& v) {
        // The fine is taken already: a picture that failed must not cut the visit short.
        IlmoitaJaJatka(peli, v);
    }
    // The knock sounds even when the event picture failed and was reported.
    peli.ui.Ääni("Koputus");
}

} // namespace torpi
