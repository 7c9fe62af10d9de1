/*
 * Loads, ranks, writes and clears the record lists. NäytäListat and LaskeListat each build one
 * Viat, so every failure in a call notes its place but the notice shows only once. Both read the
 * list through LataaLista, which repairs an empty goal and falls back to the first mode.
 * LaskeListat recounts the points, ranks the mode's score with ListaSija and enters the name with
 * LisääListaan. SuljeListat writes only while the retirement story shows.
 */
#include "status/Listat.h"

#include <string>

#include "core/Luvut.h"
#include "core/Virhe.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"
#include "status/Pisteet.h"

namespace torpi {

namespace {

constexpr const char* Otsikko = "Torpi";
constexpr double Miljoona = 1000000;

// One failure notice a call, the place noted for each failure.
class Viat {
public:
    Viat(Peli& peli, std::string_view paikka) : peli_(peli), paikka_(paikka) {}
    void Vika()
    {
        // The place is noted on each failure, also after the notice has already been shown.
        peli_.m.VianPaikka = String(paikka_);
        if (kerrottu_)
            return;
        kerrottu_ = true;
        peli_.ui.Ilmoitus(std::string(ListaVika), Otsikko);
    }

private:
    Peli& peli_;
    std::string_view paikka_;
    bool kerrottu_ = false;
};

int PäiviäEnnen(int kuukausi)
{
    int päiviä = 0;
    for (int k = 1; k < kuukausi; ++k)
        päiviä += KuukaudenPituus(k);
    return päiviä;
}

ListanLataus LataaLista(Peli& peli, Viat& viat)
{
    Muuttujat& m = peli.m;
    ListanLataus l;
    // The caption is looked up before the repair below, so an empty goal leaves it null and the
    // caption as it was.
    l.otsikko = ListanMoodi(m.Tavoite);
    if (m.Tavoite.empty()) {
        peli.ui.Ilmoitus(std::string(TyhjäMoodi), Otsikko);
        m.Tavoite = String(Listamoodit[0].tavoite);
    }
    l.moodi = ListanMoodi(m.Tavoite);
    if (!l.moodi)
        l.moodi = &Listamoodit[0]; // an unknown goal keeps the free career's list
    const LuettuLista luettu = LueLista(peli.kansio, *l.moodi);
    l.lista = luettu.lista;
    if (!luettu.ehjä)
        viat.Vika();
    return l;
}

std::optional<double> Luku(const String& teksti)
{
    try {
        return Int(LueLuku(teksti));
    } catch (const Virhe&) {
        return std::nullopt;
    }
}

} // namespace

int PäiviäAlusta(const Muuttujat& m)
{
    // PäiviäEnnen(6) + 1 is the day of 1 June within its year, so 1 June 1980 gives 0 and 3 June
    // 1980 gives 2; every year counts 365 days.
    return (m.Vuosi - 1980) * 365 + PäiviäEnnen(m.Kuukausi) + m.Päivä - (PäiviäEnnen(6) + 1);
}

std::optional<double> ListaPisteet(const Muuttujat& m, const Listamoodi& moodi)
{
    if (!moodi.pieninParas)
        return Int(m.Pisteet);
    // A month end or an event after the announcement may take the money back under.
    if (m.TavoiteIlmoitettu)
        return m.TavoitePäivät;
    // Without an announcement, today's day count scores only while cash plus deposit less loan
    // reaches a million: 900000 cash, a 200000 deposit and a 50000 loan make 1050000 and score.
    if (static_cast<double>(m.Raha) + m.Tili - m.Laina < Miljoona)
        return std::nullopt;
    return PäiviäAlusta(m);
}

std::optional<int> ListaSija(const Ennätyslista& lista, double pisteet, bool pieninParas)
{
    // Scores 50, 40 and 30 where more is better: a new 40 passes rows 1 and 2 and takes rank 3,
    // below the equal row.
    for (int i = 0; i < ListanPaikat; ++i) {
        const auto rivi = Luku(lista.pisteet[i]);
        if (!rivi || (pieninParas ? *rivi > pisteet : *rivi < pisteet))
            return i + 1;
    }
    return std::nullopt;
}

void LisääListaan(Ennätyslista& lista, int sija, const String& nimi, const String& pisteet)
{
    const int r = sija - 1;
    if (r < 0 || r >= ListanPaikat)
        Heitä(virhe::Indeksi);
    for (int k = ListanPaikat - 1; k > r; --k) {
        lista.pisteet[k] = lista.pisteet[k - 1];
        lista.nimet[k] = lista.nimet[k - 1];
    }
    lista.nimet[r] = nimi;
    lista.pisteet[r] = pisteet;
}

ListanLataus NäytäListat(Peli& peli, bool kuvaVika)
{
    Viat viat(peli, NäyttöPaikka);
    if (kuvaVika)
        viat.Vika();
    ListanLataus l = LataaLista(peli, viat);
    peli.m.VirheMäärä = 0;
    return l;
}

ListanLataus LaskeListat(Peli& peli, bool kuvaVika)
{
    Viat viat(peli, SijoitusPaikka);
    if (kuvaVika)
        viat.Vika();
    ListanLataus l = LataaLista(peli, viat);
    std::optional<double> pisteet;
    try {
        (void)LaskePisteet(peli); // the career as it ended, not as the window last showed it
        pisteet = ListaPisteet(peli.m, *l.moodi);
        if (pisteet)
            l.sija = ListaSija(l.lista, *pisteet, l.moodi->pieninParas);
    } catch (const Virhe&) {
        // Any error in counting or ranking is the call's failure and clears the rank, so the
        // player is told the career missed the list.
        viat.Vika();
        l.sija.reset();
    }
    if (!l.sija) {
        peli.ui.Viesti(std::string(EiListalle), 0);
        return l;
    }
    const String nimi =
        ListaNimi(peli.ui.Syöte(std::string(NimiKehote), std::string(NimiOtsikko), peli.m.PelaajanNimi));
    LisääListaan(l.lista, *l.sija, nimi, Teksti(*pisteet));
    return l;
}

bool SuljeListat(Peli& peli, const Ennätyslista& näkyvä)
{
    peli.ui.Ääni("klik");
    tila::Tilanne& tilanne = peli.ik.Tilanne;
    // Closing writes the list and ends the game only while the retirement story shows; otherwise
    // nothing is written.
    if (!tilanne.Tarina)
        return false;
    tilanne.Tarina = false;
    const Listamoodi* moodi = ListanMoodi(peli.m.Tavoite);
    try {
        KirjoitaLista(peli.kansio, moodi ? *moodi : Listamoodit[0], näkyvä);
    } catch (const Virhe&) {
        // The game ends all the same; the list file still holds its old twenty lines.
        peli.ui.Ilmoitus(std::string(ListaEiTallentunut), Otsikko);
    }
    peli.ui.LopetaPeli();
    return true;
}

bool TyhjennäListat(Peli& peli)
{
    peli.ui.Ääni("klik");
    if (peli.ui.Viesti(std::string(TyhjennysKysymys), 1) != "Kyllä")
        return false;
    bool kerrottu = false;
    // A failed file does not stop the loop: each mode is still tried, and the notice shows at most
    // once.
    for (const Listamoodi& moodi : Listamoodit) {
        try {
            KirjoitaLista(peli.kansio, moodi, OletusLista(moodi));
        } catch (const Virhe&) {
            if (!kerrottu)
                peli.ui.Ilmoitus(std::string(TyhjennysVika), Otsikko);
            kerrottu = true;
        }
    }
    return true;
}

} // namespace torpi
