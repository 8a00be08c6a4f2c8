#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Slot {

// Stored in scene data: do not renumber.
enum class PlayBoardSoundType : int32_t { None = 0, Together = 1, AfterPrevious = 2 };
enum class PlayBGMType : int32_t { None = 0, Together = 1, AfterFXSound = 2, StopBGM = 3 };

// The sounds of one board of a chain and when its music starts.
struct SoundControl {
    std::vector<std::string> boardSounds;
    PlayBoardSoundType playBoardSoundType = PlayBoardSoundType::None;
    std::string bgmSound;
    PlayBGMType bgmPlayOrder = PlayBGMType::None;
};

// How long one board of a chain plays and what it does when done.
struct PlayBoard {
    bool isAnimation = false;
    float skipDuration = 0;        // seconds a board without animation stays
    bool keepShowing = false;      // stays visible after it is done
    bool onOverWaitClick = false;  // when done, waits for the tap
    bool sendClickEvent = false;   // when done, reports the click
};

}  // namespace Korvane::Slot
