// The saved-game writer: the item table's values as lines, scrambled, with the check file.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "core/Luvut.h"
#include "core/Merkisto.h"
#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTiedostot.h"
#include "gamestate/Vikailmoitus.h"

namespace torpi {

namespace {

class Kirjoittaja {
public:
    // Room for a game of many years' graphs; the lines are written straight into it, and it
    // is not cleared first, since every byte of it is written before it is read. A writer that
    // checks stops at the first value outside the reader's rules, which it tells by `Kelpaa`;
    // the check rides on the writing, so a save costs next to nothing more.
    explicit Kirjoittaja(bool tarkista)
        : sisältö_(std::make_unique_for_overwrite<char[]>(1 << 15)), tila_(1 << 15), tarkista_(tarkista)
    {
    }

    void Rivi(std::string_view rivi)
    {
        Varaa(rivi.size() + 2);
        if (SekoitaAscii(sisältö_.get() + koko_, rivi)) {
            koko_ += rivi.size();
        } else {
            const std::string tavut = Sekoita(rivi);
            Varaa(tavut.size() + 2);
            std::memcpy(sisältö_.get() + koko_, tavut.data(), tavut.size());
            koko_ += tavut.size();
        }
        sisältö_[koko_++] = '\r';
        sisältö_[koko_++] = '\n';
    }

    // A whole number as `TiedostoLuku` writes it (" 12 ", "-3 "), without the texts between.
    void Luku(long long x)
    {
        std::array<char, 24> puskuri;
        char* alku = puskuri.data();
        if (x >= 0)
            *alku++ = ' ';
        char* loppu = std::to_chars(alku, puskuri.data() + puskuri.size() - 1, x).ptr;
        *loppu++ = ' ';
        Rivi(std::string_view(puskuri.data(), static_cast<std::size_t>(loppu - puskuri.data())));
    }

    bool Kelpaa() const { return kelpaa_; }

    void Arvo(const Kohde& k, Paikka p)
    {
        if (!kelpaa_)
            return;
        // Each number checked where its kind is known: a value of the record a time.
        const auto rajoissa = [&](double x) {
            kelpaa_ = !tarkista_ || k.väli.Sisältää(x);
            return kelpaa_;
        };
        switch (k.muoto) {
        case Muoto::Tavu:
            if (const Byte x = *std::get<Byte*>(p); rajoissa(x))
                Luku(x);
            break;
        case Muoto::Kokonaisluku:
            if (const Integer x = *std::get<Integer*>(p); rajoissa(x))
                Luku(x);
            break;
        case Muoto::Pitkä:
            if (const Long x = *std::get<Long*>(p); rajoissa(x))
                Luku(x);
            break;
        case Muoto::Liukuluku:
            if (const Single x = *std::get<Single*>(p); rajoissa(x))
                Rivi(TiedostoLuku(x));
            break;
        case Muoto::Totuus: Rivi(TiedostoTotuus(*std::get<Boolean*>(p))); break;
        case Muoto::Merkkijono: Rivi(*std::get<String*>(p)); break;
        case Muoto::Valinta:
        case Muoto::Rulla: {
            // A position no reader would take back is refused here, not found at the next load.
            const Integer arvo = *std::get<Integer*>(p);
            if (!rajoissa(arvo))
                break;
            const Integer ylä = k.muoto == Muoto::Valinta ? Integer{1} : k.ylä;
            if (arvo < 0 || arvo > ylä)
                Heitä(virhe::Ominaisuus);
            Luku(arvo);
            break;
        }
        case Muoto::Lista: {
            const auto& lista = *std::get<std::vector<String>*>(p);
            if (lista.size() > static_cast<std::size_t>(std::numeric_limits<Integer>::max()))
                Heitä(virhe::Ylivuoto);
            Luku(static_cast<long long>(lista.size()));
            for (const String& merkintä : lista)
                Rivi(merkintä);
            break;
        }
        }
    }

    void Kohteet(std::span<const Kohde> kohteet, Muuttujat& m, Ikkunatila& ik)
    {
        for (const Kohde& k : kohteet) {
            for (int i = 0; i < k.määrä; ++i)
                Arvo(k, k.paikka(m, ik, i));
            if (!tarkista_)
                continue;
            // The few runs with a rule between their values are checked once written.
            if (k.sopii)
                for (int i = 0; i < k.määrä; ++i)
                    kelpaa_ = kelpaa_ && k.sopii(m, i);
            if (k.yhteensä != std::numeric_limits<double>::infinity())
                kelpaa_ = kelpaa_ && YhteensäRajoissa(k, m, ik, k.määrä);
        }
    }

    std::string Valmis() && { return std::string(sisältö_.get(), koko_); }

private:
    void Varaa(std::size_t lisää)
    {
        if (koko_ + lisää <= tila_)
            return;
        tila_ = std::max(tila_ * 2, koko_ + lisää);
        auto uusi = std::make_unique_for_overwrite<char[]>(tila_);
        std::memcpy(uusi.get(), sisältö_.get(), koko_);
        sisältö_ = std::move(uusi);
    }

    std::unique_ptr<char[]> sisältö_; // its first `koko_` bytes written, room for `tila_`
    std::size_t tila_;
    std::size_t koko_ = 0;
    bool tarkista_;
    bool kelpaa_ = true;
};

// The content; with `tarkista`, none when a value lies outside the reader's rules.
std::optional<std::string> Kirjoita(const Muuttujat& m, const Ikkunatila& ik, bool tarkista)
{
    // The table's accessors reach fields for reading and writing alike; the writer only reads
    // through them, so the state need not be copied for them (every month's autosave would).
    auto& mk = const_cast<Muuttujat&>(m);
    auto& ikk = const_cast<Ikkunatila&>(ik);
    Kirjoittaja k(tarkista);
    k.Kohteet(Kohteet(), mk, ikk);
    k.Rivi(TiedostoLuku(LisäosanVersio));
    k.Rivi(TiedostoLuku(RivienMäärä(Lisäkohteet())));
    k.Kohteet(Lisäkohteet(), mk, ikk);
    if (!k.Kelpaa())
        return std::nullopt;
    return std::move(k).Valmis();
}

} // namespace

std::string KirjoitaTallenne(const Muuttujat& m, const Ikkunatila& ik)
{
    return *Kirjoita(m, ik, false);
}

bool TallennaTilanne(Peli& peli)
{
    VartioituAjo ajo(peli, std::string(TallennusPaikka));
    const String nimi = peli.ik.Tilanne.Kohde;
    try {
        if (!KelvollinenNimi(nimi))
            Heitä(virhe::Tiedostonimi);
        std::optional<std::string> sav = Kirjoita(peli.m, peli.ik, true);
        if (!sav) {
            // No path of play may leave a value that the reader refuses: whatever one did is
            // brought back, and told in the log so that the path can be found and mended.
            for (const std::string& rivi : TuoRajoihin(peli.m, peli.ik))
                peli.ui.Loki(rivi);
            sav = KirjoitaTallenne(peli.m, peli.ik);
        }
        KorvaaTiedostot({
            {peli.kansio.KohdeTarkasti(TallennePolku(nimi, ".sav")), *sav},
            {peli.kansio.KohdeTarkasti(TallennePolku(nimi, ".fxf")), Tarkiste(*sav) + "\r\n"},
        });
    } catch (const Virhe& v) {
        IlmoitaJaJatka(peli, v);
        return false;
    }
    if (nimi != AutosaveNimi) {
        // The game is saved by now; a failure here only loses the start screen's offer.
        try {
            KorvaaTiedostot({{peli.kansio.Kohde(SavetusPolku), KoodaaYksitavuiseksi(nimi) + "\r\n"}});
        } catch (const Virhe& v) {
            IlmoitaJaJatka(peli, v);
        }
    }
    ajo.Valmis();
    return true;
}

} // namespace torpi
