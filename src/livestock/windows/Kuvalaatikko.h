#pragma once
// A picture the player clicks: the land and crop pictures. It keeps its colours while the
// window is disabled, draws a single border while marked, and tells its window when the
// pointer moves over it.
#include <QPixmap>
#include <QWidget>

namespace torpi {

class Kuvalaatikko : public QWidget {
    Q_OBJECT
public:
    // `venytetty`: the picture fills the control; else it stands in its own size, centred.
    Kuvalaatikko(bool venytetty, QWidget* parent);

    void AsetaKuva(const QPixmap& kuva);
    const QPixmap& Kuva() const { return kuva_; }
    void AsetaReunus(bool reunus);
    bool Reunus() const { return reunus_; }

signals:
    void Napsautettu();
    void HiiriPaalla();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    bool venytetty_;
    bool reunus_ = false;
    QPixmap kuva_;
};

} // namespace torpi
