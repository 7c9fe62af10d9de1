#pragma once
// The program's own message box: a notice with "Sulje" or a question with "Kyllä" and "Ei",
// shown without modality over the other windows, which it disables while it is up.
#include <QPointer>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/windows/PeliIkkuna.h"

class QLabel;

namespace torpi {

class Message : public PeliIkkuna {
    Q_OBJECT
public:
    explicit Message(Pohja& pohja);

    // The caller's protocol: sets `ViestiTeksti`, `ViestiVastaus` and `ViestiLaji`, shows the
    // box and waits for the answer, which it returns ("vastattu", "Kyllä" or "Ei"). A box
    // asked for while another waits shows on top of it and gives the other back afterwards.
    std::string Kysy(const std::string& teksti, int laji);

    int Kerros() const override { return 2; }
    void Aktivoitu() override;
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;
    void setVisible(bool näkyvä) override;

protected:
    void Piirrä(QPainter& p) override;
    void Näppäin(QKeyEvent& e) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    void Vastaa(const char* vastaus);
    void SuljeViesti();
    void ArvoTausta();
    void EstäMuut();
    void PalautaMuut();

    KuvaNappi* kyllä_;
    KuvaNappi* sulje_;
    KuvaNappi* ei_;
    std::array<QLabel*, 2> txt_{};
    std::array<std::optional<QPixmap>, 2> taustat_;
    // Every other window and whether it was enabled before the box disabled it.
    std::vector<std::pair<QPointer<PeliIkkuna>, bool>> tilat_;
    bool estetty_ = false;
    int odottajia_ = 0;
};

} // namespace torpi
