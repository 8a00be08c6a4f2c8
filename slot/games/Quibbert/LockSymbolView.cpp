/*
 * Drives the look of one lock cell: foreground and base background fade together towards the
 * scene's look, while one delayed call, held in switch_, hides the cell where needed and then
 * reports back.
 */
#include "slot/games/Quibbert/LockSymbolView.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Quibbert/FeatureProxy.h"
#include "slot/games/Quibbert/SpriteFade.h"

namespace {
namespace Q = Korvane::Slot::Quibbert;

}  // namespace

namespace Korvane::Slot::Quibbert {

// Lock cells.

void LockSymbolView::SetMidSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (freeGameSymbol) freeGameSymbol->SetSprite(sprite);
}

void LockSymbolView::SwitchSymbolState(GameScene scene, int32_t id, std::function<void()> callback) {
    const float alpha = scene == GameScene::Base ? 1.0f : 0.0f;
    FadeTo(foreground, alpha, kSwitchSeconds);
    FadeTo(baseBG, alpha, kSwitchSeconds);
    // At most one switch is pending: the old one is killed so that its hide cannot fall on the new
    // look.
    if (switch_) switch_.Kill();
    auto switched = engine::WeakBind(this, [scene, id, callback = std::move(callback)](LockSymbolView& cell) {
        // Cleared before the callback runs, so a callback that starts another switch keeps its new
        // handle.
        cell.switch_ = {};
        // In a respin ids up to and including M2 stay visible and higher ones are hidden; in the
        // base scene every id is.
        if (id > static_cast<int32_t>(SymbolID::M2) || scene == GameScene::Base) cell.Hide();
        if (callback) callback();
    });
    switch_ = engine::Tweens::DelayedCall(kSwitchSeconds, std::move(switched));
}

}  // namespace Korvane::Slot::Quibbert

ENGINE_TYPE(Korvane::Slot::Quibbert::LockSymbolView, "Korvane.Slot.Quibbert.LockSymbolView") {
    type.Base<Korvane::Slot::SymbolView>()
        .Field("freeGameSymbol", &Q::LockSymbolView::freeGameSymbol)
        .Field("baseBG", &Q::LockSymbolView::baseBG);
}
