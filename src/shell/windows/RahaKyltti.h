#pragma once
// The money sign: the cash in the top right corner of the screen, above whatever window the
// player works in. It never takes the focus, the activation or the pointer from that window.
#include <QPixmap>

#include <string>

#include "shell/windows/PeliIkkuna.h"

class QLabel;

namespace torpi {

class RahaKyltti : public PeliIkkuna {
    Q_OBJECT
public:
    explicit RahaKyltti(Pohja& pohja);

    // The amount's text (decided by the rules, see shell/Rahakyltti.h) into `Rahatilaz`.
    void AsetaTeksti(const std::string& teksti);
    QString Teksti() const;

    int Kerros() const override { return 1; }
    bool Aktivoituva() const override { return false; }

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    QLabel* label1_;
    QLabel* rahatilaz_;
};

} // namespace torpi
