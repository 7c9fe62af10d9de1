#pragma once
// What draws, sounds or writes each file of the table, keyed by its game path.
#include "platform/Aineistot.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

using Aineisto = torpi::aineistot::Aineisto;
using KuvanPiirtäjä = std::function<QImage(const Aineisto&)>;
using Tavut = std::vector<uint8_t>;
using TavujenTekijä = std::function<Tavut()>;

struct Reseptit {
    std::map<std::string, KuvanPiirtäjä, std::less<>> kuvat;
    std::map<std::string, TavujenTekijä, std::less<>> tiedostot;  // sounds and songs
};

void TaustaReseptit(Reseptit& r);     // outdoor window backgrounds and seasons
void SeinäReseptit(Reseptit& r);      // indoor window backgrounds
void PaneeliReseptit(Reseptit& r);    // panels, headers, splash, buttons, small pictures
void KuvakeReseptit(Reseptit& r);     // stars, weather, products, cursor, window pictures
void EläinReseptit(Reseptit& r);      // animals, people, buildings, land
void SattumaReseptit(Reseptit& r);    // event pictures
void MainosReseptit(Reseptit& r);     // advertising media and their lock
void ÄäniReseptit(Reseptit& r);
void MusiikkiReseptit(Reseptit& r);

} // namespace assetgen
