/*
 * Animates game windows shrinking and growing, and puts those animations in order for the moves
 * between the main window and the other windows. `Kutista` and `Kasvata` change a window's height
 * and top in steps that depend on the speed setting. Each step is guarded so that a failure skips
 * only that step, and a pause function that can be replaced runs between steps.
 * `AvaaPääikkunasta`, `PalaaPääikkunaan` and `VaihdaIkkunaa` run fixed sequences of animations,
 * show/hide calls and the windows' hooks, and mark both windows as in use while they run. The
 * first two run each step under `VartioituAjo` and stop at the first step that fails.
 */
#include "shell/windows/SiirtymaIkkuna.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <exception>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "shell/windows/Kuvaruutu.h"
#include "platform/Aineistot.h"
#include "gamestate/Peli.h"
#include "shell/windows/Odottaminen.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/Kokoonpano.h"
#include "shell/windows/Pohja.h"

namespace torpi {

namespace {

SiirtymänTauottaja& Tauottaja()
{
    // The pause function is a function-local static, made with the default that calls `Tauota` on
    // first use; `AsetaSiirtymänTauottaja` replaces it.
    static SiirtymänTauottaja t = [](const Tauko& tauko) { Tauota(tauko); };
    return t;
}

// A step of the animation loop or of its restore: a failure skips it and the next one runs.
template <class F>
void Ohita(F&& askel)
{
    try {
        // Only exceptions derived from `std::exception` are swallowed; any other exception still
        // leaves the loop.
        askel();
    } catch (const std::exception&) {
    }
}

// The speed as the steps use it. A speed outside 0 to 100 acts as the nearest end, so the
// steps always move the right way and no pause goes negative.
Long Nopeus(const Muuttujat& m)
{
    // A speed of 150 acts as 100, and a speed of −5 acts as 0.
    return std::clamp<Long>(m.AnimaatioNopeus, 0, 100);
}

void Pysähdy(const Muuttujat& m, Long s, bool pääikkuna)
{
    const Tauko tauko = SiirtymäTauko(m.KevytOdotus, static_cast<Integer>(s), pääikkuna);
    Tauottaja()(tauko);
}

} // namespace

SiirtymänTauottaja AsetaSiirtymänTauottaja(SiirtymänTauottaja tauottaja)
{
    // The old function is returned so the caller can put it back.
    SiirtymänTauottaja vanha = std::move(Tauottaja());
    Tauottaja() = std::move(tauottaja);
    return vanha;
}

void Kutista(PeliIkkuna& w, bool pääikkuna)
{
    const Muuttujat& m = w.peli().m;
    if (!m.Animaatiot)
        return;
    const Long s = Nopeus(m);
    const Integer h0 = IntegerArvo(w.Korkeus());
    const Integer t0 = IntegerArvo(w.Ylä());
    // The window takes no input while it shrinks.
    w.setEnabled(false);

    // At speed 50 each step takes 100 twips off the height and moves the top down 50, so the
    // window closes toward its middle. The integer halving makes speed 51 move the top down 50 as
    // well.
    const auto askel = static_cast<Single>(s + 50);
    const auto yläaskel = static_cast<Single>(s / 2 + 25);
    bool viimeinen = false;
    do {
        Single ennen = w.Korkeus();
        Ohita([&] { w.AsetaKorkeus(w.Korkeus() - askel); });
        Ohita([&] { w.AsetaYlä(w.Ylä() + yläaskel); });
        // A height that cannot be read, or that no longer moves, ends the loop too.
        viimeinen = true;
        Ohita([&] { viimeinen = w.Korkeus() < askel || w.Korkeus() == ennen; });
        Ohita([&] { Pysähdy(m, s, pääikkuna); });
    } while (!viimeinen);

    // The main window is left shrunk and disabled.
    if (pääikkuna)
        return; // `PiilotaIkkuna` restores the main window
    // Any other window gets its height, top and enabled state back, so it is whole again the next
    // time it is shown.
    Ohita([&] { w.AsetaKorkeus(h0); });
    Ohita([&] { w.AsetaYlä(t0); });
    Ohita([&] { w.setEnabled(true); });
}

void Kasvata(PeliIkkuna& w, bool tarkkaYläreuna)
{
    const Muuttujat& m = w.peli().m;
    if (!m.Animaatiot)
        return;
    const Long s = Nopeus(m);
    const Integer h0 = IntegerArvo(w.Korkeus());
    const Integer t0 = IntegerArvo(w.Ylä());
    // The top starts at half the window's full height, and the window grows from height 0.
    w.AsetaYlä(static_cast<Single>(IntegerArvo(w.Korkeus()) / 2));
    w.AsetaKorkeus(0);
    w.show();
    w.setEnabled(false);

    const auto askel = static_cast<Single>(s + 50);
    // With `tarkkaYläreuna` the half step keeps its fraction: speed 51 moves the top 50.5 per step
    // instead of 50.
    const auto yläaskel =
        static_cast<Single>(tarkkaYläreuna ? static_cast<double>(s) / 2 + 25 : static_cast<double>(s / 2 + 25));
    bool viimeinen = false;
    do {
        Single ennen = w.Korkeus();
        Ohita([&] { w.AsetaKorkeus(w.Korkeus() + askel); });
        Ohita([&] { w.AsetaYlä(w.Ylä() - yläaskel); });
        viimeinen = true;
        Ohita([&] { viimeinen = w.Korkeus() > h0 || w.Korkeus() == ennen; });
        Ohita([&] { Pysähdy(m, s, false); });
    } while (!viimeinen);

    // The loop can overshoot the full height by up to one step, so the height and top are set back
    // exactly to their saved values.
    Ohita([&] { w.AsetaKorkeus(h0); });
    Ohita([&] { w.AsetaYlä(t0); });
    Ohita([&] { w.setEnabled(true); });
}

void SiirtymaIkkuna::KuvanPienennys()
{
    Kutista(*this, false);
}

void SiirtymaIkkuna::KuvanSuurennus()
{
    Kasvata(*this, TarkkaYläreuna());
}

void SiirtymaIkkuna::Paneelitausta(Kuvaruutu* paneeli)
{
    QPixmap kuva;
    // One background is picked at random from the `Valotaustoja` available ones.
    LataaKuva(kuva, aineistot::Valotausta(Arvo1(peli().rnd, aineistot::Valotaustoja)));
    paneeli->AsetaKuva(kuva);
}

void SiirtymaIkkuna::KuvaKerran(Kuvaruutu* paneeli, const std::string& polku)
{
    // A panel that already has a picture keeps it, so the file is loaded only once.
    if (!paneeli->Kuva().isNull())
        return;
    QPixmap kuva;
    LataaKuva(kuva, polku);
    paneeli->AsetaKuva(kuva);
}

void SiirtymaIkkuna::Otsikkokuva(std::initializer_list<Kuvaruutu*> kuvat)
{
    QPixmap kuva;
    // One of three title pictures is picked at random and given to every panel in the list.
    LataaKuva(kuva, aineistot::Otsikko(Arvo1(peli().rnd, 3)));
    for (Kuvaruutu* k : kuvat)
        k->AsetaKuva(kuva);
}

void SiirtymaIkkuna::Väliin(QLabel* kehys, QLabel* arvo)
{
    const QString teksti = kehys->text();
    // The value label is laid over the first run of two or more spaces in the frame's text. In
    // "Hinta    mk" it covers the four spaces and starts at the width of "Hinta".
    const int alku = static_cast<int>(teksti.indexOf(QStringLiteral("  ")));
    // A text with no double space leaves both labels as they are.
    if (alku < 0)
        return;
    int loppu = alku;
    while (loppu < teksti.size() && teksti[loppu] == QLatin1Char(' '))
        ++loppu;
    const QFontMetrics mitat(kehys->font());
    const int x = kehys->x() + mitat.horizontalAdvance(teksti.left(alku));
    // The frame is widened to fit its whole text plus 4 px, and never made narrower.
    kehys->resize(std::max(kehys->width(), mitat.horizontalAdvance(teksti) + 4), kehys->height());
    arvo->setGeometry(x, kehys->y(), mitat.horizontalAdvance(teksti.mid(alku, loppu - alku)), kehys->height());
    arvo->setFont(kehys->font());
    arvo->setAlignment(Qt::AlignCenter);
    // Raised so it is drawn above the frame label it overlaps.
    arvo->raise();
}

void SiirtymaIkkuna::Näppäin(QKeyEvent& e)
{
    // Esc runs the whole return sequence, with its sound and animations.
    if (e.key() == Qt::Key_Escape)
        PalaaPääikkunaan(*this);
}

void AvaaPääikkunasta(Paaikkuna& pää, SiirtymaIkkuna& ikkuna, const std::string& paikka,
                      const std::function<void()>& oma)
{
    Peli& p = ikkuna.peli();
    // Neither window takes the player's input until the opening is over.
    const PeliIkkuna::Käytössä lähtevä(&pää), tuleva(&ikkuna);
    {
        VartioituAjo ajo(p, paikka);
        // The main window shrinks before the new window grows, and it hides only after that
        // growth. The new window is shown again after the main window hides.
        const Askel askeleet[] = {
            [&] { p.ui.Ääni("klik"); },
            [&] { ikkuna.EnnenAvausta(); },
            [&] {
                if (oma)
                    oma();
            },
            [&] { pää.KuvanPienennys(); },
            [&] { ikkuna.KuvanSuurennus(); },
            [&] { ikkuna.KasvunJälkeen(); },
            [&] { pää.PiilotaIkkuna(); },
            [&] { ikkuna.show(); },
            [&] { ikkuna.AvauksenJälkeen(); },
        };
        bool loppuun = true;
        for (const Askel& askel : askeleet)
            if (!(loppuun = ajo.Yritä(askel)))
                break;
        // `Valmis` is called only when every step succeeded.
        if (loppuun)
            ajo.Valmis();
    }
    // An opening left before the window showed would strand the player on a shrunken,
    // disabled main window: give the main window back instead.
    if (ikkuna.isHidden() && (pää.isHidden() || !pää.isEnabled())) {
        // The main window is restored, shown and grown back as on a return.
        pää.PiilotaIkkuna();
        pää.show();
        pää.KuvanSuurennus();
    }
}

void PalaaPääikkunaan(SiirtymaIkkuna& ikkuna)
{
    Peli& p = ikkuna.peli();
    Paaikkuna& pää = ikkuna.pohja().kokoonpano().Pää();
    const PeliIkkuna::Käytössä lähtevä(&ikkuna), tuleva(&pää);
    p.ui.Ääni("klik");
    VartioituAjo ajo(p, ikkuna.objectName().toStdString() + " formi. Palattaessa päävalikkoon.");
    bool jatka = true;
    // `EnnenPaluuta` can stop the return by giving false. A refusal or a failure leaves both
    // windows as they were, with no animation.
    if (!ajo.Yritä([&] { jatka = ikkuna.EnnenPaluuta(); }) || !jatka)
        return;
    // The main window is shown before this window hides, so one of the two is on screen at each
    // step.
    const Askel askeleet[] = {
        [&] { ikkuna.KuvanPienennys(); },
        [&] { pää.show(); },
        [&] { ikkuna.hide(); },
        [&] { pää.KuvanSuurennus(); },
        [&] { ikkuna.PaluunJälkeen(); },
    };
    for (const Askel& askel : askeleet)
        if (!ajo.Yritä(askel))
            return;
    ajo.Valmis();
}

void VaihdaIkkunaa(SiirtymaIkkuna& lähtevä, SiirtymaIkkuna& tuleva)
{
    // Unlike the two sequences above, this switch runs no sound and no guarded steps.
    const PeliIkkuna::Käytössä lähtee(&lähtevä), tulee(&tuleva);
    lähtevä.KuvanPienennys();
    tuleva.show();
    lähtevä.hide();
    tuleva.KuvanSuurennus();
}

} // namespace torpi
