#pragma once
// An X server of the soak's own, Xvfb with no window manager, and the player's hands on it:
// the pointer, the buttons and the keys sent through the server's test extension, so the game
// gets them exactly as from a keyboard and a mouse. TORPI_XVFB_NAYTTO picks the display
// (":93"); without it Xvfb takes a free one.
#include <sys/types.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

struct _XDisplay;

namespace torpi::testi {

// Xvfb is not installed: the caller skips rather than fails.
struct XvfbPuuttuu : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class XNäyttö {
public:
    // Starts the server and connects to it; DISPLAY names it for the programs started after.
    XNäyttö();
    ~XNäyttö();
    XNäyttö(const XNäyttö&) = delete;
    XNäyttö& operator=(const XNäyttö&) = delete;

    const std::string& Nimi() const { return nimi_; }

    // The keys to the window under the pointer, as a bare display gives them; and every key
    // and button let up, so nothing held reaches the next game.
    void Alusta();

    void Siirrä(int x, int y);
    // Button 1 is the left, 3 the right.
    void Napsauta(int x, int y, int nappi = 1);
    // A key by its X name ("Return", "KP_Enter", "k"), "shift+" before it for Shift held.
    // False when the server's keyboard has no such key.
    bool Paina(const std::string& näppäin);
    bool Alas(const std::string& näppäin);
    void Ylös(const std::string& näppäin);

    // A hash of what the screen shows in that rectangle.
    std::uint64_t Tiiviste(int x, int y, int leveys, int korkeus);
    // Asks the top-level window to close, as a window manager does with its close button.
    void PyydäSulkemaan(unsigned long ikkuna);

private:
    unsigned Koodi(const std::string& nimi) const;
    void Tasaa();

    pid_t xvfb_ = -1;
    std::string nimi_;
    _XDisplay* yhteys_ = nullptr;
    std::set<unsigned> alhaalla_;
};

} // namespace torpi::testi
