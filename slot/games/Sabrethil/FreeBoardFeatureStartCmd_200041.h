#pragma once

#include "slot/framework/flows/FreeBoardFeatureStartFlowCmd.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"

#include <memory>

namespace Korvane::Slot::Sabrethil {

// The free game's start board, as the framework shows it; its request also sets the multiplier to 1x.
class FreeBoardFeatureStartCmd_200041 : public FreeBoardFeatureStartFlowCmd {
public:
    std::shared_ptr<FeatureProxy_Sabrethil> featureProxy;  // injected; not read
};

}  // namespace Korvane::Slot::Sabrethil
