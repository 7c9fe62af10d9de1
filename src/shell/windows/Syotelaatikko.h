#pragma once
// The program's own input box, in the look of its message box: a title, a prompt, a text box
// offering a default, and "OK" and "Peruuta". It waits for the answer as the message box
// does, with the other windows disabled while it is up.
#include <array>
#include <string>

#include "shell/windows/Laatikko.h"

class QLabel;
class QLineEdit;

namespace torpi {

class Syotelaatikko : public Laatikko {
    Q_OBJECT
public:
    explicit Syotelaatikko(Pohja& pohja);

    // Shows the box with the keys in its text box, the default selected, and waits: the text
    // accepted with "OK" or Return, "" when the player cancels ("Peruuta", Esc) or the program
    // closes.
    std::string Kysy(const std::string& kehote, const std::string& otsikko, const std::string& oletus);

protected:
    void Näppäin(QKeyEvent& e) override;
    // Whatever had the keys at the last showing, a new one starts at the text.
    QWidget* OletusOhjain() const override;
    bool KotiOletus() const override { return true; }

private:
    void Vastaa(bool hyväksytty);

    std::array<QLabel*, 2> otsikko_{};
    std::array<QLabel*, 2> txt_{};
    QLineEdit* teksti_;
    KuvaNappi* ok_;
    KuvaNappi* peruuta_;
    bool vastattu_ = false;
    bool hyväksytty_ = false;
};

} // namespace torpi
