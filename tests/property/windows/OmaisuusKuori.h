#pragma once
// A new game on the main window in a program folder of the test's own (links to the built
// pictures, songs and sounds, a copy of the data files), for the buildings and shop windows.
#include <QListWidget>

#include <filesystem>

#include "game/windows/TorpiKuori.h"

namespace torpi::testi {

struct OmaisuusKuori : TorpiKuori {
    std::filesystem::path ohjelma;

    OmaisuusKuori()
    {
        namespace fs = std::filesystem;
        ohjelma = kansio / "ohjelma";
        const fs::path rakennettu(TORPI_OHJELMAKANSIO);
        fs::create_directories(ohjelma);
        for (const char* osa : {"Kuvat", "Midi", "Äänet"})
            fs::create_directory_symlink(rakennettu / osa, ohjelma / osa);
        fs::copy(rakennettu / "Data", ohjelma / "Data", fs::copy_options::recursive);
        peli = std::make_unique<Peli>(tui, rnd, Kansio(ohjelma));
        pohja.Kiinnitä(*peli);
        peli->m.OhjelmaVersio = 1.6f;
        peli->m.KysyntäLaki = true;
    }

    template <class W = QWidget>
    W* Ohjain(const char* ikkuna, const char* nimi) const
    {
        W* w = Osa<W>(ikkuna, nimi);
        EXPECT_NE(w, nullptr) << ikkuna << "." << nimi;
        return w;
    }
    QString Teksti(const char* ikkuna, const char* nimi) const { return Ohjain<QLabel>(ikkuna, nimi)->text(); }

    // Clicks the row of a list box that reads `teksti`.
    void ValitseRivi(QListWidget* lista, const char* teksti)
    {
        const auto osumat = lista->findItems(QString::fromUtf8(teksti), Qt::MatchExactly);
        ASSERT_EQ(osumat.size(), 1) << teksti;
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(osumat.front()).center());
    }

    void SeuraavaPäivä() { QTest::keyClick(Nappi("Command4"), Qt::Key_Space); }
};

} // namespace torpi::testi
