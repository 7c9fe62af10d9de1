#pragma once
// One gauge of the main window: a frame (`mit1` … `mit4`) with its bar (`Mittari1` …) that
// grows up from the frame's bottom edge. The bar stays inside the frame, so an overfull
// gauge simply reads full.
#include <QPixmap>
#include <QWidget>

#include "core/Tyypit.h"

namespace torpi {

class Mittarikehys : public QWidget {
public:
    Mittarikehys(const QPixmap& kehys, QColor väri, QWidget* parent);

    // The bar's share in percent, as the rules give it.
    void AsetaProsentti(Long prosentti);
    Long Prosentti() const { return prosentti_; }
    QWidget* Palkki() const { return palkki_; }
    // The inner height S the bar is measured against.
    int Sisäkorkeus() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QRect Sisus() const;
    void Sovita();

    QPixmap kehys_;
    QWidget* palkki_;
    Long prosentti_ = 0;
};

} // namespace torpi
