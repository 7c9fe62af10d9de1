#pragma once
// The start screen: the splash over the backdrop, then the start panel where the player types
// a name, picks the game mode, the difficulty and the options, and starts a new game or
// continues the game saved last by hand. Its loading panel shows either run's progress; at
// the end the start screen goes away and the main window shows.
#include <array>
#include <string_view>
#include <vector>

#include "gamestate/Asetukset.h"
#include "shell/windows/Kokoonpano.h"
#include "shell/windows/PeliIkkuna.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;

namespace torpi {

class Kuvaruutu;
class Latauspaneeli;

class Alku : public PeliIkkuna {
    Q_OBJECT
public:
    static constexpr std::string_view LatausPaikka = "Alku formi. Ladattaessa alku formia";
    static constexpr std::string_view AloitusPaikka = "Alku formi. Command1 click";
    static constexpr std::string_view EiTallennetta =
        "Torpi ei löytänyt edellisen tilanteen tallennus tiedostoa. Älä yritä tällä kertaa jatkaa edellistä "
        "tilannetta, vaan jos haluat avata tilanteen avaa se itse pelin aikana ja tallenna uudestaan. Tämän "
        "jälkeen tätä virhesanomaa ei pitäisi tulla. Jos saat ilmoituksen kuitenkin jatkossakin. Ota yhteyttä "
        "pelin tekijään.";
    // Told when the player chose not to go on after an error of the new game's loading.
    static constexpr std::string_view AloitusKeskeytyi =
        "Uuden tilanteen lataaminen keskeytettiin. Voit yrittää aloittaa tilanteen uudelleen.";
    static constexpr const char* Vaikeustasot[] = {"Helppo", "Normaali", "Vaikea"};

    // A fresh start screen in place of any earlier one: its Load runs, then it shows.
    static Alku& Avaa(Pohja& pohja, Alkuavaus avaus = {});

    // The controls only, hidden; `Avaa` runs the Load.
    explicit Alku(Pohja& pohja);
    ~Alku() override;

    // The line 4 of the settings file, as this start screen read it.
    const Alkuasetukset& Asetukset() const { return asetukset_; }
    // Between a start and the main window: the start panel's controls are away.
    bool Latautuu() const { return latautuu_; }

    // No game is in play here: the money sign of the game left behind stays out of sight.
    bool PeittääRahakyltin() const override { return true; }
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

protected:
    void Näppäin(QKeyEvent& e) override;
    // The name, each time the start panel is in front.
    QWidget* OletusOhjain() const override;
    bool KotiOletus() const override { return true; }

private:
    template <class W, class... A>
    W* Osa(const char* nimi, int vasen, int ylä, int leveys, int korkeus, A&&... args);
    std::array<QLabel*, 2> Pari(const char* nimi0, const char* nimi1, const char* teksti, int vasen, int ylä,
                                int leveys, int korkeus);

    void Lataa(const Alkuavaus& avaus);
    void Keskitä(QWidget* w);
    void TarjoaViimeisin();
    void TarjoaJatko(const QString& nimi);

    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void Porras(int suunta);

    // The loading display and back: the start panel shows only the cottage, the loading
    // panel lies over it.
    void Latausnäkymä();
    void Aloitusnäkymä();
    // The game is ready: the start screen goes, the main window comes; a failure on the way
    // is told at `paikka`, the place of the run that made the game.
    void Pääikkunaan(std::string_view paikka);

    Alkuasetukset asetukset_;
    bool latautuu_ = false;
    // The start panel's controls, in the order the loading display hides them.
    std::vector<QWidget*> osat_;

    Kuvaruutu* paneeli_ = nullptr; // `ikkuna`, the start panel
    Kuvaruutu* taustakuva_ = nullptr;
    Kuvaruutu* picture1_ = nullptr;
    QLineEdit* nimesi_ = nullptr;
    QListWidget* lista_ = nullptr;
    QCheckBox* tpValinta_ = nullptr;
    QCheckBox* kysyntäValinta_ = nullptr;
    QCheckBox* ohjeita_ = nullptr;
    std::array<QLabel*, 2> vTaso_{};
    std::array<QLabel*, 2> viime_{};
    KuvaNappi* command1_ = nullptr;
    KuvaNappi* command2_ = nullptr;
    KuvaNappi* command3_ = nullptr;
    KuvaNappi* command4_ = nullptr;
    QTimer* timer1_ = nullptr;
    Latauspaneeli* lataus_ = nullptr;
};

} // namespace torpi
