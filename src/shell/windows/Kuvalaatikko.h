#pragma once
// A picture box: a colour and a picture (stretched, or in its own size centred), an optional
// single-line border (the hover or selection mark) and lines of its own drawn on top. It keeps
// its colours while its window is disabled under the message box, and tells when it is
// clicked or the pointer moves over it.
#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QPainter;

namespace torpi {

class Kuvalaatikko : public QWidget {
    Q_OBJECT
public:
    explicit Kuvalaatikko(QWidget* parent) : Kuvalaatikko(true, parent) {}
    // `venytetty`: the picture fills the control; else it stands in its own size, centred.
    Kuvalaatikko(bool venytetty, QWidget* parent);

    void AsetaKuva(const QPixmap& kuva);
    const QPixmap& Kuva() const { return kuva_; }
    void AsetaTausta(const QColor& väri);
    // Border style 0 or 1.
    void AsetaKehys(bool kehys);
    bool Kehys() const { return kehys_; }
    // Drawn over the picture.
    void AsetaPiirros(std::function<void(QPainter&)> piirros) { piirros_ = std::move(piirros); }

signals:
    void Napsautettu();
    void HiiriPaalla();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    bool venytetty_;
    bool kehys_ = false;
    QPixmap kuva_;
    QColor tausta_;
    std::function<void(QPainter&)> piirros_;
};

} // namespace torpi
