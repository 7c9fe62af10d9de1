#pragma once
// A picture box of a game window: grey until it gets a picture, which it draws at its own
// size from the top left corner, cut where the box ends.
#include <QPixmap>
#include <QWidget>

namespace torpi {

class Kuvapaneeli : public QWidget {
public:
    explicit Kuvapaneeli(QWidget* parent);

    void AsetaKuva(const QPixmap& kuva);
    const QPixmap& Kuva() const { return kuva_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap kuva_;
};

} // namespace torpi
