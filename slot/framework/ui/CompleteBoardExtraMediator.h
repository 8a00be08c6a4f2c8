#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"

#include <memory>

namespace Korvane::Slot {

class CompleteBoardExtraView;

// Chooses the complete board by the free game's win when the complete chain comes on screen.
class CompleteBoardExtraMediator : public IMediator {
public:
    engine::Ref<CompleteBoardExtraView> view;
    std::shared_ptr<BalanceProxy> balanceProxy;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    bool GetFreeGameHasWin() const;
};

}  // namespace Korvane::Slot
