#pragma once
// The main window with a new game for the land, stable and race windows, in a program folder
// of the test's own: the built pictures, sounds and music linked in, its own Data.
#include <filesystem>
#include <fstream>

#include "market/Perushinnat.h"
#include "shell/windows/SiirtymaIkkuna.h"
#include "game/windows/TorpiKuori.h"

namespace torpi::testi {

struct MaaKuori : TorpiKuori {
    std::filesystem::path ohjelma;

    MaaKuori()
    {
        namespace fs = std::filesystem;
        ohjelma = kansio / "ohjelma";
        const fs::path rakennettu(TORPI_OHJELMAKANSIO);
        fs::create_directories(ohjelma / "Data");
        for (const char* osa : {"Kuvat", "Midi", "Äänet"})
            fs::create_directory_symlink(rakennettu / osa, ohjelma / osa);
        fs::copy_file(rakennettu / "Data" / "RaviHevoset.txt", ohjelma / "Data" / "RaviHevoset.txt");
        peli = std::make_unique<Peli>(tui, rnd, Kansio(ohjelma));
        pohja.Kiinnitä(*peli);
        peli->m.OhjelmaVersio = 1.6f;
    }

    void Kirjoita(const char* polku, const std::string& sisältö)
    {
        std::ofstream(ohjelma / polku, std::ios::binary) << sisältö;
    }

    template <class W>
    W& Avaa()
    {
        W& w = pohja.Ikkuna<W>();
        AvaaPääikkunasta(torpi(), w, "Testi.");
        return w;
    }

    using TorpiKuori::Teksti;
    QString Teksti(const char* ikkuna, const char* nimi) const
    {
        auto* l = Osa<QLabel>(ikkuna, nimi);
        return l ? l->text() : QString("(ei ole)");
    }
};

} // namespace torpi::testi
