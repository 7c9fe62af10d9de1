#pragma once
// The event window: one picture and one sentence for something that happened, closed with
// "Sulje", which returns to the main window or to the labour window.
#include <QPixmap>
#include <QPointer>

#include <string>

#include "shell/windows/PeliIkkuna.h"

class QLabel;

namespace torpi {

class ikkuna : public PeliIkkuna {
    Q_OBJECT
public:
    explicit ikkuna(Pohja& pohja);

    // A caller's showing: the window comes up, `Kuva` takes the picture of the game path
    // `kuva` ("" for none) and `Tapahtuma` the text. A picture that does not load leaves
    // `Kuva` empty and is reported; the showing goes on. "Sulje" shows `paluu` again (the
    // main window or the labour window), when there is one.
    void Näytä(const std::string& kuva, const std::string& teksti, PeliIkkuna* paluu);

    void Aktivoitu() override;

protected:
    // Space, Return and Enter on it close the event.
    QWidget* OletusOhjain() const override;

private:
    void Sulje();

    QLabel* kuva_;
    QLabel* tapahtuma_;
    KuvaNappi* command1_;
    QPointer<PeliIkkuna> paluu_;
    bool suljetaan_ = false;
};

} // namespace torpi
