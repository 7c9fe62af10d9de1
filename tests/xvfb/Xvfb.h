#pragma once
// What the test program on its own X server tells its tests.
#include <string>

namespace torpi::testi {

// Why the X server is missing ("" when the tests run on it).
extern std::string XvfbPuuttuu;

} // namespace torpi::testi
