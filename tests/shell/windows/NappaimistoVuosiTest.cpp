// A year played with the keyboard alone: every key goes to whatever has the focus, as the
// player's keyboard sends it, and the game must always have put the focus on the window in
// front.
#include <QApplication>
#include <QTimer>

#include <map>
#include <string>
#include <vector>

#include "game/windows/TorpiKuori.h"

namespace torpi::testi {
namespace {

using NäppäimistöVuosi = TorpiKuori;

TEST_F(NäppäimistöVuosi, VuosiPelkälläNäppäimistöllä)
{
    UusiPeli();
    int päiviäKesken = 0; // day steps still running (a box or an event waits inside them)
    bool tulossa = false;  // a key is on its way
    std::vector<std::string> ongelmat;
    std::map<std::string, int> ikkunat;
    int kysymyksiä = 0;
    // Keys that reach the right window but close nothing would press on until the ceiling:
    // no day takes this many.
    constexpr int PainalluksiaPäivässä = 40;
    std::string painettuPäivänä; // the date the presses are counted on
    int painalluksia = 0;
    bool jumissa = false;

    // From a timer of its own, so that the day step's waits inside the press let the next
    // key come.
    const auto paina = [&](Qt::Key näppäin, bool päivä, const std::string& ikkuna) {
        if (Päivämäärä() != painettuPäivänä) {
            painettuPäivänä = Päivämäärä();
            painalluksia = 0;
        }
        if (++painalluksia > PainalluksiaPäivässä) {
            jumissa = true;
            ongelmat.push_back(std::to_string(PainalluksiaPäivässä) + " presses on " + painettuPäivänä +
                               " closed nothing; in front: " + ikkuna);
            return;
        }
        tulossa = true;
        QTimer::singleShot(0, &pohja, [&, näppäin, päivä] {
            tulossa = false;
            päiviäKesken += päivä;
            if (QWidget* fokus = QApplication::focusWidget())
                QTest::keyClick(fokus, näppäin);
            päiviäKesken -= päivä;
        });
    };
    QTimer vuoro;
    QObject::connect(&vuoro, &QTimer::timeout, &pohja, [&] {
        if (tulossa || jumissa)
            return;
        PeliIkkuna* edessä = pohja.Aktiivinen();
        if (!edessä)
            return;
        QWidget* fokus = QApplication::focusWidget();
        const std::string nimi = edessä->objectName().toStdString();
        if (!fokus || (fokus != edessä && !edessä->isAncestorOf(fokus))) {
            ongelmat.push_back("no focus in front on " + nimi + " at " + Päivämäärä() + ", it is on " +
                               (fokus ? (fokus->parentWidget() ? fokus->parentWidget()->objectName() + "." : QString()) +
                                            fokus->objectName()
                                      : QString("nothing"))
                                   .toStdString());
            return;
        }
        if (nimi == "Torpi") {
            // The next day only once the last one has finished.
            if (päiviäKesken == 0 && edessä->isEnabled())
                paina(Qt::Key_Space, true, nimi);
        } else if (nimi == "Message") {
            const bool kysymys = peli->m.ViestiLaji == 1;
            ++ikkunat[kysymys ? "kysymys" : "ilmoitus"];
            paina(kysymys ? (++kysymyksiä % 2 ? Qt::Key_E : Qt::Key_K) : Qt::Key_Return, false, nimi);
        } else if (nimi == "ikkuna" || nimi == "Raportti") {
            ++ikkunat[nimi];
            paina(ikkunat[nimi] % 2 ? Qt::Key_Space : Qt::Key_Return, false, nimi);
        } else {
            ongelmat.push_back("stuck on " + nimi + " at " + Päivämäärä());
        }
    });
    vuoro.start(1);
    const bool perillä = QTest::qWaitFor(
        [&] { return Päivämäärä() == "1.6.1981" || jumissa || ongelmat.size() > 20; }, 5 * AikarajaMs());
    vuoro.stop();
    EXPECT_TRUE(perillä) << Päivämäärä();
    EXPECT_EQ(Päivämäärä(), "1.6.1981");
    for (const std::string& ongelma : ongelmat)
        ADD_FAILURE() << ongelma;
    // The year met every kind of window the keys must close.
    EXPECT_GE(ikkunat["Raportti"], 12);
    EXPECT_GT(ikkunat["ikkuna"], 0);
}

} // namespace
} // namespace torpi::testi
