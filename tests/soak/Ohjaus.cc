/*
 * Drives the game through the map it writes. OdotaKarttaa reads the game's latest map every 40 ms
 * until a condition holds, and raises Jumissa if the game ends first or the time runs out; the
 * message is built by Kuvaus from the last map seen. The entry helpers wait for the start panel,
 * click a control at the middle of its place on the map, and then wait for the main window.
 */
#include "soak/Ohjaus.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "support/Aikaraja.h"

namespace torpi::testi {

std::string Kuvaus(const Kartta& k)
{
    // An empty front window reads "nothing", and a disabled one gets a "(disabled)" mark.
    std::string s = "in front " + (k.edessä.empty() ? std::string("nothing") : k.edessä) +
                    (k.käytössä ? "" : " (disabled)") + ", keys on " + k.fokus + ", shown [" + k.ikkunat + "]";
    if (!k.viesti.empty()) {
        // The cut falls at 80 bytes and steps back over UTF-8 continuation bytes (10xxxxxx). For
        // example, if an "ä" takes bytes 79–80, byte 80 is a continuation byte, so the length
        // drops to 79 and the whole "ä" is left out.
        std::size_t pituus = std::min<std::size_t>(k.viesti.size(), 80);
        // Whole characters only.
        while (pituus < k.viesti.size() && (static_cast<unsigned char>(k.viesti[pituus]) & 0xC0) == 0x80)
            --pituus;
        std::string viesti = k.viesti.substr(0, pituus);
        // Newlines become spaces so the description stays on one line.
        for (char& c : viesti)
            if (c == '\n')
                c = ' ';
        s += ", message \"" + viesti + "\"";
    }
    return s;
}

Kartta OdotaKarttaa(Peliprosessi& peli, std::string_view mitä, const std::function<bool(const Kartta&)>& ehto, int ms)
{
    // A value of 0 or below takes the tests' shared ceiling.
    const auto raja = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms > 0 ? ms : AikarajaMs());
    std::optional<Kartta> viimeisin;
    for (;;) {
        // A map that cannot be read yet just means another round. A map that fails the condition
        // is kept for the stuck message.
        if (std::optional<Kartta> k = peli.Ruutu()) {
            if (ehto(*k))
                return *k;
            viimeisin = std::move(k);
        }
        // The map is checked before liveness, so a game that wrote the wanted map and then exited
        // still counts as reached.
        if (!peli.Elossa())
            throw Jumissa("the game ended (" + peli.Loppu() + ") while waiting for " + std::string(mitä) +
                          "; the end of its log:\n" + peli.LokinLoppu(40));
        if (std::chrono::steady_clock::now() >= raja)
            throw Jumissa("stuck waiting for " + std::string(mitä) + "; " +
                          (viimeisin ? Kuvaus(*viimeisin) : std::string("the game wrote no map")));
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
}

void Napsauta(XNäyttö& x, const Ohjain& o, int nappi)
{
    // The click goes to the centre the map gives the control, and `nappi` is passed on unchanged.
    x.Napsauta(o.KeskiX(), o.KeskiY(), nappi);
}

void OsoitinPeliin(XNäyttö& x, const Kartta& k)
{
    x.Siirrä(k.x + k.leveys / 2, k.y + k.korkeus / 2);
}

Kartta OdotaAlkua(Peliprosessi& peli)
{
    return OdotaKarttaa(peli, "the start panel", [](const Kartta& k) { return k.Edessä("Alku") && k.Etsi("Command1"); });
}

namespace {

Kartta OdotaPääikkunaa(Peliprosessi& peli)
{
    return OdotaKarttaa(peli, "the main window", [](const Kartta& k) { return k.Edessä("Torpi") && k.Etsi("Command4"); });
}

} // namespace

Kartta JatkaPeliä(XNäyttö& x, Peliprosessi& peli)
{
    const Kartta alku = OdotaKarttaa(peli, "the start panel's \"Jatka tilannetta\"",
                                     [](const Kartta& k) { return k.Edessä("Alku") && k.Etsi("Command2"); });
    // The wait's condition requires Command2 on this map, so the lookup finds it.
    Napsauta(x, *alku.Etsi("Command2"));
    return OdotaPääikkunaa(peli);
}

Kartta AloitaUusiPeli(XNäyttö& x, Peliprosessi& peli, const std::string& nimi)
{
    const Kartta alku = OdotaKarttaa(peli, "the start panel's name", [](const Kartta& k) {
        return k.Edessä("Alku") && k.Etsi("Command1") && k.Etsi("Nimesi");
    });
    Napsauta(x, *alku.Etsi("Nimesi"));
    // The panel offers the name played last: it goes first.
    x.Paina("End");
    // From the end of the field, 40 BackSpaces clear an offered name of up to 40 characters.
    for (int i = 0; i < 40; ++i)
        x.Paina("BackSpace");
    // Each character is sent as its own one-character key name.
    for (const char c : nimi)
        x.Paina(std::string(1, c));
    Napsauta(x, *alku.Etsi("Command1"));
    return OdotaPääikkunaa(peli);
}

} // namespace torpi::testi
