// Draws every picture, synthesises every sound effect and writes every song of the program
// folder into the folder given as the only argument.
#include "Gif.h"
#include "Ico.h"
#include "Kirjoitus.h"
#include "Piirto.h"
#include "Resepti.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QBuffer>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;
using namespace assetgen;
using torpi::aineistot::Laji;

namespace {

// Turns a table path that uses either slash kind into a path under the output folder, dropping
// empty segments, so "ui\\icons//a.ico" becomes juuri/ui/icons/a.ico.
fs::path Kohde(const fs::path& juuri, std::string_view pelipolku)
{
    fs::path p = juuri;
    std::string osa;
    for (char c : pelipolku) {
        if (c == '\\' || c == '/') {
            if (!osa.empty())
                p /= fs::path(osa);
            osa.clear();
        } else {
            osa += c;
        }
    }
    if (!osa.empty())
        p /= fs::path(osa);
    return p;
}

// Case-sensitive suffix test: "x.GIF" does not end in ".gif" and would be written as JPEG.
bool Päättyy(std::string_view s, std::string_view pääte)
{
    return s.size() >= pääte.size() && s.substr(s.size() - pääte.size()) == pääte;
}

// Chooses the encoder from the file extension alone; anything not ending in .gif or .ico becomes a
// quality-90 JPEG.
Tavut Koodaa(const QImage& kuva, std::string_view polku)
{
    if (Päättyy(polku, ".gif"))
        return GifTavuina(kuva);
    if (Päättyy(polku, ".ico"))
        return IcoTavuina(kuva);
    QByteArray b;
    QBuffer puskuri(&b);
    puskuri.open(QIODevice::WriteOnly);
    QImageWriter w(&puskuri, "jpeg");
    w.setQuality(90);
    w.setOptimizedWrite(true);
    // JPEG has no transparency: anything see-through sits on white.
    if (!w.write(Taustalle(kuva, Qt::white)))
        return {};
    return Tavut(b.begin(), b.end());
}

// The build runs us without a session: Qt's note about the missing runtime folder is noise there.
void Viestit(QtMsgType laji, const QMessageLogContext& paikka, const QString& viesti)
{
    if (laji == QtWarningMsg && viesti.contains("XDG_RUNTIME_DIR"))
        return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(laji, paikka, viesti).toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    // Installed before QGuiApplication is built, so the warnings Qt prints during start-up also
    // pass through the filter.
    qInstallMessageHandler(Viestit);
    // Drawing needs no screen; the build sets this too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path juuri = fs::path(argv[1]);
    if (!LataaFontit()) {
        std::fprintf(stderr, "assetgen: the Noto Color Emoji font is missing (fonts-noto-color-emoji)\n");
        return 1;
    }
    QElapsedTimer kello;
    kello.start();

    // Each registration call fills r.kuvat with picture makers and r.tiedostot with byte makers,
    // both keyed by table path.
    Reseptit r;
    TaustaReseptit(r);
    SeinäReseptit(r);
    PaneeliReseptit(r);
    KuvakeReseptit(r);
    EläinReseptit(r);
    SattumaReseptit(r);
    MainosReseptit(r);
    ÄäniReseptit(r);
    MusiikkiReseptit(r);

    // Every file of the table has its maker, and every maker a file of the table.
    int virheitä = 0;
    std::vector<const Aineisto*> kuvat, muut;
    // Data entries are never generated; every other entry is sorted into pictures or other files
    // as it is checked.
    for (const Aineisto& a : torpi::aineistot::Kaikki()) {
        if (a.laji == Laji::Data)
            continue;
        const bool kuva = torpi::aineistot::OnKuva(a.laji);
        const bool löytyy = kuva ? r.kuvat.count(a.polku) > 0 : r.tiedostot.count(a.polku) > 0;
        if (!löytyy) {
            std::fprintf(stderr, "assetgen: nothing makes %.*s\n", static_cast<int>(a.polku.size()), a.polku.data());
            ++virheitä;
        }
        (kuva ? kuvat : muut).push_back(&a);
    }
    for (const auto* kartta : {&r.kuvat})
        for (const auto& [polku, _] : *kartta)
            if (!torpi::aineistot::Hae(polku)) {
                std::fprintf(stderr, "assetgen: %s is not in the table\n", polku.c_str());
                ++virheitä;
            }
    for (const auto& [polku, _] : r.tiedostot)
        if (!torpi::aineistot::Hae(polku)) {
            std::fprintf(stderr, "assetgen: %s is not in the table\n", polku.c_str());
            ++virheitä;
        }
    // Stopping here is what lets the later find(...)->second calls assume every path has a maker.
    if (virheitä)
        return 1;

    // Pictures are independent: draw them on every core. Fonts were loaded above, on this thread.
    std::atomic<size_t> seuraava{0};
    std::mutex tulostus;
    auto Työ = [&] {
        // The atomic post-increment hands each index to exactly one thread; a thread stops once
        // the index it draws passes the end.
        for (size_t i = seuraava++; i < kuvat.size(); i = seuraava++) {
            const Aineisto& a = *kuvat[i];
            // The maker receives the table entry itself, so its size fields are available while
            // drawing.
            const QImage kuva = r.kuvat.find(a.polku)->second(a);
            std::string ongelma;
            // The size check runs before encoding, so a picture of the wrong size is never
            // written.
            if (kuva.width() != a.leveys || kuva.height() != a.korkeus)
                ongelma = "drawn at the wrong size";
            else if (!KirjoitaKokonaan(Kohde(juuri, a.polku), Koodaa(kuva, a.polku)))
                ongelma = "could not be written";
            if (!ongelma.empty()) {
                // The lock serialises both the error line and the increment of the shared error
                // count.
                std::lock_guard<std::mutex> l(tulostus);
                std::fprintf(stderr, "assetgen: %.*s %s\n", static_cast<int>(a.polku.size()), a.polku.data(),
                             ongelma.c_str());
                ++virheitä;
            }
        }
    };
    // hardware_concurrency may report 0, so the count is clamped to 1..8; with 16 cores that gives
    // 8, with 7 threads spawned plus this one.
    const unsigned säikeitä = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> säikeet;
    for (unsigned i = 1; i < säikeitä; ++i)
        säikeet.emplace_back(Työ);
    // This thread works too instead of only waiting, so one core still makes progress when no
    // threads are spawned.
    Työ();
    for (auto& s : säikeet)
        s.join();

    // Sounds and songs are made one after another on this thread, after all picture threads have
    // joined.
    for (const Aineisto* a : muut)
        if (!KirjoitaKokonaan(Kohde(juuri, a->polku), r.tiedostot.find(a->polku)->second())) {
            std::fprintf(stderr, "assetgen: %.*s could not be written\n", static_cast<int>(a->polku.size()),
                         a->polku.data());
            ++virheitä;
        }
    std::printf("assetgen: %zu pictures and %zu sounds and songs in %.1f s\n", kuvat.size(), muut.size(),
                static_cast<double>(kello.elapsed()) / 1000.0);
    // Exit code 1 if any file failed, 2 was used only for a wrong argument count.
    return virheitä ? 1 : 0;
}
