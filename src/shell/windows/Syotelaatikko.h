#pragma once
// The program's own input box, in the look of its message box: a title, a prompt, a text box
// offering a default, and "OK" and "Peruuta". It waits for the answer as the message box
// does, with the other windows disabled while it is up.
#include <QPointer>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "shell/windows/PeliIkkuna.h"

class QLabel;
class QLineEdit;

namespace torpi {

class Syotelaatikko : public PeliIkkuna {
    Q_OBJECT
public:
    explicit Syotelaatikko(Pohja& pohja);

    // Shows the box with the keys in its text box, the default selected, and waits: the text
    // accepted with "OK" or Return, "" when the player cancels ("Peruuta", Esc) or the program
    // closes.
    std::string Kysy(const std::string& kehote, const std::string& otsikko, const std::string& oletus);

    int Kerros() const override { return 2; }
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;
    void setVisible(bool näkyvä) override;

protected:
    void Piirrä(QPainter& p) override;
    void Näppäin(QKeyEvent& e) override;
    QWidget* OletusOhjain() const override;

private:
    void Vastaa(bool hyväksytty);
    void EstäMuut();
    void PalautaMuut();

    std::array<QLabel*, 2> otsikko_{};
    std::array<QLabel*, 2> txt_{};
    QLineEdit* teksti_;
    KuvaNappi* ok_;
    KuvaNappi* peruuta_;
    bool vastattu_ = false;
    bool hyväksytty_ = false;
    // Every other window and whether it was enabled before the box disabled it.
    std::vector<std::pair<QPointer<PeliIkkuna>, bool>> tilat_;
    bool estetty_ = false;
};

} // namespace torpi
