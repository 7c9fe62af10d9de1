#pragma once
#include <QImage>

#include <cstdint>
#include <vector>

namespace assetgen {

// A Windows icon file with one 32-bit image (colour with alpha, plus the AND mask).
std::vector<uint8_t> IcoTavuina(const QImage& kuva);

} // namespace assetgen
