/*
 * Declares the mediator that ties one Slot82_RespinBaseView to the spin, feature, reel, win and
 * game-state proxies and keeps one tween handle for itself.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/games/Ombrettu/FeatureProxy.h"
#include "slot/games/Ombrettu/Slot82_RespinBaseView.h"

#include <memory>

namespace Korvane::Slot {
// Forward declarations are enough because the proxies are held here only through shared_ptr.
class GameStateProxy;
class ReelProxy;
class SpinProxy;
class WinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Ombrettu {

class Slot82_RespinBaseViewMediator : public IMediator {
public:
    engine::Ref<Slot82_RespinBaseView> view;
    // Each of these pointers is null until injection, so it must come before any use.
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void OnRespinTrigger();
    void HideWildExtend();

private:
    engine::Tween wait_;
};

}  // namespace Korvane::Slot::Ombrettu
