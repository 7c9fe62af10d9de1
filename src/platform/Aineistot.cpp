#include "platform/Aineistot.h"

namespace torpi::aineistot {
namespace {

using enum Laji;

// Sizes follow the controls that show the pictures (15 twips to a pixel). Pictures that a
// control stretches are drawn at about its size; panel backgrounds, which a picture box draws
// from its top left corner, cover the largest panel that takes them.
constexpr Aineisto taulu[] = {
    // Window backgrounds.
    {R"(\Kuvat\mökki.jpg)", Ikkunatausta, 800, 600},
    {R"(\Kuvat\varasto.jpg)", Ikkunatausta, 800, 600},
    {R"(\Kuvat\Metsä.jpg)", Ikkunatausta, 800, 600},
    {R"(\Kuvat\Tuotteet.jpg)", Ikkunatausta, 800, 600},
    {R"(\Kuvat\pankki.jpg)", Ikkunatausta, 800, 600},
    {R"(\Kuvat\iltapelto.jpg)", Ikkunatausta, 800, 600},
    {R"(\Kuvat\kirkonkylä.jpg)", Ikkunatausta, 800, 600},
    {R"(\Kuvat\PeltoTaloja.jpg)", Ikkunatausta, 800, 600},
    {R"(\Kuvat\Käyrät.jpg)", Ikkunatausta, 800, 600},
    {R"(\Kuvat\Kylväminen.jpg)", Ikkunatausta, 800, 600},
    {R"(\Kuvat\Sopimukset.jpg)", Ikkunatausta, 800, 600},
    {R"(\Kuvat\Mainostausta.jpg)", Ikkunatausta, 800, 600},

    {R"(\Kuvat\Talvi.jpg)", Vuodenaika, 800, 600},
    {R"(\Kuvat\Kevät.jpg)", Vuodenaika, 800, 600},
    {R"(\Kuvat\Kesä.jpg)", Vuodenaika, 800, 600},
    {R"(\Kuvat\Syksy.jpg)", Vuodenaika, 800, 600},

    // Panels and small windows: detail panels, the music player, the loading panel.
    {R"(\Kuvat\Valotausta1.jpg)", Paneelitausta, 400, 300},
    {R"(\Kuvat\Valotausta2.jpg)", Paneelitausta, 400, 300},
    {R"(\Kuvat\Valotausta3.jpg)", Paneelitausta, 400, 300},
    {R"(\Kuvat\Valotausta4.jpg)", Paneelitausta, 400, 300},
    {R"(\Kuvat\Valotausta5.jpg)", Paneelitausta, 400, 300},
    {R"(\Kuvat\OhraPelto2.jpg)", Paneelitausta, 640, 420},  // job, shop and contract panels, record lists
    {R"(\Kuvat\peltosumu.jpg)", Paneelitausta, 482, 297},   // the message box
    {R"(\Kuvat\peltosumu2.jpg)", Paneelitausta, 482, 297},
    {R"(\Kuvat\Vihko.gif)", Paneelitausta, VihkonLeveys, VihkonKorkeus}, // the monthly report, the insurance sheet

    {R"(\Kuvat\otsikko1.jpg)", Otsikko, 490, 33},
    {R"(\Kuvat\otsikko2.jpg)", Otsikko, 490, 33},
    {R"(\Kuvat\otsikko3.jpg)", Otsikko, 490, 33},

    {R"(\Kuvat\vinku.jpg)", Logo, 360, 240},       // first splash picture
    {R"(\Kuvat\software.jpg)", Logo, 420, 100},    // second splash picture
    {R"(\Kuvat\vinkulabs.jpg)", Logo, 380, 44},    // banner above the start panel

    {R"(\Kuvat\Buttons\nappi.jpg)", Nappi, 160, 36},   // the start screen's buttons
    {R"(\Kuvat\Buttons\nappi2.jpg)", Nappi, 140, 33},  // every other skinned button
    {R"(\Kuvat\Buttons\nappi3.jpg)", Nappi, 89, 40},   // the statistics window's graph buttons
    {R"(\Kuvat\Buttons\Nappi_Kesa.gif)", Nappi, 170, 33},
    {R"(\Kuvat\Buttons\Nappi_Kesa2.gif)", Nappi, 170, 33},
    {R"(\Kuvat\Buttons\Nappi_Syksy.gif)", Nappi, 170, 33},
    {R"(\Kuvat\Buttons\Nappi_Syksy2.gif)", Nappi, 170, 33},
    {R"(\Kuvat\Buttons\Nappi_Talvi.gif)", Nappi, 170, 33},
    {R"(\Kuvat\Buttons\Nappi_Talvi2.gif)", Nappi, 170, 33},
    {R"(\Kuvat\Buttons\Nappi_Kevat.gif)", Nappi, 170, 33},
    {R"(\Kuvat\Buttons\Nappi_Kevat2.gif)", Nappi, 170, 33},

    {R"(\Kuvat\Tähti.gif)", Tähti, 25, 25},   // earned
    {R"(\Kuvat\Tähti2.gif)", Tähti, 25, 25},  // not yet earned

    // In the order of the weather table.
    {R"(\Kuvat\sää\aurinkoinen.gif)", Sää, 48, 44},
    {R"(\Kuvat\sää\aurinkopuolipilvinen.gif)", Sää, 48, 44},
    {R"(\Kuvat\sää\aurinkopilvinen.gif)", Sää, 48, 44},
    {R"(\Kuvat\sää\pilvinen.gif)", Sää, 48, 44},
    {R"(\Kuvat\sää\sadekuuro.gif)", Sää, 48, 44},
    {R"(\Kuvat\sää\sateinen.gif)", Sää, 48, 44},
    {R"(\Kuvat\sää\lumisateinen.gif)", Sää, 48, 44},
    {R"(\Kuvat\sää\lumipyry.gif)", Sää, 48, 44},
    {R"(\Kuvat\sää\ukkonen.gif)", Sää, 48, 44},
    {R"(\Kuvat\sää\raekuuro.gif)", Sää, 48, 44},

    // In the order of `Tuote`.
    {R"(\Kuvat\tuotteet\maito.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\liha.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\villa.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\muna.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\turkki.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\rehu.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\puu.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\lauta.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\vihannes.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\juusto.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\jauho.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\vilja.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\lanta.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\leipä.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\vaate.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\makkara.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\leivos.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\marja.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\viini.gif)", Tuote, 64, 64},
    {R"(\Kuvat\tuotteet\hunaja.gif)", Tuote, 64, 64},

    {R"(\Kuvat\Eläimet\Lehmä.gif)", Eläin, 105, 89},
    {R"(\Kuvat\Eläimet\Sonni.gif)", Eläin, 105, 89},
    {R"(\Kuvat\Eläimet\Emakko.gif)", Eläin, 105, 89},
    {R"(\Kuvat\Eläimet\Karju.gif)", Eläin, 105, 89},
    {R"(\Kuvat\Eläimet\Lammas.gif)", Eläin, 105, 89},
    {R"(\Kuvat\Eläimet\Pässi.gif)", Eläin, 105, 89},
    {R"(\Kuvat\Eläimet\Kana.gif)", Eläin, 105, 89},
    {R"(\Kuvat\Eläimet\Kukko.gif)", Eläin, 105, 89},
    {R"(\Kuvat\Eläimet\KettuNaaras.gif)", Eläin, 105, 89},
    {R"(\Kuvat\Eläimet\KettuUros.gif)", Eläin, 105, 89},
    {R"(\Kuvat\Eläimet\Tamma.gif)", Eläin, 105, 89},
    {R"(\Kuvat\Eläimet\Ori.gif)", Eläin, 105, 89},

    // In the order of the labour window's jobs.
    {R"(\Kuvat\ihmiset\nahkuri.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\puutarhuri.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\leipuri.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\teurastaja.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\metsuri.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\kirvesmies.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\ompelija.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\meijeri.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\koira.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\siivooja.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\mylläri.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\kirjanpitäjä.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\Tallimestari.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\siementäjä.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\viinimestari.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\mehiläishoitaja.jpg)", Ihminen, 81, 97},
    {R"(\Kuvat\ihmiset\Varastotyöntekijä.jpg)", Ihminen, 81, 97},

    // In the order of `Rakennuslaji`; the picture boxes take their pictures' size.
    {R"(\Kuvat\Rakennukset\Navetta.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Siilo.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Varasto.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Saha.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Kasvihuone.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Meijeri.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Mylly.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Ompelimo.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Leipomo.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Teurastamo.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Rehuntuotanto.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Hevostalli.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Marjat.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Viinitehdas.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Mehiläistarha.jpg)", Rakennus, 100, 62},
    {R"(\Kuvat\Rakennukset\Pakkaamo.jpg)", Rakennus, 100, 62},

    {R"(\Kuvat\maat\metsä.jpg)", Maa, 120, 90},
    {R"(\Kuvat\maat\pelto.jpg)", Maa, 120, 90},
    {R"(\Kuvat\maat\jouto.jpg)", Maa, 120, 90},
    {R"(\Kuvat\maat\kylvä.jpg)", Maa, 120, 90},
    {R"(\Kuvat\maat\korjaa.jpg)", Maa, 120, 90},
    {R"(\Kuvat\maat\laidun.jpg)", Maa, 120, 90},

    // The event window stretches them to 492 x 368; Pako.jpg is also the start panel's.
    {R"(\Kuvat\sattumat\aktivisti.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\alamaailma.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\joulu.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\korjaaja.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\lakimies.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\lehti.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\media.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\Metsästäjä.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\myrsky.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\Onnittelu.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\Pako.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\pilaantunut.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\suku.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\suku2.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\tapaturma.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\Tauti.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\Tauti2.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\tulipalo.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\tulipalo2.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\tuomari.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\varkaita.jpg)", Sattuma, 492, 368},
    {R"(\Kuvat\sattumat\varkaita2.jpg)", Sattuma, 492, 368},

    // In the order of `Mainoslaji`, then the lock shown over a locked medium.
    {R"(\Kuvat\juliste.jpg)", Mainos, 161, 129},
    {R"(\Kuvat\sanomalehti.jpg)", Mainos, 161, 129},
    {R"(\Kuvat\radio.jpg)", Mainos, 161, 129},
    {R"(\Kuvat\televisio.jpg)", Mainos, 161, 129},
    {R"(\Kuvat\lukko.gif)", Mainos, 161, 129},

    {R"(\Kuvat\Kohdistin.gif)", Kuvake, 105, 89},   // hover frame over an animal picture
    {R"(\Kuvat\diplomi1.gif)", Kuvake, 153, 97},    // the status window's star diploma
    {R"(\Kuvat\rahakyltti.jpg)", Kuvake, 280, 25},  // the money sign's background

    {R"(\Kuvat\talikko.ico)", Kursori, 32, 32},

    // Not named by the game's rules: pictures the windows keep with their layout.
    {R"(\Kuvat\ikkunat\Torpi.ico)", Ikkunakuva, 32, 32},     // window icon
    {R"(\Kuvat\ikkunat\Puhelin.gif)", Ikkunakuva, 40, 40},   // the main window's phone icon
    {R"(\Kuvat\ikkunat\Soitin.gif)", Ikkunakuva, 32, 32},    // the music player's icon
    {R"(\Kuvat\ikkunat\Mittari.gif)", Ikkunakuva, 21, 84},   // a gauge's frame
    {R"(\Kuvat\ikkunat\Sulje.jpg)", Ikkunakuva, 137, 33},    // the event window's "Sulje" button
    {R"(\Kuvat\ikkunat\Taulu.jpg)", Ikkunakuva, 581, 349},   // the statistics graph's paper
    {R"(\Kuvat\ikkunat\Mansikka.gif)", Ikkunakuva, 40, 40},  // the sowing window's crops
    {R"(\Kuvat\ikkunat\Peruna.gif)", Ikkunakuva, 40, 40},
    {R"(\Kuvat\ikkunat\Rypsi.gif)", Ikkunakuva, 40, 40},
    {R"(\Kuvat\ikkunat\Tähkä.gif)", Ikkunakuva, 40, 40},

    {R"(\Äänet\klik1.wav)", Ääni},
    {R"(\Äänet\klik2.wav)", Ääni},
    {R"(\Äänet\klik3.wav)", Ääni},
    {R"(\Äänet\siirto.wav)", Ääni},
    {R"(\Äänet\virhe.wav)", Ääni},
    {R"(\Äänet\Koputus.wav)", Ääni},
    {R"(\Äänet\Kolina.wav)", Ääni},
    {R"(\Äänet\Tuli.wav)", Ääni},
    {R"(\Äänet\Kärpänen.wav)", Ääni},
    {R"(\Äänet\Sairas.wav)", Ääni},

    // The playlist is the folder sorted by name; shuffling never draws the first song.
    {R"(\Midi\Aamu navetalla.mid)", Musiikki},
    {R"(\Midi\Heinäpolkka.mid)", Musiikki},
    {R"(\Midi\Kesäillan valssi.mid)", Musiikki},
    {R"(\Midi\Kylätie.mid)", Musiikki},
    {R"(\Midi\Pellon laidalla.mid)", Musiikki},
    {R"(\Midi\Sadepäivä.mid)", Musiikki},

    {R"(\Data\Asetukset.dat)", Data},
    {R"(\Data\RaviHevoset.txt)", Data},
};

} // namespace

std::span<const Aineisto> Kaikki() { return taulu; }

const Aineisto* Hae(std::string_view polku)
{
    for (const Aineisto& a : taulu)
        if (a.polku == polku)
            return &a;
    return nullptr;
}

bool OnKuva(Laji laji) { return laji != Ääni && laji != Musiikki && laji != Data; }

std::string Valotausta(int n) { return R"(\Kuvat\Valotausta)" + std::to_string(n) + ".jpg"; }
std::string Otsikko(int n) { return R"(\Kuvat\otsikko)" + std::to_string(n) + ".jpg"; }
std::string Klik(int n) { return "klik" + std::to_string(n); }

std::string ÄäniPolku(std::string_view nimi)
{
    std::string polku = R"(\Äänet\)";
    polku += nimi;
    if (nimi.find('.') == std::string_view::npos)
        polku += ".wav";
    return polku;
}

} // namespace torpi::aineistot
