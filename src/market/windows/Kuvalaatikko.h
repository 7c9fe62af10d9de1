#pragma once
// A picture control of the products window: a colour and a picture stretched over it, an
// optional single-line border (the hover mark), and lines of its own drawn on top. It keeps
// its colours while the window is disabled under the message box.
#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QPainter;

namespace torpi {

class Kuvalaatikko : public QWidget {
    Q_OBJECT
public:
    explicit Kuvalaatikko(QWidget* parent);

    void AsetaKuva(const QPixmap& kuva);
    const QPixmap& Kuva() const { return kuva_; }
    void AsetaTausta(const QColor& väri);
    // Border style 0 or 1.
    void AsetaKehys(bool kehys);
    bool Kehys() const { return kehys_; }
    // Drawn over the picture (the detail panel's rules).
    void AsetaPiirros(std::function<void(QPainter&)> piirros) { piirros_ = std::move(piirros); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap kuva_;
    QColor tausta_;
    bool kehys_ = false;
    std::function<void(QPainter&)> piirros_;
};

} // namespace torpi
