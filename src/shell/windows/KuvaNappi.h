#pragma once
// A command button in the graphical style: its skin picture stretched under the caption, a
// raised edge that sinks when pressed, and a font size the hover highlight changes in points.
#include <QFont>
#include <QPixmap>
#include <QPushButton>

#include <string>
#include <string_view>

namespace torpi {

class KuvaNappi : public QPushButton {
    Q_OBJECT
public:
    KuvaNappi(const QString& teksti, QWidget* parent);

    void AsetaKuva(const QPixmap& kuva);
    const QPixmap& Kuva() const { return kuva_; }

    void AsetaFontti(std::string_view perhe, double pt, bool lihava, bool kursiivi = false);
    // The font size in points, as the hover rules compare and set it.
    double Koko() const { return koko_; }
    void AsetaKoko(double pt);

    // How a caption is laid into the space inside the edge: on one line while it fits, else
    // wrapped at its spaces and line breaks, else drawn narrower.
    struct Kuvateksti {
        QString teksti;
        QFont fontti;
        int liput;
    };
    static Kuvateksti Asettele(const QString& teksti, const QFont& fontti, QSize tila);

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPixmap kuva_;
    std::string perhe_ = "Tahoma";
    double koko_ = 8.25;
    bool lihava_ = false;
    bool kursiivi_ = false;
};

} // namespace torpi
