#pragma once

namespace Korvane::Bingo {

// Switches all sound off and on while the base bingo scene ("BingoBase") is recorded as loaded.
class KorvaneBingoAudioManger {
public:
    static void Mute();
    static void PlaySound();
};

}  // namespace Korvane::Bingo
