// The money sign on the screen, and the error dialog as the platform's box.
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

#include "shell/Rahakyltti.h"
#include "shell/windows/Kuori.h"
#include "shell/windows/Message.h"

namespace torpi::testi {
namespace {

using Kyltti = Kuori;

// With Raha at 1234567 the sign reads "1,23 Miljoonaa", and its right edge sits on the backdrop's
// last column (Pohja::Leveys - 1) at y 0, in the top right corner.
TEST_F(Kyltti, PäivitysNäyttääSummanOikeassaYläkulmassa)
{
    // Torpi is shown and activated before the sign exists, so the activation check below shows
    // that updating the sign leaves it on Torpi.
    Sijainen& torpi = Ikkuna("Torpi");
    peli->m.Raha = 1234567;
    PäivitäRahakyltti(*peli);
    ASSERT_TRUE(Näkyy("RahaKyltti"));
    PeliIkkuna& kyltti = *pohja.Etsi("RahaKyltti");
    EXPECT_EQ(Osa<QLabel>("RahaKyltti", "Rahatilaz")->text(), "1,23 Miljoonaa");
    EXPECT_EQ(Osa<QLabel>("RahaKyltti", "Label1")->text(), "Käteinen :");
    EXPECT_EQ(kyltti.geometry().right(), Pohja::Leveys - 1);
    EXPECT_EQ(kyltti.y(), 0);
    // It stands above the window in use but never takes the activation from it.
    EXPECT_EQ(pohja.Aktiivinen(), &torpi);
    torpi.show();
    // Among the backdrop's children the later one stacks higher, so the sign still stands above
    // Torpi after Torpi is shown again.
    EXPECT_GT(pohja.children().indexOf(&kyltti), pohja.children().indexOf(&torpi));

    // The readout's copy writes the text without showing the sign.
    kyltti.hide();
    // The sign was hidden just before, so the last check shows that this call with false only
    // rewrites the label and leaves the sign hidden.
    ui.Rahakyltti("15234", false);
    EXPECT_EQ(Osa<QLabel>("RahaKyltti", "Rahatilaz")->text(), "15234");
    EXPECT_FALSE(Näkyy("RahaKyltti"));
}

// The step's body runs inside Viesti's wait, so it reads the sign's state while the box is still
// up; after Viesti returns, the sign must be enabled again.
TEST_F(Kyltti, ViestinAikanaKylttiOnEstetty)
{
    PäivitäRahakyltti(*peli);
    bool estetty = false;
    auto askel = Kun([&] { return Näkyy("Message"); },
                     [&] {
                         estetty = !pohja.Etsi("RahaKyltti")->isEnabled();
                         Napsauta("Message", "sulje");
                     });
    ui.Viesti("Ei rahaa.", 0);
    EXPECT_TRUE(estetty);
    EXPECT_TRUE(pohja.Etsi("RahaKyltti")->isEnabled());
}

using Vikadialogi = Kuori;

// Calls the base IkkunaPelaaja::VikaKysymys directly, past TestiPelaaja's scripted override, so
// the platform's own QMessageBox appears.
TEST_F(Vikadialogi, KriittinenKylläEiLaatikko)
{
    QString otsikko, teksti;
    QMessageBox::Icon kuvake = QMessageBox::NoIcon;
    QStringList napit;
    // The body reads the title, text, icon and captions before pressing Yes, because the box is
    // gone once it closes.
    auto askel = Kun([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                     [&] {
                         auto* laatikko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         otsikko = laatikko->windowTitle();
                         teksti = laatikko->text();
                         kuvake = laatikko->icon();
                         for (QAbstractButton* b : laatikko->buttons())
                             napit << b->text();
                         QTest::mouseClick(laatikko->button(QMessageBox::Yes), Qt::LeftButton);
                     });
    EXPECT_TRUE(ui.IkkunaPelaaja::VikaKysymys("Jossain kohtaa pelissä esiintyi vika"));
    EXPECT_EQ(otsikko, "VikaTila");
    EXPECT_EQ(teksti, "Jossain kohtaa pelissä esiintyi vika");
    EXPECT_EQ(kuvake, QMessageBox::Critical);
    // The order of buttons() is not relied on, so the captions are sorted before comparing.
    napit.sort();
    EXPECT_EQ(napit, (QStringList{"Ei", "Kyllä"}));
}

} // namespace
} // namespace torpi::testi
