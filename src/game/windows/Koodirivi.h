#pragma once
// The hidden code line `Koodirivi` of the main window: the version label `Versio` opens and
// closes it, and a code typed into it gives the holding a boost (see game/Koodit.h).
#include <QLineEdit>

namespace torpi {

struct Peli;

class Koodirivi : public QLineEdit {
    Q_OBJECT
public:
    // A hidden line in `parent` (the main window's surface) at its designed place.
    Koodirivi(Peli& peli, QWidget* parent);

public slots:
    // `Versio` Click: shows the line and gives it the focus, or hides it. The text stays.
    void Vaihda();

signals:
    // A code changed what the main window shows (`peli.pää`): it draws it again.
    void paanakymaMuuttui();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Change: every change of the text, typed or set, is compared with the codes.
    void Muuttui(const QString& teksti);

    Peli& peli_;
};

} // namespace torpi
