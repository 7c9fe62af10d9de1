#pragma once
// The status window's save panel `akkuna`: the saved games of the Data folder, the name box
// `Kohde`, and "Tallenna", "Avaa", "Poista" and "Sulje" on the saved-game rules.
#include <QObject>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace torpi {

class Kuvaruutu;
class KuvaNappi;
class Tilanne;

class Tallennuspaneeli : public QObject {
    Q_OBJECT
public:
    // Builds the panel hidden on the window's surface.
    explicit Tallennuspaneeli(Tilanne& tilanne);

    Kuvaruutu* Ruutu() const { return akkuna_; }
    KuvaNappi* Tallenna() const { return command5_; }
    KuvaNappi* Avaa() const { return command6_; }
    KuvaNappi* Poista() const { return command9_; }
    KuvaNappi* Sulje() const { return command2_; }
    QLineEdit* Kohde() const { return kohde_; }
    QListWidget* File() const { return file_; }

    // "Avaa/Tallenna": "siirto"; refused while the story shows; else the panel opens with a
    // fresh list, "Avaa" off and the focus in the name box.
    void Avaa_Tallenna();
    // The panel's "Sulje" (and Esc while it shows): hidden, the list re-read, the points anew.
    void SuljePaneeli();
    // Re-reads the saved games of the Data folder.
    void PäivitäLista();
    // The name box from the rules' state (the autosave and the continuation set it too).
    void NäytäKohde();
    // A picture over the panel's colour (the main window's status button picks one).
    void AsetaTausta(const QPixmap& kuva);

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    void Valittu();
    void Tallenna_Click();
    void Avaa_Click();
    void Poista_Click();

    Tilanne& tilanne_;
    Kuvaruutu* akkuna_;
    Kuvaruutu* ots_;
    QLabel* label1_;
    QListWidget* file_;
    QLabel* label2_;
    QLineEdit* kohde_;
    KuvaNappi* command5_;
    KuvaNappi* command6_;
    KuvaNappi* command9_;
    KuvaNappi* command2_;
};

} // namespace torpi
