#pragma once

#include "slot/framework/win/HitPlayIDs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Slot {

// How one symbol lands: which reels are examined, which clips and sounds play, and when the
// landing chain starts, slows later reels or is cancelled. Asset data.
struct SymbolHitSetting {
    bool fold = false;  // editor state only
    int32_t symbolID = 0;
    int32_t wildID = 0;
    bool isSequence = false;  // an examined reel without the symbol cancels the rest
    bool isLinkSymbol = false;
    bool canMatchWithWild = false;
    bool dontHitWhenMaxTrigger = false;
    bool doSlowMotion = false;
    int32_t numberToTriggerSlowMotion = 0;
    bool sameSlowMotionSoundOnAllReel = false;
    std::string slowMotionSound;
    std::vector<std::string> slowMotionSounds;  // per reel
    std::vector<bool> CheckReels;               // per reel: examined
    bool SamePlayIDOnAllReel = false;           // the clips below serve every reel, else hitPlayIDOnReel
    std::string clipName;
    std::string wildClipName;
    std::string endClipName;
    std::string wildEndClipName;
    bool overRideDampingSound = false;
    std::string hitPlaySound;
    std::string endPlaySound;
    std::vector<HitPlayIDs> hitPlayIDOnReel;
    bool extraSetting = false;  // enables the two thresholds below
    int32_t NumberToPlayHitAnimation = 0;
    int32_t NumberToCancelAnimation = 0;
    int32_t NumberOfMaxTrigger = -1;  // at most this + 1 cells are marked; -1 no limit
    bool showWhileScatterTrigger = false;
    bool sameFrameWithPrevious = false;
    bool hitSoundStartFromFirst = false;
    bool dontCancelPlayingAnimation = false;

    SymbolHitSetting Clone() const { return *this; }
};

}  // namespace Korvane::Slot
