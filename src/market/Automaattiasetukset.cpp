/*
 * Reads and steps the accountant's settings texts. An amount is read as the digits that follow any
 * leading spaces, and a box accepts at most nine digits.
 */
#include "market/Automaattiasetukset.h"

#include "gamestate/Ikkunatila.h"

namespace torpi {

namespace {

constexpr std::size_t MääränNumerot = 9;

bool Numero(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string_view SeuraavaTyyli(std::string_view tyyli)
{
    if (tyyli == TyyliKaikki)
        return TyyliPuolet;
    if (tyyli == TyyliPuolet)
        return TyyliEnemmänKuin;
    if (tyyli == TyyliEnemmänKuin)
        return TyyliKaikki;
    return tyyli;
}

bool MääräKelpaa(std::string_view teksti)
{
    // An empty text passes, since it has no character to reject.
    if (teksti.size() > MääränNumerot)
        return false;
    for (char c : teksti)
        if (!Numero(c))
            return false;
    return true;
}

namespace {

std::string_view Numerot(std::string_view teksti)
{
    // A saved box may carry the blanks of its line.
    while (!teksti.empty() && teksti.front() == ' ')
        teksti.remove_prefix(1);
    std::size_t n = 0;
    while (n < teksti.size() && Numero(teksti[n]))
        ++n;
    return teksti.substr(0, n);
}

} // namespace

double PidettäväMäärä(std::string_view teksti)
{
    double määrä = 0;
    // Trace: " 12x" leaves "12", giving 1·10 + 2 = 12.
    for (char c : Numerot(teksti))
        määrä = määrä * 10 + (c - '0');
    return määrä;
}

String MääräruudunTeksti(std::string_view teksti)
{
    const std::string_view n = Numerot(teksti);
    // "" and "abc" give "0", and "  7kg" gives "7".
    return n.empty() ? "0" : String(n);
}

std::string_view MyyntiAikaTeksti(Integer rulla)
{
    // Any value other than 0 reads as weekly.
    return rulla == 0 ? "joka kuukausi" : "joka viikko";
}

} // namespace torpi
