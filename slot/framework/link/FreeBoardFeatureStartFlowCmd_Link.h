#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/flows/FreeBoardFeatureStartFlowCmd.h"

namespace Korvane::Slot {

// The free FeatureStart of a game with the feature: the start board only when the free game comes
// from the base game; after the feature it goes on at once.
class FreeBoardFeatureStartFlowCmd_Link : public FreeBoardFeatureStartFlowCmd {
public:
    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
