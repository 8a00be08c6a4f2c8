#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Ferrowen {

class AddSymbolView;

// Drives the added-symbol overlay; without an overlay in the scene the push reports done at once.
class AddSymbolViewMediator : public IMediator {
public:
    engine::Ref<AddSymbolView> view;
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Register(IView* registered) override;
    void Deregister(IView* leaving) override;

    void RequestShowMSymbol();
    void OnShowMSymbolComplete();
    void OnFireWorkReachTarget();
    void RequestHideView();
    void OnReelMoveComplete(int32_t index);
};

}  // namespace Korvane::Slot::Ferrowen
