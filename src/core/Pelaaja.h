#pragma once
// The one door through which the rules core reaches the player. The windows implement it;
// tests implement it with a scripted fake. Every call returns synchronously: wait loops,
// modality, pictures and audio live on the windows' side.
#include <cstdint>
#include <string>
#include <vector>

namespace torpi {

// One printed line of the report window: its text, pen colour (0xRRGGBB) and indent in columns.
struct RaporttiRivi {
    std::string teksti;
    std::uint32_t väri = 0x000000;
    int sisennys = 5;
    friend bool operator==(const RaporttiRivi&, const RaporttiRivi&) = default;
};

class Pelaaja {
public:
    virtual ~Pelaaja() = default;

    // The program's own message box `Message`: laji 0 is a notice ("Sulje"), 1 a question
    // ("Kyllä"/"Ei"). Returns "Kyllä", "Ei" or "vastattu".
    virtual std::string Viesti(const std::string& teksti, int laji) = 0;

    // The platform's plain message box (a notice with one OK button).
    virtual void Ilmoitus(const std::string& teksti, const std::string& otsikko) = 0;

    // The error dialog: a critical Yes/No box titled "VikaTila". True on Yes.
    virtual bool VikaKysymys(const std::string& teksti) = 0;

    // The event window `ikkuna`: a picture (a game path, "" for none) and a text.
    // With odota the call returns when the player has closed the window.
    virtual void Tapahtuma(const std::string& kuva, const std::string& teksti, bool odota) = 0;
    // Hides the event window (the day step does so at its start).
    virtual void TapahtumaPiilota() {}

    // The main window's headline list `Lista`.
    virtual void ListaLisää(const std::string& rivi) = 0;
    // Adds a line without making the list visible (the Christmas gift's line).
    virtual void ListaLisääHiljaa(const std::string& rivi) { ListaLisää(rivi); }
    virtual void ListaTyhjennä() = 0;
    virtual void ListaPiilota() = 0;
    virtual void ListaValitseViimeinen() = 0;

    // The report window `Raportti`: caption and the printed lines, shown without a wait.
    virtual void Raportti(const std::string& otsikko, const std::vector<RaporttiRivi>& rivit) = 0;

    // The bank's market quotes on the same window, in its smaller font.
    virtual void Pörssikurssit(const std::string& otsikko, const std::vector<RaporttiRivi>& rivit)
    {
        Raportti(otsikko, rivit);
    }

    // A sound effect by name ("klik", "virhe", "siirto", ...). Plays to its end.
    virtual void Ääni(const std::string& nimi) = 0;

    // The money sign `RahaKyltti`: writes the text (see shell/Rahakyltti.h) and, with näytä,
    // makes the sign visible.
    virtual void Rahakyltti(const std::string& /*teksti*/, bool /*näytä*/) {}

    // Whether the report, message or event window shows: a multi-day run stops before a day then.
    virtual bool IkkunaNäkyvissä() const { return false; }

    // The input box: a prompt, a title and the default text. Returns the text typed, "" when
    // the player cancels.
    virtual std::string Syöte(const std::string& /*kehote*/, const std::string& /*otsikko*/,
                              const std::string& oletus)
    {
        return oletus;
    }

    // The status window `Tilanne` made visible, then its story panel `Tarina` with the text the
    // rules wrote (peli.ik.Tilanne); the status sheet is cleared from the window.
    virtual void NäytäTarina() {}
    // The main window's phone icon `Puhelin`: shown while a contract offer waits for a call.
    virtual void Puhelin(bool /*näkyvä*/) {}

    // A line for the program's log, which the player does not see: what the save writer had to
    // bring back within a saved game's ranges.
    virtual void Loki(const std::string& /*rivi*/) {}

    // `LopetaPeli`: music stopped, display given back, the program ended at once without
    // saving. The real one does not come back; a fake does, and its caller then stops.
    virtual void LopetaPeli() {}
};

} // namespace torpi
