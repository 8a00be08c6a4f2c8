#pragma once

#include "slot/framework/flows/FreeBoardFeatureStartFlowCmd.h"
#include "slot/games/Hesperyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Hesperyn {

// The free game's start, or the next bout's board when a bout has ended with spins collected;
// either way done on the board's click, which the bout's board sends itself.
class FreeBoardFeatureStartCmd_200019 : public FreeBoardFeatureStartFlowCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Hesperyn
