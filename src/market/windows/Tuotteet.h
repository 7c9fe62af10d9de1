#pragma once
// The products window `Tuotteet`: the catalogue of the products with their stocks, the
// detail panel that sells, buys fodder and donates, and the accountant's panel. What it
// shows comes from the rules (`market/Tuotepaneeli.h`, `market/Tukkukauppa.h`); it decides
// no game value itself.
#include <array>
#include <memory>
#include <string_view>

#include "shell/windows/SiirtymaIkkuna.h"

class QLabel;

namespace torpi {

class AutomaattiTaulu;
class KuvaNappi;
class Kuvalaatikko;
class TuoteAkkuna;
struct Tuotevalinta;

struct Peli;

class Tuotteet : public SiirtymaIkkuna {
    Q_OBJECT
public:
    static constexpr std::string_view Tervetuloa = "Tervetuloa tuotteiden ostoon ja myyntiin.";

    // Load: title strips, the catalogue's pictures, the accountant's portrait.
    explicit Tuotteet(Pohja& pohja);
    ~Tuotteet() override;

    void AvauksenJälkeen() override;
    void PaluunJälkeen() override;
    void Aktivoitu() override;
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

    // `PäivitäTuotteet`: no stock below 0, and every stock label written.
    void PäivitäTuotteet();
    const Tuotevalinta& Valinta() const { return *valinta_; }

protected:
    void Näppäin(QKeyEvent& e) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    void Lataa();
    void LataaTuotekuvat();
    void PoistaKehykset();
    void LuoLuettelo();
    void Kytke();

    void Valitse(int kohta);
    void NäytäValinta();
    void Kauppa(const char* nappi, bool (*teko)(Peli&, Tuotevalinta&));
    void Kirjanpitäjä_Click();
    void Esc();
    void Ohjeeksi(std::string_view teksti);
    void Korosta(KuvaNappi* nappi);
    std::array<KuvaNappi*, 5> Napit() const;

    std::unique_ptr<TuoteAkkuna> akkuna_;
    std::unique_ptr<AutomaattiTaulu> taulu_;
    Kuvalaatikko* ots_ = nullptr;
    QLabel* aihe_ = nullptr;
    QLabel* ohje_ = nullptr;
    QWidget* image1_ = nullptr;
    Kuvalaatikko* kirjanpitäjä_ = nullptr;
    KuvaNappi* command1_ = nullptr;
    // Held apart: the rules' headers, and the product list's, are no food for moc.
    struct Luettelo;
    std::unique_ptr<Luettelo> luettelo_;
    std::unique_ptr<Tuotevalinta> valinta_;
};

} // namespace torpi
