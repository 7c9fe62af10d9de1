#pragma once
// The plants' and growers' daily work.
namespace torpi {

struct Peli;

// Runs the processing plants, the seasonal growers and the fields by levels and workers.
void Jalostus(Peli& peli);

} // namespace torpi
