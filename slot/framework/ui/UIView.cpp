/*
 * Sends a state change to the one hook that matches the current scene, with the state as its
 * argument. A scene without a hook is ignored.
 */
#include "slot/framework/ui/UIView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

// The hooks are empty rather than pure virtual, so a subclass can leave out the scenes it does not
// care about.
void UIView::ProcessBaseSceneUI(GameState) {}
void UIView::ProcessFreeSceneUI(GameState) {}
void UIView::ProcessLinkSceneUI(GameState) {}
void UIView::ProcessLuckyDrawSceneUI(GameState) {}

void UIView::OnStateChange(GameState state, GameScene scene) {
    switch (scene) {
        case GameScene::Base: ProcessBaseSceneUI(state); break;
        case GameScene::Free: ProcessFreeSceneUI(state); break;
        case GameScene::LuckyDraw: ProcessLuckyDrawSceneUI(state); break;
        case GameScene::Link: ProcessLinkSceneUI(state); break;
        default: break;
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::UIView, "Korvane.Slot.UIView") {
    type.Base<engine::Behaviour>().Implements<Korvane::IView>();
}
