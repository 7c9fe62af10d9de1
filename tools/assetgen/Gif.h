#pragma once
#include <QImage>

#include <cstdint>
#include <vector>

namespace assetgen {

// A one-frame GIF89a of the picture; pixels under half opacity become transparent.
std::vector<uint8_t> GifTavuina(const QImage& kuva);

} // namespace assetgen
