#pragma once
// The status window `Tilanne`: the status sheet with the points, the star diploma, the save
// panel, the record lists, retirement with its story, and starting over.
#include <string>
#include <vector>

#include "shell/windows/Kokoonpano.h"
#include "shell/windows/SiirtymaIkkuna.h"

class QLabel;
class QPlainTextEdit;

namespace torpi {

class Kuvaruutu;
class KuvaNappi;
class Tallennuspaneeli;

class Tilanne : public SiirtymaIkkuna {
    Q_OBJECT
public:
    static constexpr const char* Tervetuloa = "Tervetuloa tilanne valikkoon";
    static constexpr const char* ListaVirhe = "Häiriö Tilanne sub:issa mentäessä TopTen subin listojen laskuun. "
                                              "Ilmoita asiasta pelin tekijälle.";

    // Load: the title and diploma pictures.
    explicit Tilanne(Pohja& pohja);

    // `LaskePisteet`: the points anew, and the sheet printed on a cleared surface.
    void LaskePisteet();
    // The story panel as the rules left it (`LoppuJuttu`), over a cleared surface.
    void NäytäTarina();
    void PiilotaTarina();
    const std::vector<std::string>& Arkki() const { return arkki_; }

    // The navigation's steps: a panel picture and the points after the opening; a retired
    // game does not go back; the name box is emptied after the return.
    void AvauksenJälkeen() override;
    bool EnnenPaluuta() override;
    void PaluunJälkeen() override;

    // Activate: the help line's welcome, the diploma by stars, the saved games re-read.
    void Aktivoitu() override;
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

    // How "Uusi tilanne" opens the start screen (tests go without the splash).
    Alkuavaus alkuavaus;

protected:
    void Piirrä(QPainter& p) override;
    void Näppäin(QKeyEvent& e) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    KuvaNappi* Alanappi(const char* nimi, int vasen, const char* teksti, const char* vihje);
    void Command4_Click();
    void Command7_Click();
    void Command8_Click();
    void Command10_Click();

    KuvaNappi* command1_;
    KuvaNappi* command8_;
    KuvaNappi* command4_;
    KuvaNappi* command10_;
    KuvaNappi* command3_;
    Kuvaruutu* tarina_;
    QPlainTextEdit* tarinateksti_;
    KuvaNappi* command7_;
    Kuvaruutu* diplomi1_;
    QLabel* diplomiteksti_;
    QLabel* ohje_;
    Tallennuspaneeli* paneeli_;
    std::vector<std::string> arkki_;
    bool taivas_ = false; // the evening picture loaded, else the sheet lies on black
};

} // namespace torpi
