#pragma once
// The animal window `Eläimet`: the herd as a table of pictures and counts, the detail panel
// `akkuna` that buys, sells and slaughters the kind chosen, and the slaughterer's and the
// tanner's standing-order panels. The hover frame `Kohdistin` follows the pointer over the
// pictures and passes their clicks on.
#include <QPixmap>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "shell/windows/SiirtymaIkkuna.h"

class QKeyEvent;
class QLabel;
class QPlainTextEdit;

namespace torpi {

struct Eläinvalinta;
class KuvaNappi;
class Kuvapaneeli;
class Teuraspaneelit;

class Elaimet : public SiirtymaIkkuna {
    Q_OBJECT
public:
    // The kinds of animal traded; moc reads this header, so the rules' headers stay out of it.
    static constexpr int Lajeja = 12;
    static constexpr std::string_view Tervetuloa = "Tervetuloa ostamaan eläimiä.";
    // Where an error of a trade is reported.
    static constexpr std::string_view KaupanPaikka = "Eläimet formi. Eläinten kaupassa.";

    // Load: the header pictures, the staff pictures and the hover frame.
    explicit Elaimet(Pohja& pohja);
    ~Elaimet() override;

    // The loading runs: a kind's picture (`Image1` ...).
    void AsetaEläinkuva(std::string_view kuva, const QPixmap& kuvana);

    // The main window's button: three panel backgrounds before the switch; after it the
    // panel hidden, the staff pictures as the staff allows, and the 24 counts.
    void EnnenAvausta() override;
    void AvauksenJälkeen() override;
    // Back at the main window: the order boxes' colour, the panels hidden, the hygiene.
    void PaluunJälkeen() override;
    // Activate: the help line and the two totals.
    void Aktivoitu() override;

    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

    // A picture box on the window's surface, placed in twips (the order panels').
    Kuvapaneeli* LuoPaneeli(const char* nimi, int vasen, int ylä, int leveys, int korkeus);

protected:
    // The grow drifts half a twip a step with an odd speed, as this window's always has.
    bool TarkkaYläreuna() const override { return true; }
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void Piirrä(QPainter& p) override;

private:
    void LuoTaulukko();
    void LuoAkkuna();
    void LuoMuut();
    void Lataa();
    void Seuraa(QWidget* w);

    void Valitse(int kauppaeläin);
    void Kohdistinklikkaus();
    void Osta();
    void Myy();
    void Teurasta();
    void Askel(bool plus);
    void Takaisin();
    void Kauppa(const std::function<void()>& teko);

    void NäytäValinta();
    void NäytäMäärät();
    void NäytäAikuiset();
    void Ohjeeksi(std::string_view teksti);
    void Aiheeksi(std::string_view teksti);
    void Kohdista(QWidget* kuva);
    void Kehys(QLabel* l, bool päällä);
    // The hover frame out of sight, until the pointer comes over an animal.
    void KohdistinPois();
    void Suurenna(KuvaNappi* nappi);
    void Pienennä(std::initializer_list<KuvaNappi*> napit);
    void PalautaNappifontit();

    bool Hiiri(QObject* kohde);
    bool Napsautus(QObject* kohde);
    bool NäppäinKohteelle(QObject* kohde, QKeyEvent& e);

    std::unique_ptr<Eläinvalinta> valinta_;
    std::array<QLabel*, Lajeja> kuvat_{};
    std::array<QLabel*, Lajeja> luvut_{};
    std::array<std::array<QLabel*, 2>, 6> nuoret_{}; // juveniles and newborns by species
    QLabel* ots0_ = nullptr;
    QLabel* aihe_ = nullptr;
    QLabel* aikuisia_ = nullptr;
    QLabel* pienet_ = nullptr;
    QLabel* image7_ = nullptr;
    QLabel* image8_ = nullptr;
    QLabel* kohdistin_ = nullptr;
    bool kohdistinPäällä_ = true;
    QLabel* ohje_ = nullptr;
    QLabel* teuraskuva_ = nullptr;
    QLabel* nahkurikuva_ = nullptr;
    KuvaNappi* command1_ = nullptr;
    std::unique_ptr<Teuraspaneelit> määräykset_;

    // The detail panel and its controls.
    Kuvapaneeli* akkuna_ = nullptr;
    QLabel* ots1_ = nullptr;
    QLabel* otsikko_ = nullptr;
    QPlainTextEdit* info_ = nullptr;
    QLabel* elukka_ = nullptr;
    QLabel* ostohinta_ = nullptr;
    QLabel* myyntihinta_ = nullptr;
    QLabel* lihaa_ = nullptr;
    QLabel* yhtosto_ = nullptr;
    QLabel* yhtmyynti_ = nullptr;
    QLabel* määrä_ = nullptr;
    KuvaNappi* miinus_ = nullptr;
    KuvaNappi* plus_ = nullptr;
    KuvaNappi* command2_ = nullptr;
    KuvaNappi* command3_ = nullptr;
    KuvaNappi* command4_ = nullptr;
    QObject* painettu_ = nullptr; // the picture a press went down on
};

} // namespace torpi
