#pragma once
// The start screen's loading panel `Lataus`: the phase text `Texti` and the green bar `palkki`
// in its frame `palkkipohja`, which clips it. A new game and a continuation both show their
// progress here.
#include <QFrame>
#include <QPixmap>

class QLabel;

namespace torpi {

class Latauspaneeli : public QFrame {
    Q_OBJECT
public:
    // Twips, as the runs count them.
    static constexpr int Leveys = 4800;
    static constexpr int Korkeus = 1650;
    static constexpr int PohjanLeveys = 3135;
    static constexpr const char* Alkuteksti = "Ladataan uutta tilannetta";

    explicit Latauspaneeli(QWidget* parent);

    void AsetaKuva(const QPixmap& kuva);
    void AsetaTeksti(const QString& teksti);
    QString Teksti() const;
    // The bar's width in twips; the frame shows at most its own width of it.
    void AsetaPalkki(int twipit);
    int Palkki() const { return palkki_; }
    // The bar's width on the screen, in pixels.
    int PalkinLeveys() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap kuva_;
    QLabel* texti_;
    QFrame* pohja_;
    QFrame* palkkiPinta_;
    int palkki_ = 50;
};

} // namespace torpi
