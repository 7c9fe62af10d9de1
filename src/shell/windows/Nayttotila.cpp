#include "shell/windows/Nayttotila.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace torpi {

namespace {

// The full-screen surface: black around the game's screen, which it keeps scaled to fit.
class Kehys : public QGraphicsView {
public:
    Kehys(QGraphicsScene* scene, QWidget& tausta) : QGraphicsView(scene), tausta_(tausta)
    {
        setObjectName("Kokonäyttö");
        setWindowTitle(tausta.windowTitle());
        setWindowIcon(tausta.windowIcon());
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setBackgroundBrush(Qt::black);
        setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    }

    // The game's screen as large as it fits, centred (fitInView would leave a margin; a
    // popup shown in the scene does not count).
    void Sovita()
    {
        const QRectF ruutu(QPointF(0, 0), QSizeF(tausta_.size()));
        const QSize ala = viewport()->size();
        if (ruutu.isEmpty() || ala.isEmpty())
            return;
        const double mittakaava = std::min(ala.width() / ruutu.width(), ala.height() / ruutu.height());
        setTransform(QTransform::fromScale(mittakaava, mittakaava));
        centerOn(ruutu.center());
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QGraphicsView::resizeEvent(e);
        Sovita();
    }
    void showEvent(QShowEvent* e) override
    {
        QGraphicsView::showEvent(e);
        Sovita();
    }
    // Closing the full-screen surface closes the game's screen, as closing its window would.
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        tausta_.close();
    }

private:
    QWidget& tausta_;
};

// Holds the backdrop in the scene. It takes every press, so the release goes to the control
// that was pressed, as it does on a plain window, also when the control itself ignores the
// press (a label whose click acts on the release).
class Välittäjä : public QGraphicsProxyWidget {
protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override
    {
        QGraphicsProxyWidget::mousePressEvent(e);
        e->accept();
    }
};

QScreen* Näytöllä(const QWidget& w)
{
    QScreen* s = w.screen();
    return s ? s : QGuiApplication::primaryScreen();
}

} // namespace

Kokonäyttö::Kokonäyttö(QWidget& tausta) : tausta_(tausta) {}

Kokonäyttö::~Kokonäyttö()
{
    // The view would delete the backdrop it shows; it is handed back first.
    if (välittäjä_)
        välittäjä_->setWidget(nullptr);
}

Näyttötila Kokonäyttö::Nykyinen()
{
    const QScreen* s = Näytöllä(tausta_);
    if (!s)
        return {};
    const QSize koko = s->size() * s->devicePixelRatio();
    return {koko.width(), koko.height(), s->depth(), static_cast<Long>(std::lround(s->refreshRate()))};
}

Vaihto Kokonäyttö::Vaihda(const Näyttötila& /*tila*/)
{
    if (näkymä_)
        return Vaihto::Onnistui;
    QScreen* s = Näytöllä(tausta_);
    if (!s)
        return Vaihto::Ei;

    paikka_ = tausta_.pos();
    auto* scene = new QGraphicsScene();
    näkymä_ = std::make_unique<Kehys>(scene, tausta_);
    scene->setParent(näkymä_.get());
    välittäjä_ = new Välittäjä();
    välittäjä_->setWidget(&tausta_);
    scene->addItem(välittäjä_);
    näkymä_->setScreen(s);
    // The whole screen also where no window manager acts on the full-screen request.
    näkymä_->setGeometry(s->geometry());
    näkymä_->showFullScreen();
    näkymä_->activateWindow();
    tausta_.setFocus();
    return Vaihto::Onnistui;
}

void Kokonäyttö::Palauta(const Näyttötila& /*tila*/)
{
    if (!näkymä_)
        return;
    if (välittäjä_)
        välittäjä_->setWidget(nullptr);
    näkymä_.reset();
    // The backdrop is a window of its own again, where it was.
    tausta_.hide();
    tausta_.move(paikka_);
    tausta_.show();
    tausta_.activateWindow();
}

} // namespace torpi
