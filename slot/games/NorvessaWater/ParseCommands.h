#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/link/BaseLinkExtendDataCmd.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {
class GameStateProxy;
class SpinProxy;
class WinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Norvessa_Water {

class FeatureProxy;

// The feature's record of a base or free spin, with the game's round hooks installed.
class BaseLinkExtendDataParseCmd : public BaseLinkExtendDataCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

protected:
    void OnRecordRead() override;
};

// Reads a spin's mystery wilds into the model. A record that is missing or unreadable is logged
// and taken as a round without them.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;          // injected

    void Execute(engine::Behaviour*) override {}
    void SetExtendData();
    static engine::Vector2 WildPosByIndex(int32_t index) {
        return {static_cast<float>(index / 3), static_cast<float>(index % 3)};
    }
};

// In a free spin with mystery wilds the reveal plays before the reels learn where to stop.
class CheckTriggerMysteryCmd : public ICommand {
public:
    bool autoSpinDataSetup = false;
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnShowWildComplete();
};

// After a round's share effect the reply's multiples go back in place.
class LinkResetScreenMultipleCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Norvessa_Water
