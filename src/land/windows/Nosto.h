#pragma once
// The harvest window `Nosto`: the crops of the standing sowing with their value, the printed
// statement of costs, and "Korjaa sato". Opened from the land window without transitions.
#include <array>

#include "shell/windows/PeliIkkuna.h"

class QLabel;
class QPushButton;

namespace torpi {

class Tulostealue;

class Nosto : public PeliIkkuna {
    Q_OBJECT
public:
    explicit Nosto(Pohja& pohja);

    // Fills the crop table, then prints the statement.
    void LaskeNosto();

protected:
    void Piirrä(QPainter& p) override;

private:
    void TäytäTaulukko();
    void TulostaKustannukset();
    void Korjaa();
    void TakaisinPeltoihin();

    // Per crop: sown, harvested, price, value.
    std::array<std::array<QLabel*, 4>, 3> rivit_{};
    QLabel* yhteensä_;
    Tulostealue* kustannukset_;
    QPushButton* laske_;
    QPushButton* kustannusNappi_;
    QPushButton* korjaa_;
    QPushButton* peru_;
};

} // namespace torpi
