#pragma once
// The main window: the holding's hub. It shows what the rules leave in `peli.pää` (money,
// date, season, weather, gauges, stars, headlines) and turns its buttons into calls of the
// rules. Its groups of controls are classes of their own: the buttons (`TorpiNapit`), the
// readouts (`Lukemat`), the star row (`Tähtirivi`), the next-day button with its menu
// (`Päivänappi`) and the pointer over its pictures (`TorpiHiiri`).
#include <QPixmap>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "shell/windows/Kokoonpano.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace torpi {

class Kansio;
class Koodirivi;
class Player;
class TorpiHiiri;
class TorpiNapit;
class Lukemat;
class Tähtirivi;
class Päivänappi;

class Torpi : public Paaikkuna {
    Q_OBJECT
public:
    // The place the error dialog names for a failure of the Load.
    static constexpr std::string_view LatausPaikka = "Torpi pää formi. Ladatessa alkuasetuksia.";
    static constexpr std::string_view AktivointiPaikka = "Torpi pää formi. Aktivoitaessa.";
    static constexpr std::string_view Tervetuloa =
        "Tervetuloa ensimmäistä kertaa torpi pelin pariin. Tämä on torpin pää valikko, josta kuljet eri "
        "paikkoihin valikkonappejen avulla. Alhaalla näet napit, joita painamalla pääset ostamaan eläimiä, "
        "rakennuksia, maa-alueita tai muita tarpeellista.";
    static constexpr std::string_view Lopetuskysymys =
        "Oletko varma, että lopetat pelin suoraan ilman eläkkeelle siirtymistä?";

    // Load: runs once, when the window is first touched.
    explicit Torpi(Pohja& pohja);
    ~Torpi() override;

    // Activate: the feature locks, the readouts, the season's buttons, the help line.
    void Aktivoitu() override;
    bool PeittääRahakyltin() const override { return true; }

    // `Päivitälukemat`: the rules refresh the readouts, and the window shows them.
    void Päivitälukemat();
    // `Keli`: one day's weather, shown.
    void Keli();
    // Shows what the rules last left in `peli.pää` (after any call into the rules).
    void NäytäLukemat();

    // The loading runs' work on this window. Each throws the `Virhe` of a picture that does
    // not load, for the run to report at its own place.
    // `LataaNappikuvat`' rows of this window: the season pictures of the buttons.
    void LataaNappikuvat();
    // One hidden picture box `Nappi_Kesä` … `Nappi_Kevät2`, by the file it holds.
    void AsetaNappikuva(const std::string& polku, const QPixmap& kuva);
    // The star images: with the star system the earned and missing star's pictures, else
    // the five images hidden.
    void Tähtikuvat(bool käytössä) override;

    // `PiilotaIkkuna`: hidden, back at the height and top of its Load, enabled.
    void PiilotaIkkuna() override;
    // The main window's own shrink: it stays a disabled strip until `PiilotaIkkuna`.
    void KuvanPienennys() override;
    // The grow back from a line; with the animations off it does nothing. The keys come to
    // "Seuraava päivä" as the window is enabled in front again.
    void KuvanSuurennus() override;

    // The quit button's Click: "klik" and the quit question; "Kyllä" ends the program.
    void Lopetus_Click();
    // The animals button's Click, public as the game has it.
    void Command1_Click();

    // The picture of the last finished monthly report, handed to the statistics window.
    void OtaRaportinKuva();

    // Help mode: the help line `Ohje` takes the sentence of the control under the pointer.
    void Ohjeeksi(std::string_view teksti);

    // The headline list the rules write to.
    QListWidget* Ilmoituslista() const { return lista_; }
    // The phone that tells of a contract offer waiting.
    void NäytäPuhelin(bool näkyvä);

    void setVisible(bool näkyvä) override;
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

    // The parts build their controls on this window's surface, placed in twips.
    template <class W, class... A>
    W* LuoOsa(const char* nimi, int vasen, int ylä, int leveys, int korkeus, A&&... args)
    {
        return Luo<W>(nimi, vasen, ylä, leveys, korkeus, std::forward<A>(args)...);
    }

protected:
    // "Seuraava päivä", so Space and Enter step a day: the keys come back to it each time the
    // window is in front again.
    QWidget* OletusOhjain() const override;
    bool KotiOletus() const override { return true; }
    void Näppäin(QKeyEvent& e) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    void Lataa();
    void LuoMuut();
    void NäytäTaustakuva();
    void PuePainikkeet(bool aina);

    std::unique_ptr<TorpiNapit> napit_;
    std::unique_ptr<Lukemat> lukemat_;
    std::unique_ptr<Tähtirivi> tähdet_;
    std::unique_ptr<Päivänappi> päivä_;
    std::unique_ptr<TorpiHiiri> hiiri_;

    QListWidget* lista_ = nullptr;
    QLabel* ohje_ = nullptr;
    Player* player_ = nullptr;
    QLabel* versio_ = nullptr;
    Koodirivi* koodirivi_ = nullptr;
    QPushButton* command12_ = nullptr;
    QLabel* label7_ = nullptr;
    QLabel* label8_ = nullptr;

    // The hidden picture boxes `Nappi_Kesä` … `Nappi_Kevät2`, by the file each holds.
    std::map<std::string, QPixmap> nappikuvat_;
    std::string taustakuva_;  // the season picture on the window now
    std::string nappikuva_;   // the season's button picture the buttons wear now
    Integer alkuKorkeus_ = 0;  // `AlkuKorkeus`, twips
    Integer alkuYläreuna_ = 0; // `AlkuYläreuna`
};

} // namespace torpi
