/*
 * Runs inside the game. A Raportoija attached to the application writes a tab-separated map of the
 * screen every 150 ms to the path given to AloitaRaportointi. The map holds a serial number, the
 * native window and the backdrop's screen rectangle, the window in front, the shown game windows,
 * the date and the focus. It also lists each visible, enabled, uncovered control with its X screen
 * rectangle, plus list rows and a message text. The controls come from the platform's modal box
 * when one is up, and from the backdrop's active game window otherwise. Each map is written to a
 * side file and renamed over the old one.
 */
#include "soak/Raportoija.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "gamestate/Peli.h"
#include "shell/windows/Kuvalaatikko.h"
#include "shell/windows/PeliIkkuna.h"
#include "shell/windows/Pohja.h"

namespace torpi::testi {
namespace {

// Milliseconds between two maps.
constexpr int Väli = 150;

// Backslash, tab and newline are escaped and CR is dropped, so a text stays one field on one line;
// "a<TAB>b" becomes "a\tb".
std::string Suojattu(const QString& teksti)
{
    std::string ulos;
    for (const char c : teksti.toStdString()) {
        switch (c) {
        case '\\': ulos += "\\\\"; break;
        case '\t': ulos += "\\t"; break;
        case '\n': ulos += "\\n"; break;
        case '\r': break;
        default: ulos += c;
        }
    }
    return ulos;
}

std::string Nimi(const QObject* o)
{
    if (!o)
        return "-";
    const QString nimi = o->objectName();
    // An unnamed object goes by its class name.
    return Suojattu(nimi.isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : nimi);
}

// Check boxes and radio buttons are also QAbstractButton, so they are tested first. A widget of no
// listed kind gives nullptr and is left off the map.
const char* Laji(const QWidget* w)
{
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return "valinta";
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w))
        return "nappi";
    if (qobject_cast<const QAbstractItemView*>(w))
        return "lista";
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return "teksti";
    if (qobject_cast<const QAbstractSlider*>(w))
        return "liuku";
    if (qobject_cast<const Kuvalaatikko*>(w))
        return "kuva";
    return nullptr;
}

class Raportoija : public QObject {
public:
    // With the application as parent, Qt deletes the reporter with the application. The backdrop
    // is held by a QPointer so its deletion is noticed.
    Raportoija(Pohja& pohja, std::string polku)
        : QObject(QCoreApplication::instance()), pohja_(&pohja), polku_(std::move(polku))
    {
        // On the application, not the backdrop: no game window or its parent gains a child.
        auto* ajastin = new QTimer(this);
        connect(ajastin, &QTimer::timeout, this, [this] { Kirjoita(); });
        ajastin->start(Väli);
    }

private:
    // Where a point of `w` lies on the X screen, also while the backdrop is shown full-screen
    // through a scaled view.
    QPoint Ruudulle(const QWidget* w, QPoint kohta) const
    {
        // Widgets outside the backdrop map straight to global coordinates.
        if (w != pohja_ && !pohja_->isAncestorOf(w))
            return w->mapToGlobal(kohta);
        const QPoint pohjalla = w->mapTo(pohja_.data(), kohta);
        // With the backdrop in a scene, the point goes backdrop → scene → the first view → global;
        // with no view, a plain mapping is used.
        if (const QGraphicsProxyWidget* välittäjä = pohja_->graphicsProxyWidget())
            if (const QGraphicsScene* näyttämö = välittäjä->scene(); näyttämö && !näyttämö->views().isEmpty()) {
                const QGraphicsView* näkymä = näyttämö->views().constFirst();
                const QPointF paikka = välittäjä->mapToScene(QPointF(pohjalla));
                return näkymä->viewport()->mapToGlobal(näkymä->mapFromScene(paikka));
            }
        return pohja_->mapToGlobal(pohjalla);
    }

    void Alue(std::ostringstream& ulos, const QWidget* w, const QRect& r) const
    {
        const QPoint a = Ruudulle(w, r.topLeft());
        // Adding 1 to the bottom-right corner turns it into an extent. A 100×20 rectangle at 0,0
        // has its corner at (99,19) → (100,20), which gives a width of 100 and a height of 20 at
        // scale 1.
        const QPoint b = Ruudulle(w, r.bottomRight() + QPoint(1, 1));
        ulos << '\t' << a.x() << '\t' << a.y() << '\t' << b.x() - a.x() << '\t' << b.y() - a.y();
    }

    // Whether a click at the middle of `r` in `w` lands on `w` or a part of it, not on what covers it.
    static bool Osuu(const QWidget* w, const QRect& r)
    {
        const QWidget* ylin = w->window();
        // childAt finds the topmost widget at the centre. If another widget covers that point, the
        // control is left out.
        const QWidget* osuma = ylin->childAt(w->mapTo(ylin, r.center()));
        return osuma && (osuma == w || w->isAncestorOf(osuma));
    }

    void Ohjaimet(std::ostringstream& ulos, const QWidget* lähde) const
    {
        for (const QWidget* w : lähde->findChildren<QWidget*>()) {
            const char* laji = Laji(w);
            // Unclassified, hidden, disabled or covered widgets are skipped.
            if (!laji || !w->isVisible() || !w->isEnabled() || !Osuu(w, w->rect()))
                continue;
            ulos << "ohjain\t" << Nimi(w) << '\t' << laji;
            Alue(ulos, w, w->rect());
            ulos << '\n';
            const auto* lista = qobject_cast<const QListWidget*>(w);
            if (!lista)
                continue;
            const QWidget* näkyvä = lista->viewport();
            for (int i = 0; i < lista->count(); ++i) {
                // Clipping to the viewport empties the rows scrolled out of sight, and a partly
                // shown row keeps only its visible part.
                const QRect r = lista->visualItemRect(lista->item(i)).intersected(näkyvä->rect());
                if (r.isEmpty() || !Osuu(näkyvä, r))
                    continue;
                // A row keeps its index in the list, whether or not rows above it are shown.
                ulos << "rivi\t" << Nimi(w) << '\t' << i;
                Alue(ulos, näkyvä, r);
                ulos << '\t' << Suojattu(lista->item(i)->text()) << '\n';
            }
        }
    }

    void Kirjoita()
    {
        // The QPointer is null once the backdrop is gone; the timer keeps firing but writes
        // nothing.
        if (!pohja_)
            return;
        std::ostringstream ulos;
        // The serial rises with each map, so a reader can tell a new map from an old one.
        ulos << "kartta\t" << ++sarja_ << '\n';
        // Without a proxy the backdrop is the top window; with one it is the first view's window.
        // A proxy with no view leaves it null and writes no "ruutu" line.
        const QWidget* ylin = pohja_->graphicsProxyWidget() ? nullptr : pohja_.data();
        if (const QGraphicsProxyWidget* välittäjä = pohja_->graphicsProxyWidget())
            if (välittäjä->scene() && !välittäjä->scene()->views().isEmpty())
                ylin = välittäjä->scene()->views().constFirst()->window();
        // The native window only once it exists: asking for it earlier would make it.
        if (ylin && ylin->windowHandle()) {
            ulos << "ruutu\t" << ylin->windowHandle()->winId();
            Alue(ulos, pohja_, pohja_->rect());
            ulos << '\n';
        }

        // A box of the platform takes all input while it is up.
        const QWidget* laatikko = QApplication::activeModalWidget();
        // A modal widget that is the backdrop, or holds it, is not treated as a box in front.
        if (laatikko == pohja_ || (laatikko && laatikko->isAncestorOf(pohja_)))
            laatikko = nullptr;
        const PeliIkkuna* edessä = pohja_->Aktiivinen();
        if (laatikko)
            ulos << "edessä\tlaatikko:" << laatikko->metaObject()->className() << '\t' << laatikko->isEnabled()
                 << '\n';
        else
            ulos << "edessä\t" << Nimi(edessä) << '\t' << (edessä && edessä->isEnabled()) << '\n';

        ulos << "ikkunat\t";
        const char* erotin = "";
        // Only the backdrop's direct children that are game windows and not hidden are listed,
        // joined by commas.
        for (const QObject* o : pohja_->children())
            if (const auto* ikkuna = qobject_cast<const PeliIkkuna*>(o); ikkuna && !ikkuna->isHidden()) {
                ulos << erotin << Nimi(ikkuna);
                erotin = ",";
            }
        ulos << '\n';
        const Muuttujat& m = pohja_->peli().m;
        ulos << "päivä\t" << int{m.Päivä} << '.' << int{m.Kuukausi} << '.' << m.Vuosi << '\n';
        // The application's focus widget comes first; with none, the backdrop's own focus widget
        // is used.
        ulos << "fokus\t" << Nimi(QApplication::focusWidget() ? QApplication::focusWidget() : pohja_->focusWidget())
             << '\n';

        if (laatikko) {
            Ohjaimet(ulos, laatikko);
            if (const auto* kysymys = qobject_cast<const QMessageBox*>(laatikko))
                ulos << "viesti\t" << Suojattu(kysymys->text()) << '\n';
        } else if (edessä && edessä->isVisible()) {
            Ohjaimet(ulos, edessä);
            // A Message window gives only its first non-empty label as the message.
            if (edessä->objectName() == QLatin1String("Message"))
                for (const QLabel* teksti : edessä->findChildren<QLabel*>())
                    if (!teksti->text().isEmpty()) {
                        ulos << "viesti\t" << Suojattu(teksti->text()) << '\n';
                        break;
                    }
        }

        // The rename replaces the old map in one step on POSIX, so a reader never finds half a
        // map.
        const std::string väliaikainen = polku_ + ".uusi";
        {
            std::ofstream tiedosto(väliaikainen, std::ios::binary | std::ios::trunc);
            tiedosto << ulos.str();
            // After a failed write the old map stays and the side file is not renamed.
            if (!tiedosto)
                return;
        }
        std::rename(väliaikainen.c_str(), polku_.c_str());
    }

    QPointer<Pohja> pohja_;
    std::string polku_;
    long long sarja_ = 0;
};

} // namespace

void AloitaRaportointi(Pohja& pohja, const std::string& polku)
{
    // No pointer is kept: the application owns the reporter as its parent.
    new Raportoija(pohja, polku);
}

} // namespace torpi::testi
