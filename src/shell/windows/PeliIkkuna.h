#pragma once
// The base of every game window: a child of the backdrop placed on the logical screen in the
// game's own twips (15 to a pixel), with its frame, caption and background, its controls on
// a client surface laid out from the control tables, its Activate reaction, its keys and the
// hover highlight of its buttons. A window is created once, hidden, and reused.
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "core/Tyypit.h"
#include "shell/windows/Asettelu.h"

class QKeyEvent;
class QPainter;

namespace torpi {

struct Peli;
class Pohja;
class KuvaNappi;

class PeliIkkuna : public QWidget {
    Q_OBJECT
public:
    enum class Reuna {
        Ei,            // borderless
        Kiinteä,       // a fixed single border without a title bar
        Otsikollinen,  // a fixed single border with a title bar
    };
    static constexpr int Twip = asettelu::Twip;

    // `leveys` × `korkeus` is the client area in twips; the window is centred on the screen.
    PeliIkkuna(Pohja& pohja, const QString& nimi, int leveys, int korkeus, Reuna reuna = Reuna::Kiinteä);

    Pohja& pohja() const { return pohja_; }
    Peli& peli() const;

    // The outer frame on the logical screen, in twips, as the game reads and moves it. A
    // window keeps the top and height it is given, fractions included; only the picture on
    // the screen is rounded to pixels. A negative size is error 380.
    Single Vasen() const { return vasen_; }
    Single Ylä() const { return ylä_; }
    Single Leveys() const { return leveys_; }
    Single Korkeus() const { return korkeus_; }
    void AsetaVasen(Single twipit);
    void AsetaYlä(Single twipit);
    void AsetaKorkeus(Single twipit);
    void Keskitä();

    // The client surface: the controls' parent, in pixels from the client's top left corner.
    QWidget* Pinta() const { return pinta_; }
    int SisäLeveys() const;
    int SisäKorkeus() const;

    void AsetaOtsikko(const QString& otsikko);
    QString Otsikko() const { return otsikko_; }
    void AsetaTaustaväri(const QColor& väri);
    const QColor& Taustaväri() const { return tausta_; }
    void AsetaTaustakuva(const QPixmap& kuva);

    // Stacking layer: a window of a higher layer stays above the others while it shows.
    virtual int Kerros() const { return 0; }
    // Whether the window takes part in activation (the money sign never becomes active).
    virtual bool Aktivoituva() const { return true; }
    // A window that shows the cash itself keeps the money sign beneath it while it is the
    // window the sign lies on.
    virtual bool PeittääRahakyltin() const { return false; }
    // Activate: runs each time the window becomes the topmost shown window again, also when
    // a window above it (the message box, the event window) goes away.
    virtual void Aktivoitu() {}

    // Hover highlight: the pointer came over one of the window's picture buttons, or over
    // its bare surface.
    virtual void HiiriNapilla(KuvaNappi& /*nappi*/) {}
    virtual void HiiriPinnalla() {}

    // Keyboard focus on entering the window: the control that had it last, else the window's
    // default control, else the first control Tab reaches, else the window. A window whose
    // keys always come home (`KotiOletus`) skips the first.
    void AnnaFokus();
    // The control of this window that took the focus last; the backdrop tells it.
    void MuistaFokus(QWidget* ohjain) { viimeisin_ = ohjain; }

    void setVisible(bool näkyvä) override;

    // While a method of the window runs (a handler of the player's input or of a timer, its
    // load, a transition), the window is in use: input that arrives from a pass of events run
    // deeper than where the use began is not for it, and the window is not deleted under it.
    class Käytössä {
    public:
        explicit Käytössä(PeliIkkuna* ikkuna);
        ~Käytössä();
        Käytössä(const Käytössä&) = delete;
        Käytössä& operator=(const Käytössä&) = delete;

    private:
        QPointer<PeliIkkuna> ikkuna_;
    };
    // Whether a use of the window began in a pass of events less deep than `syvyys`.
    bool KäytössäSyvemmältä(int syvyys) const { return käyttöjä_ > 0 && käytönSyvyys_ < syvyys; }
    // The window goes: at once when nothing of it runs, else hidden now and deleted once the
    // last of its methods has returned. A window on its way shows no more and is no longer
    // found among the backdrop's windows.
    void Poista();
    bool Poistuu() const { return poistuu_; }

protected:
    // A control of the client surface, named and placed as the control tables give it (twips).
    template <class W, class... A>
    W* Luo(const char* nimi, int vasen, int ylä, int leveys, int korkeus, A&&... args)
    {
        return asettelu::Lapsi<W>(pinta_, nimi, vasen, ylä, leveys, korkeus, std::forward<A>(args)...);
    }
    static void Sijoita(QWidget* w, int vasen, int ylä, int leveys, int korkeus)
    {
        asettelu::Sijoita(w, vasen, ylä, leveys, korkeus);
    }

    // A picture of the program folder: on failure the picture stays empty, the failure is
    // reported, and the caller goes on. True when it loaded.
    bool LataaKuva(QPixmap& kohde, const std::string& pelipolku);

    // Draws on the client surface after its background (shapes, printed text).
    virtual void Piirrä(QPainter& /*p*/) {}
    // KeyDown of the window and of its controls that leave a key to it.
    virtual void Näppäin(QKeyEvent& /*e*/) {}
    // Tab and Shift+Tab move the keys in every window: a control that takes "any key" lets
    // them pass, and the modifier keys pressed on the way to them.
    static bool Siirtonäppäin(const QKeyEvent& e);
    // The control that takes the keys when the window first comes to the front.
    virtual QWidget* OletusOhjain() const { return nullptr; }
    // True where the keys come back to `OletusOhjain` each time the window is in front again,
    // not to the control that had them last.
    virtual bool KotiOletus() const { return false; }

    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool seuraava) override;
    // Enabled again while in front: keys left on no control of the window come back to it.
    void changeEvent(QEvent* e) override;

private:
    friend class IkkunanPinta;
    // A list, sheet, panel or box of the surface shown, or hidden, by itself while the window
    // shows. What closes gives the keys it held back to the control that had them when it opened.
    void AlaikkunaAukesi(QWidget* ali);
    void AlaikkunaSulkeutui(QWidget* ali);
    // A shown panel or picture of the surface, stacked above the part that holds the control,
    // lies over the whole of it: the player cannot see it, and it takes no keys.
    bool Peitetty(const QWidget* ohjain) const;
    // Shown, enabled and not covered: a control the keys may rest on.
    bool Saatavilla(const QWidget* ohjain) const;
    // A part of the surface was shown or raised: keys it now covers go into it, or on.
    void Peittyi(QWidget* päällä);
    // The controls Tab goes round, in order: visible, enabled and not covered.
    QList<QWidget*> Tabketju() const;
    // Where the keys go from `nyt`, a control out of the ring.
    QWidget* Seuraaja(const QList<QWidget*>& ketju, QWidget* nyt, bool seuraava) const;
    void PiirräPinta(QPainter& p);
    void PintaHiiri(const QPoint& kohta);
    void Sovita();
    QRect Sisus() const;

    Pohja& pohja_;
    Reuna reuna_;
    QWidget* pinta_;
    Single vasen_ = 0, ylä_ = 0, leveys_ = 0, korkeus_ = 0;
    QString otsikko_;
    QColor tausta_;
    QPixmap taustakuva_;
    QSize asiakas_;
    QPointer<QWidget> viimeisin_;
    int käyttöjä_ = 0;
    int käytönSyvyys_ = 0;
    bool poistuu_ = false;
    // Each open sub-window with the control that opened it.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> avaajat_;
};

} // namespace torpi
