#pragma once
// A picture control of the start screen. It keeps its colours while the window is disabled:
// the message box disables the windows under it, and a greyed-out picture would look broken.
#include <QPixmap>
#include <QWidget>

namespace torpi {

class Kuvaruutu : public QWidget {
    Q_OBJECT
public:
    // `venytetty`: the picture fills the control; else it is drawn from the top left corner.
    Kuvaruutu(bool venytetty, QWidget* parent);

    void AsetaKuva(const QPixmap& kuva);
    const QPixmap& Kuva() const { return kuva_; }
    void Tyhjennä() { AsetaKuva(QPixmap()); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool venytetty_;
    QPixmap kuva_;
};

} // namespace torpi
