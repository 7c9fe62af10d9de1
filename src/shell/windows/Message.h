#pragma once
// The program's own message box: a notice with "Sulje" or a question with "Kyllä" and "Ei",
// shown without modality over the other windows, which it disables while it is up.
#include <array>
#include <optional>
#include <string>

#include "shell/windows/Laatikko.h"

class QLabel;

namespace torpi {

class Message : public Laatikko {
    Q_OBJECT
public:
    explicit Message(Pohja& pohja);

    // The caller's protocol: sets `ViestiTeksti`, `ViestiVastaus` and `ViestiLaji`, shows the
    // box and waits for the answer, which it returns ("vastattu", "Kyllä" or "Ei"). A box
    // asked for while another waits shows on top of it and gives the other back afterwards.
    std::string Kysy(const std::string& teksti, int laji);

    void Aktivoitu() override;

protected:
    // A question opens on "Kyllä", a notice on "Sulje", each time the box is in front.
    QWidget* OletusOhjain() const override;
    bool KotiOletus() const override { return true; }
    void Näppäin(QKeyEvent& e) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    void Vastaa(const char* vastaus);
    void SuljeViesti();
    void ArvoTausta();

    KuvaNappi* kyllä_;
    KuvaNappi* sulje_;
    KuvaNappi* ei_;
    std::array<QLabel*, 2> txt_{};
    std::array<std::optional<QPixmap>, 2> taustat_;
    int odottajia_ = 0;
};

} // namespace torpi
