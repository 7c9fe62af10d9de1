#pragma once
// A picture box that lines of text are printed on from the top: the sowing estimate, the
// harvest statement, the race's cost sheet and result.
#include <QColor>
#include <QWidget>

#include "shell/Tuloste.h"

namespace torpi {

class Tulostealue : public QWidget {
    Q_OBJECT
public:
    Tulostealue(const char* fontti, double pt, bool lihava, QWidget* parent);

    // Clears the box and prints the lines.
    void Tulosta(const Tuloste& rivit);
    void Tyhjennä() { Tulosta({}); }
    const Tuloste& Rivit() const { return rivit_; }
    // The printed lines as one text, a line each, indents as blanks (for tests and tooltips).
    QString Teksti() const;

    void AsetaTausta(const QColor& väri);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QFont fontti_;
    QColor tausta_;
    Tuloste rivit_;
};

} // namespace torpi
