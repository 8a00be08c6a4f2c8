/*
 * Shows a wild overlay at a symbol's position, plays its hit animation and reports when that ends.
 * ShowView places and shows it, PlayWWHit runs the hit with a single stored completion, and Hide
 * resets the flags for the next use.
 */
#include "slot/games/NorvessaWater/WinSymbolView_Norvessa_Water.h"

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"

namespace Korvane::Slot::Norvessa_Water {

void WinSymbolView_Norvessa_Water::ShowView(const SymbolViewInfo& symbolInfo) {
    transform()->SetPosition(engine::Vector3(symbolInfo.position.x, symbolInfo.position.y, 0));
    gameObject()->SetActive(true);
    Show();
    isShow = true;
}

// With hasHit set the request is ignored and callBack is not called, so a caller must not wait for
// it in that state.
void WinSymbolView_Norvessa_Water::PlayWWHit(const std::string& WWHitName, std::function<void()> callBack) {
    if (hasHit) return;
    // An animation already playing is not restarted; the later completion replaces the earlier.
    if (isPlaying() && IsPlayClipName(WWHitName)) {
        callBack_ = std::move(callBack);
        return;
    }
    // Without a hit clip to play, nothing would ever end it: the hit is over at once.
    engine::Animator* hitAnimator = animator();
    // Either controller is enough: the one already on the animator or the view's own
    // animatorController.
    if (!hitAnimator || (!hitAnimator->runtimeAnimatorController() && !animatorController)) {
        if (callBack) callBack();
        return;
    }
    callBack_ = std::move(callBack);
    PlayAnimation(WWHitName, 0.0f, [this](SymbolView*) {
        // The completion is moved out and the member cleared before the call. A completion that
        // starts another hit can then store its own callback without having it wiped afterwards.
        std::function<void()> done = std::move(callBack_);
        callBack_ = nullptr;
        if (done) done();
    });
}

void WinSymbolView_Norvessa_Water::Hide() {
    WinSymbolView::Hide();
    isShow = false;
    hasHit = false;
}

void WinSymbolView_Norvessa_Water::SetAlpha(bool value) {
    // True dims the background to 30 percent opacity and false makes it fully opaque again.
    if (background) background->color = engine::Color{1, 1, 1, value ? 0.3f : 1.0f};
}

}  // namespace Korvane::Slot::Norvessa_Water

ENGINE_TYPE(Korvane::Slot::Norvessa_Water::WinSymbolView_Norvessa_Water,
            "Korvane.Slot.Norvessa_Water.WinSymbolView_Norvessa_Water") {
    type.Base<Korvane::Slot::WinSymbolView>();
}
