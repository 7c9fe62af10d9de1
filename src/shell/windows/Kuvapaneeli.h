#pragma once
// A panel of a window: a raised frame with its background picture drawn from the top left
// corner, over which its controls sit.
#include <QPixmap>
#include <QWidget>

namespace torpi {

class Kuvapaneeli : public QWidget {
    Q_OBJECT
public:
    explicit Kuvapaneeli(QWidget* parent);
    // `venytä`: the picture fills the panel; else it stands from the top left corner.
    void AsetaKuva(const QPixmap& kuva, bool venytä = false);
    const QPixmap& Kuva() const { return kuva_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap kuva_;
    bool venytä_ = false;
};

} // namespace torpi
