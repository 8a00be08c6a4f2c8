#pragma once

#include "slot/framework/ui/FreeBoardViewMediator.h"

#include <memory>

namespace Korvane::Slot::Fennick {

// Where the retrigger balls fly when a scatter view names no target of its own.
// The free-game boards; the retrigger board reads the spins the retrigger adds while the balls
// hold them back from the round.
class FreeBoardViewMediator_Fennick : public FreeBoardViewMediator {
public:
    std::shared_ptr<FeatureProxy_Fennick> featureProxy;  // injected

protected:
    int32_t AddedRounds() const override;
};

}  // namespace Korvane::Slot::Fennick
