#pragma once
// The report window: a sheet the month end and the bank print their lines on, closed with
// "Sulje raportti" back to where the text came from.
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Pelaaja.h"
#include "shell/windows/PeliIkkuna.h"

namespace torpi {

class Raportti : public PeliIkkuna {
    Q_OBJECT
public:
    explicit Raportti(Pohja& pohja);

    // The print surface, as its callers use it.
    struct Painettu {
        QString teksti;
        QColor väri;
        QFont fontti;
        QPoint kohta;
    };
    void Tyhjennä();                      // Cls: the next line goes to the top again
    void AsetaKynä(std::uint32_t rgb);    // ForeColor, 0xRRGGBB
    double Fonttikoko() const { return fonttikoko_; }
    void AsetaFonttikoko(double pt);
    void Tulosta(const std::string& teksti, int sisennys);  // Print at an indent in columns
    const std::vector<Painettu>& Painetut() const { return painetut_; }

    // The whole printing of a report: caption, a cleared surface, the lines in their colours.
    void TulostaRaportti(const std::string& otsikko, const std::vector<RaporttiRivi>& rivit);

    // Where "Sulje raportti" returns this once: the window that waits disabled under the sheet
    // (the bank under its quotes), shown and enabled again. Without one, the main window.
    void PalaaIkkunaan(PeliIkkuna* ikkuna) { paluu_ = ikkuna; }

    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

protected:
    // Its one button, each time the sheet is in front, so the keys close it.
    QWidget* OletusOhjain() const override;
    bool KotiOletus() const override { return true; }
    void Piirrä(QPainter& p) override;
    void Näppäin(QKeyEvent& e) override;

private:
    void SuljeRaportti();

    KuvaNappi* command1_;
    QPointer<PeliIkkuna> paluu_;
    std::vector<Painettu> painetut_;
    QColor kynä_ = Qt::black;
    double fonttikoko_ = 11.25;
    int rivejä_ = 0;
    bool suljetaan_ = false;
};

} // namespace torpi
