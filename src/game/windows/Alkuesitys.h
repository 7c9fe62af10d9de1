#pragma once
// The splash on the backdrop before the start screen shows: the backdrop fades from black to
// white, the game's two pictures appear on it for a moment, and it fades back to black.
#include <QPixmap>
#include <QPointer>

class QLabel;

namespace torpi {

class Pohja;

class Alkuesitys {
public:
    // A fade runs this long whatever the machine's speed.
    static constexpr int HäivytysMs = 600;
    static constexpr int LogonAikaMs = 400;
    static constexpr int SoftwarenAikaMs = 700;

    explicit Alkuesitys(Pohja& pohja);
    ~Alkuesitys();
    Alkuesitys(const Alkuesitys&) = delete;
    Alkuesitys& operator=(const Alkuesitys&) = delete;

    // The backdrop's grey from `mistä` to `mihin` (0 black, 255 white), one step a shade.
    void Häivytä(int mistä, int mihin);
    // The first picture in the middle of the backdrop, the second under it; each stays for
    // its moment.
    void NäytäLogo(const QPixmap& kuva);
    void NäytäSoftware(const QPixmap& kuva);
    // Both pictures away.
    void Tyhjennä();

private:
    void AsetaVäri(int harmaa);

    Pohja& pohja_;
    QPointer<QLabel> logo_;
    QPointer<QLabel> software_;
};

} // namespace torpi
