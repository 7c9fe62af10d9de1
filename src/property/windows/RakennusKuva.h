#pragma once
// A building's picture box: the picture at its own size, a raised frame under the pointer,
// and the days label over it (days left of an order, or "Lukittu"). It keeps its colours
// while the window is disabled under a message box.
#include <QPixmap>
#include <QWidget>

namespace torpi {

class RakennusKuva : public QWidget {
    Q_OBJECT
public:
    // `merkkiYlä`: the days label's top in twips.
    RakennusKuva(int merkkiYlä, QWidget* parent);

    void AsetaKuva(const QPixmap& kuva);
    const QPixmap& Kuva() const { return kuva_; }
    void AsetaKehys(bool kohotettu);
    bool Kehys() const { return kehys_; }
    // The days label: hidden when `näkyvä` is false.
    void AsetaMerkki(bool näkyvä, const QString& teksti, bool punainen);
    QWidget* Merkki() const { return merkki_; }
    QString MerkinTeksti() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap kuva_;
    bool kehys_ = false;
    QWidget* merkki_;
};

} // namespace torpi
