/*
 * Keeps the playlist read from the music folder, moves its selection by list order or by a random
 * draw, and drives the MIDI player through set-up, loading, playing, stopping and release. Each
 * selection change goes to the listener set with KunValintaMuuttuu, and the play calls then load
 * the selected song. The player's end-of-song report comes back through the callback set in the
 * constructor, which picks the next song by the settings and plays it. After a failed set-up or
 * LopetaMidit, a play only shows a message, and stopping and end reports do nothing until
 * AlustaMidit succeeds.
 */
#include "shell/Musiikki.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "platform/NimienVertailu.h"
#include "gamestate/Ilmoitus.h"

namespace torpi {

namespace fs = std::filesystem;

namespace {

const char* const kEiAlustettu = "Midejä ei saatu alustettua. Midit eivät ehkä tule toimimaan oikein.";
const char* const kEiMidejä =
    "Peli ei löytänyt midejä musiikkikansiosta. Tarkasta midejen sijainti ja korjaa mahdolliset virheet. "
    "Ongelman jatkuessa ota yhteyttä pelin tekijään.";

// Builds the set-up failure text from the error's number and description; AlustaMidit shows it
// only when set-up failed.
std::string AlustusViesti(const Virhe& v)
{
    return std::string("Torpi suoritti vikatilan Midien initializoimisessa.") + "\n" + "Vian numero : " +
           std::to_string(v.Numero()) + ". Vika selite : " + v.what() + "\r\n" +
           "Jos omistat Windows Vista käyttöjärjestelmän on tämä todennäköinen syy ongelmaan." + "\r\n" +
           "Windows Vista käyttöjärjestelmä ei kykene soittamaan DirectX 8:n midi toistoa, koska Vistalla ei ole "
           "kaikkia tarvittavia .dll tiedostoja. Yksi näistä on dx8vb.dll." +
           "Peli tulee jatkumaan muuten normaalisti, mutta et tule kuulemaan musiikkia taustalla." + "\r\n" +
           "Jos haluat ratkaista ongelman, mene " + TukiOsoite +
           " osoitteen foorumille, missä kerrotaan tarkemmin miten ongelma saadaan ratkaistua.";
}

// However the random source behaves, a draw that keeps landing on the first entry ends here.
constexpr int kArvontojaEnintään = 1000;

} // namespace

std::vector<std::string> Midit(const Kansio& kansio)
{
    std::vector<std::string> biisit;
    // A missing folder gives an empty list rather than an error, so the game goes on with no
    // songs.
    const auto kansioPolku = kansio.Etsi(R"(\Midi)");
    if (!kansioPolku)
        return biisit;
    std::error_code ec;
    // With an error code, a folder that cannot be opened, or an error partway through, ends the
    // loop with the names gathered so far instead of throwing.
    for (fs::directory_iterator it(*kansioPolku, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code tyyppi;
        // An entry whose type cannot be read counts as not a regular file and is skipped.
        if (!it->is_regular_file(tyyppi))
            continue;
        const std::string nimi = it->path().filename().string();
        // The name must be longer than its extension, so a file named just ".mid" is left out; the
        // comparison key lets ".MID" match too.
        if (nimi.size() > 4 && nimi::VertailuAvain(nimi.substr(nimi.size() - 4)) == U".mid")
            biisit.push_back(nimi);
    }
    // Names equal but for letter case fall back to their bytes, so the order is the same on every
    // read: "A.mid" comes before "a.mid".
    std::sort(biisit.begin(), biisit.end(), [](const std::string& a, const std::string& b) {
        const auto ka = nimi::VertailuAvain(a), kb = nimi::VertailuAvain(b);
        return ka != kb ? ka < kb : a < b;
    });
    return biisit;
}

void SeuraavaJärjestyksessä(Soittolista& lista)
{
    const int määrä = static_cast<int>(lista.biisit.size());
    if (määrä == 0)
        return;
    // With 3 songs: selection 0 gives 1, 2 gives 0, and −1 or any stale index outside the list
    // (say 5) gives 0.
    lista.valittu = lista.valittu >= 0 && lista.valittu < määrä - 1 ? lista.valittu + 1 : 0;
}

std::optional<int> ArvottuBiisi(Satunnainen& rnd, int määrä)
{
    if (määrä <= 0)
        return std::nullopt;
    if (määrä == 1)
        return 0;
    // For two or more songs index 0 is never returned; the bound keeps a source stuck on 0 from
    // looping forever.
    for (int kerta = 0; kerta < kArvontojaEnintään; ++kerta) {
        const int i = Arvo(rnd, määrä);
        if (i != 0)
            return i;
    }
    // Here määrä is at least 2, so index 1 exists.
    return 1;
}

void ArvoBiisi(Soittolista& lista, Satunnainen& rnd)
{
    // With an empty list the selection is left as it was.
    if (const auto i = ArvottuBiisi(rnd, static_cast<int>(lista.biisit.size())))
        lista.valittu = *i;
}

Musiikki::Musiikki(Peli& peli, MidiSoitin& soitin) : peli_(peli), soitin_(soitin)
{
    // The callback holds this object; the destructor clears it so the player never calls into a
    // destroyed Musiikki.
    soitin_.KunBiisiLoppuu([this] { BiisiLoppui(); });
}

Musiikki::~Musiikki()
{
    soitin_.KunBiisiLoppuu(nullptr);
}

void Musiikki::LueSoittolista()
{
    // The listener hears of the change even when the list and selection come out as before.
    lista_ = Soittolista{Midit(peli_.kansio), -1};
    ValintaMuuttui();
}

void Musiikki::Valitse(int indeksi)
{
    // −1 clears the selection; an index outside the list, or the one already selected, is ignored
    // without notifying.
    if (indeksi < -1 || indeksi >= static_cast<int>(lista_.biisit.size()) || indeksi == lista_.valittu)
        return;
    lista_.valittu = indeksi;
    ValintaMuuttui();
}

void Musiikki::ValintaMuuttui()
{
    if (valintaMuuttui_)
        valintaMuuttui_();
}

bool Musiikki::AlustaMidit()
{
    try {
        soitin_.Alusta();
        alustettu_ = true;
        alustusVirhe_.reset();
    } catch (const Virhe& v) {
        alustettu_ = false;
        alustusVirhe_ = v;
    } catch (const std::exception& e) {
        alustettu_ = false;
        alustusVirhe_ = Virhe(virhe::AliohjelmaPuuttuu, e.what());
    }
    if (!alustettu_) {
        peli_.m.VianPaikka = "Initializoimassa Midejä";
        Ilmoita(peli_, AlustusViesti(*alustusVirhe_));
    }
    return alustettu_;
}

void Musiikki::SoitaMidi()
{
    if (!alustettu_) {
        Ilmoita(peli_, kEiAlustettu);
        return;
    }
    try {
        // No selection gives an empty name, so the lookup points at the folder itself, which is
        // not a regular file and raises EiTiedostoa; an index beyond the list throws from at() and
        // is caught the same way.
        const std::string nimi = lista_.valittu >= 0 ? lista_.biisit.at(static_cast<std::size_t>(lista_.valittu)) : "";
        const auto tiedosto = peli_.kansio.Etsi(R"(\Midi\)" + nimi);
        std::error_code ec;
        if (!tiedosto || !fs::is_regular_file(*tiedosto, ec))
            Heitä(virhe::EiTiedostoa);
        soitin_.Lataa(*tiedosto);
    } catch (const std::exception&) {
        Ilmoita(peli_, kEiMidejä);
        // The song loaded before starts again; with none there is nothing to play, and one
        // message says so.
        if (!soitin_.Ladattu())
            return;
    }
    // Starting is tried apart from loading, so a failed start after a good load shows the same
    // message.
    try {
        soitin_.Käynnistä();
    } catch (const std::exception&) {
        Ilmoita(peli_, kEiMidejä);
    }
}

void Musiikki::PysäytäMidi()
{
    // Before set-up or after release the player is not touched.
    if (alustettu_)
        soitin_.Pysäytä();
}

bool Musiikki::LopetaMidit()
{
    // Cleared before releasing so that, even if the release fails, later plays, stops and end
    // reports treat the music as ended.
    alustettu_ = false;
    try {
        soitin_.Vapauta();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Musiikki::ArvoJaSoita()
{
    ArvoBiisi(lista_, peli_.rnd);
    // Notified even when the draw left the selection unchanged.
    ValintaMuuttui();
    SoitaMidi();
}

void Musiikki::SeuraavaJaSoita()
{
    SeuraavaJärjestyksessä(lista_);
    ValintaMuuttui();
    SoitaMidi();
}

void Musiikki::AloitaTaustamusiikki()
{
    if (peli_.m.TaustaMusiikki)
        ArvoJaSoita();
}

void Musiikki::BiisiLoppui()
{
    // An end reported after LopetaMidit or a failed set-up moves nothing.
    if (!alustettu_)
        return;
    // The setting is read at each end, so a change takes effect from the next song.
    if (peli_.m.SatunnainenBiisi)
        ArvoBiisi(lista_, peli_.rnd);
    else
        SeuraavaJärjestyksessä(lista_);
    ValintaMuuttui();
    SoitaMidi();
}

} // namespace torpi
