#pragma once

#include "data/SoundTable.h"

#include <memory>

// The lobby's typed views of the data books.
class CSSettingsV3 {
public:
    // "#sound", fetched from the table manager on first use and cached; null before the tables
    // are loaded.
    static std::shared_ptr<SoundTable> Sound();
    // Drops the cached books (the tables were reloaded).
    static void Forget();

    // Lets the lobby sound facade read the sound table.
    static void BindAudio();

private:
    static inline std::shared_ptr<SoundTable> _sound;
};
