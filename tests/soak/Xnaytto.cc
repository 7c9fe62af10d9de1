/*
 * Starts a private Xvfb server in a child process, learns the display number it picked through a
 * pipe, connects to it and drives it with the XTest extension. Pointer motion, button and key
 * events are faked and each call ends with a sync, so the server has handled the input before the
 * call returns. The set of held key codes is shared by press, release, reset and destructor, so
 * keys pressed down through this class are let up before the connection closes. A screen hash
 * reads back a root-window rectangle, and a close request sends the delete message straight to the
 * window.
 */
#include "soak/Xnaytto.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torpi::testi {
namespace {

// Tries each non-empty PATH entry for an executable of that name; an unset PATH is treated as
// empty and gives false.
bool Polulla(const char* ohjelma)
{
    const char* polku = std::getenv("PATH");
    std::istringstream osat(polku ? polku : "");
    for (std::string kansio; std::getline(osat, kansio, ':');)
        if (!kansio.empty() && access((kansio + "/" + ohjelma).c_str(), X_OK) == 0)
            return true;
    return false;
}

// A window gone between the map and the click is no fault of ours: the request just fails.
int OhitaVirhe(Display*, XErrorEvent*)
{
    // Returning lets Xlib carry on after a failed request instead of its default handler ending
    // the process.
    return 0;
}

} // namespace

XNäyttö::XNäyttö()
{
    // Checked before forking so a missing program raises XvfbPuuttuu, which callers can tell apart
    // from a start that failed.
    if (!Polulla("Xvfb"))
        throw XvfbPuuttuu("no Xvfb");
    int putki[2];
    if (pipe(putki) != 0)
        throw std::runtime_error("pipe");
    const char* nimetty = std::getenv("TORPI_XVFB_NAYTTO");
    const std::string pyydetty = nimetty && *nimetty ? nimetty : "";
    xvfb_ = fork();
    if (xvfb_ == 0) {
        // Goes with the soak, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(putki[0]);
        // The write end's descriptor number goes to -displayfd, where Xvfb writes the display
        // number it chose.
        const std::string fd = std::to_string(putki[1]);
        std::vector<const char*> argv{"Xvfb"};
        // With no name Xvfb gets no display argument and picks a free one itself.
        if (!pyydetty.empty())
            argv.push_back(pyydetty.c_str());
        for (const char* a : {"-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp"})
            argv.push_back(a);
        argv.push_back(nullptr);
        execvp("Xvfb", const_cast<char* const*>(argv.data()));
        // Reached only if exec fails; _exit keeps the child from running the parent's exit
        // handlers.
        _exit(127);
    }
    // The parent's copy of the write end must be closed, or the read below would never see end of
    // file if Xvfb dies without writing.
    close(putki[1]);
    // Xvfb writes its display number once it takes clients; nothing means it failed.
    std::string luku;
    char c = 0;
    // Reads byte by byte up to the newline: "93\n" gives the name ":93".
    while (read(putki[0], &c, 1) == 1 && c != '\n')
        luku += c;
    close(putki[0]);
    if (luku.empty()) {
        waitpid(xvfb_, nullptr, 0);
        xvfb_ = -1;
        throw std::runtime_error("Xvfb is installed, but it did not start");
    }
    nimi_ = ":" + luku;
    // Overwritten so programs started after this connect to this server.
    setenv("DISPLAY", nimi_.c_str(), 1);
    yhteys_ = XOpenDisplay(nimi_.c_str());
    int tapahtuma = 0, virhe = 0, suuri = 0, pieni = 0;
    // Every input method here goes through XTest, so without the extension nothing could be sent.
    if (!yhteys_ || !XTestQueryExtension(yhteys_, &tapahtuma, &virhe, &suuri, &pieni))
        throw std::runtime_error("no connection to Xvfb with its test extension on " + nimi_);
    XSetErrorHandler(OhitaVirhe);
    Alusta();
}

XNäyttö::~XNäyttö()
{
    if (yhteys_) {
        for (const unsigned koodi : alhaalla_)
            XTestFakeKeyEvent(yhteys_, koodi, False, CurrentTime);
        XCloseDisplay(yhteys_);
    }
    if (xvfb_ > 0) {
        kill(xvfb_, SIGTERM);
        waitpid(xvfb_, nullptr, 0);
    }
}

void XNäyttö::Alusta()
{
    // Keys from earlier calls go up first; buttons are not tracked, so all three get a release.
    // PointerRoot sends keys to whatever window is under the pointer.
    for (const unsigned koodi : alhaalla_)
        XTestFakeKeyEvent(yhteys_, koodi, False, CurrentTime);
    alhaalla_.clear();
    for (const unsigned nappi : {1U, 2U, 3U})
        XTestFakeButtonEvent(yhteys_, nappi, False, CurrentTime);
    XSetInputFocus(yhteys_, PointerRoot, RevertToPointerRoot, CurrentTime);
    Tasaa();
}

void XNäyttö::Tasaa()
{
    // Flushes the requests and waits until the server has processed them, keeping queued events.
    XSync(yhteys_, False);
}

void XNäyttö::Siirrä(int x, int y)
{
    XTestFakeMotionEvent(yhteys_, DefaultScreen(yhteys_), x, y, CurrentTime);
    Tasaa();
}

void XNäyttö::Napsauta(int x, int y, int nappi)
{
    // Moving first makes the press and release land at (x, y).
    XTestFakeMotionEvent(yhteys_, DefaultScreen(yhteys_), x, y, CurrentTime);
    XTestFakeButtonEvent(yhteys_, static_cast<unsigned>(nappi), True, CurrentTime);
    XTestFakeButtonEvent(yhteys_, static_cast<unsigned>(nappi), False, CurrentTime);
    Tasaa();
}

unsigned XNäyttö::Koodi(const std::string& nimi) const
{
    const KeySym symboli = XStringToKeysym(nimi.c_str());
    // An unknown name and a keysym with no key on this keyboard both give 0, which callers read as
    // no such key.
    return symboli == NoSymbol ? 0 : XKeysymToKeycode(yhteys_, symboli);
}

bool XNäyttö::Paina(const std::string& näppäin)
{
    if (!Alas(näppäin))
        return false;
    Ylös(näppäin);
    return true;
}

bool XNäyttö::Alas(const std::string& näppäin)
{
    // "shift+a" drops six characters to leave "a"; Shift_L goes down before the key and is
    // recorded so release and reset let it up.
    const bool vaihto = näppäin.starts_with("shift+");
    const unsigned koodi = Koodi(vaihto ? näppäin.substr(6) : näppäin);
    if (koodi == 0)
        return false;
    if (vaihto) {
        XTestFakeKeyEvent(yhteys_, Koodi("Shift_L"), True, CurrentTime);
        alhaalla_.insert(Koodi("Shift_L"));
    }
    XTestFakeKeyEvent(yhteys_, koodi, True, CurrentTime);
    alhaalla_.insert(koodi);
    Tasaa();
    return true;
}

void XNäyttö::Ylös(const std::string& näppäin)
{
    const bool vaihto = näppäin.starts_with("shift+");
    const unsigned koodi = Koodi(vaihto ? näppäin.substr(6) : näppäin);
    // Only keys recorded as down get a release, the key before Shift, the reverse of the press
    // order.
    if (koodi != 0 && alhaalla_.erase(koodi))
        XTestFakeKeyEvent(yhteys_, koodi, False, CurrentTime);
    if (vaihto && alhaalla_.erase(Koodi("Shift_L")))
        XTestFakeKeyEvent(yhteys_, Koodi("Shift_L"), False, CurrentTime);
    Tasaa();
}

std::uint64_t XNäyttö::Tiiviste(int x, int y, int leveys, int korkeus)
{
    const int ruutuL = DisplayWidth(yhteys_, DefaultScreen(yhteys_));
    const int ruutuK = DisplayHeight(yhteys_, DefaultScreen(yhteys_));
    // Clipped to the screen: x=1000, width=100 on a 1024-wide screen gives 1000..1024, 24 columns;
    // a rectangle fully off screen hashes to 0.
    const int x0 = std::clamp(x, 0, ruutuL), y0 = std::clamp(y, 0, ruutuK);
    const int x1 = std::clamp(x + leveys, 0, ruutuL), y1 = std::clamp(y + korkeus, 0, ruutuK);
    if (x1 <= x0 || y1 <= y0)
        return 0;
    XImage* kuva = XGetImage(yhteys_, DefaultRootWindow(yhteys_), x0, y0, static_cast<unsigned>(x1 - x0),
                             static_cast<unsigned>(y1 - y0), AllPlanes, ZPixmap);
    if (!kuva)
        return 0;
    // FNV-1a over the rows' bytes.
    std::uint64_t h = 1469598103934665603ULL;
    const auto* tavut = reinterpret_cast<const unsigned char*>(kuva->data);
    // bytes_per_line counts each row's padding too, so those bytes enter the hash.
    const std::size_t määrä = static_cast<std::size_t>(kuva->bytes_per_line) * static_cast<std::size_t>(kuva->height);
    for (std::size_t i = 0; i < määrä; ++i)
        h = (h ^ tavut[i]) * 1099511628211ULL;
    XDestroyImage(kuva);
    return h;
}

void XNäyttö::PyydäSulkemaan(unsigned long ikkuna)
{
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = ikkuna;
    e.xclient.message_type = XInternAtom(yhteys_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    // A WM_PROTOCOLS message with WM_DELETE_WINDOW in its first word is the close request; with no
    // event mask it goes only to the window's owner.
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(yhteys_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(yhteys_, ikkuna, False, NoEventMask, &e);
    Tasaa();
}

} // namespace torpi::testi
