#pragma once

#include <string>

namespace Korvane::Slot {

// The landing clips and sound of one reel. Asset data.
struct HitPlayIDs {
    std::string clipName;
    std::string wildClipName;
    std::string endClipName;
    std::string wildEndClipName;
    bool overRideDampingSound = false;  // the hit sound replaces the reel's stop sound
    std::string hitPlaySound;
};

}  // namespace Korvane::Slot
