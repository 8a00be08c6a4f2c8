/*
 * Starts a symbol's animation and runs a callback at its end, or at once where no animation can
 * run.
 */
#include "slot/framework/reels/PlayThen.h"

namespace Korvane::Slot {

void PlayThen(SymbolView* view, const std::string& state, std::function<void()> done) {
    engine::Animator* animator = view ? view->animator() : nullptr;
    // A controller on either the animator or the view is enough, but an inactive view takes the
    // immediate path too.
    if (!view || !animator || (!animator->runtimeAnimatorController() && !view->animatorController) ||
        !view->isActiveAndEnabled()) {
        if (view) view->PlayAnimation(state, 0);
        if (done) done();
        return;
    }
    view->PlayAnimation(state, 0, [done = std::move(done)](SymbolView*) {
        if (done) done();
    });
}

}  // namespace Korvane::Slot
