#pragma once
// The day's awareness and reputation: advertising campaigns, the decay and cap that follow the
// star level, and the demand that owned equipment adds under the law of supply and demand.
namespace torpi {

struct Peli;

// Counts the running campaigns down a day and lets them raise `Tunnettuus` and `Karisma`;
// awareness first decays by 0.5 and ends capped at 35 × (stars + 1). One draw per running
// poster, newspaper and radio campaign.
void Mainosvaikutus(Peli& peli);

// Owned processing equipment raises its products' `TuoteKysyntä` by a share of their stock.
void LaitteidenKysyntä(Peli& peli);

// Reputation fades 2 % a day; the hidden test labels `Label7` and `Label8` show both values.
void MaineenHiipuminen(Peli& peli);

// A click on the hidden label `Label8`: 20 more reputation, within its range.
void KarismaLabelinNapsautus(Peli& peli);

} // namespace torpi
