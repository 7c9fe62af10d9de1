/*
 * Builds a game around a scripted player and scripted random draws, sets a summer day with plenty
 * of money and some pasture, and activates the buildings panel so that each test starts from it.
 * The accessors return references into the saved arrays. For each building kind, the order array
 * holds its days left at index 2k and its quantity on order at 2k+1, next to the level and
 * production-limit arrays.
 */
#pragma once
// A game with the buildings panel and a scripted player, for the rules of the panel.
#include <gtest/gtest.h>

#include <string>

#include "gamestate/Peli.h"
#include "property/Rakennusvalinta.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi::testi {

struct RakennusTesti : ::testing::Test {
    FakePelaaja ui;
    SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
    tila::Rakennukset& r = peli.ik.Rakennukset;

    RakennusTesti()
    {
        m.Vaikeustaso = 1;
        m.Päivä = 1;
        m.Lämpötila = 20;
        m.Vuodenaika = "Kesä";
        m.Raha = 1000000;
        m.LaidunmaaHa = 5;
        RakennuksetAktivoitu(peli);
    }

    Integer& Päiviä(Rakennuslaji k) { return m.RakennusMääräys[2 * static_cast<int>(k)]; }
    Integer& Tilattu(Rakennuslaji k) { return m.RakennusMääräys[2 * static_cast<int>(k) + 1]; }
    Byte& Taso(Rakennuslaji k) { return m.RakennusKoko[LaitosKohta(k)]; }
    Byte& Raja(Rakennuslaji k) { return m.TuotantoProsentti[TuotantoKohta(k)]; }

    // The panel's `info` as lines.
    std::vector<std::string> Info() const
    {
        std::vector<std::string> rivit;
        std::string s = r.info;
        // The condition sets i with each find of a CRLF pair. The erase that drops the line and
        // its two separator characters runs only after the body has pushed that line.
        for (std::size_t i; (i = s.find("\r\n")) != std::string::npos; s.erase(0, i + 2))
            rivit.push_back(s.substr(0, i));
        // The text after the last separator is the final line, even when empty, so an info with no
        // separator yields a single line.
        rivit.push_back(s);
        return rivit;
    }
};

} // namespace torpi::testi
