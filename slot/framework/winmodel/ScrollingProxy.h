#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinScrollingSetting.h"

#include <memory>

namespace Korvane::Slot {

// Chooses the big-win table for the current scene and the level of a win multiple in it.
class ScrollingProxy : public IProxy {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    // Stored by the credit bar as the shared instances of its assets.
    std::shared_ptr<WinScrollingSetting> baseScrollingSetting;
    std::shared_ptr<WinScrollingSetting> freeScrollingSetting;
    std::shared_ptr<WinScrollingSetting> customScrollingSetting;  // a feature's own table, or none

    // The custom table when one is installed, else the free table in the Free scene, else the base.
    std::shared_ptr<WinScrollingSetting> scrollingSetting() const;
    // The highest level whose multiple the win multiple reaches, else level 0 (also for a multiple
    // that is no number); none when the table in force is missing or has no level.
    const WinScrollingSetting::ScrollingSetting* GetScrollingSetting(float winMultiple) const;
    void SetCustomScrollingSetting(std::shared_ptr<WinScrollingSetting> setting);
};

}  // namespace Korvane::Slot
