/*
 * Holds file-local wait state: a closing flag that every wait checks, the depth of event passes
 * the program runs itself, and the count of running wait loops. SisäkkäinenSilmukka raises the
 * depth only for its own lifetime, so each processEvents call here sits inside one.
 */
#include "shell/windows/Odottaminen.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <thread>

namespace torpi {

namespace {

bool sulkeutuu = false;
int kesken = 0;
int syvyys = 0;

} // namespace

bool OhjelmaSulkeutuu()
{
    return sulkeutuu || QCoreApplication::closingDown();
}

void AloitaSulkeminen()
{
    sulkeutuu = true;
}

void PeruSulkeminen()
{
    sulkeutuu = false;
}

int Silmukkasyvyys()
{
    return syvyys;
}

SisäkkäinenSilmukka::SisäkkäinenSilmukka()
{
    ++syvyys;
}

SisäkkäinenSilmukka::~SisäkkäinenSilmukka()
{
    --syvyys;
}

void Tapahtumakierros()
{
    const SisäkkäinenSilmukka sisällä;
    QCoreApplication::processEvents();
}

void Nuku(Long ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Tauota(const Tauko& tauko)
{
    Nuku(tauko.uniMs);
    for (Long i = 0; i < tauko.kierrokset && !OhjelmaSulkeutuu(); ++i)
        Tapahtumakierros();
}

int OdotuksiaKesken()
{
    return kesken;
}

void OdotaKunnes(Long uniMs, const std::function<bool()>& valmis)
{
    struct Laskuri {
        Laskuri() { ++kesken; }
        ~Laskuri() { --kesken; }
    } laskuri;
    do {
        Nuku(uniMs);
        // This is decided before the pass: it blocks for the next event only while the wait is not
        // done, so a finished wait drains pending events once without blocking.
        const bool odota = !valmis() && !OhjelmaSulkeutuu();
        const SisäkkäinenSilmukka sisällä;
        QCoreApplication::processEvents(odota ? QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents
                                              : QEventLoop::AllEvents);
    } while (!valmis() && !OhjelmaSulkeutuu());
}

} // namespace torpi
