#pragma once
// What the game's own boxes share (the message box, the input box): the box's size and
// colour, its inverted frame, its shadowed texts, its picture buttons with their hover
// growth, and the other windows locked while it is up and given back their state after.
#include <QPointer>

#include <array>
#include <utility>
#include <vector>

#include "shell/windows/PeliIkkuna.h"

class QLabel;

namespace torpi {

class Laatikko : public PeliIkkuna {
    Q_OBJECT
public:
    Laatikko(Pohja& pohja, const QString& nimi);

    int Kerros() const override { return 2; }
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;
    void setVisible(bool näkyvä) override;

protected:
    // A picture button of the box, in the boxes' font and skin.
    KuvaNappi* Nappi(const char* nimi, int vasen, int ylä, int leveys, int korkeus, const char* teksti);
    // A text in white over its black shadow, 2 pixels down and right, both under the controls.
    std::array<QLabel*, 2> Varjoteksti(const char* nimi, int vasen, int ylä, int leveys, int korkeus, double pt);

    // Every other window is disabled until the box hides.
    void EstäMuut();
    void PalautaMuut();

    void Piirrä(QPainter& p) override;

private:
    std::vector<KuvaNappi*> napit_;
    QPixmap nappikuva_;
    // Every other window and whether it was enabled before the box disabled it.
    std::vector<std::pair<QPointer<PeliIkkuna>, bool>> tilat_;
    bool estetty_ = false;
};

} // namespace torpi
