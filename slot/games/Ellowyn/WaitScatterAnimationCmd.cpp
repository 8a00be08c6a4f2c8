/*
 * Holds its state until the hit clip of the last landed scatter has had time to play. Execute
 * reads the clip's length and copies the scatter cells; each reel stop hides that reel's scatters
 * and schedules their return, and the stop of the last scatter's reel schedules completion.
 * dampingCount counts the stops since Execute and doubles as the stopping reel's index, so the
 * reels have to stop in index order. The scheduled calls capture this command, which is why reset
 * and destruction kill them.
 */
#include "slot/games/Ellowyn/WaitScatterAnimationCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/ReelEvent.h"

namespace Korvane::Slot::Ellowyn {

WaitScatterAnimationCmd::~WaitScatterAnimationCmd() { KillWaits(); }

void WaitScatterAnimationCmd::KillWaits() {
    for (engine::Tween& wait : waits_)
        if (wait) wait.Kill();
    waits_.clear();
}

void WaitScatterAnimationCmd::DoReset() {
    KillWaits();
    ICommand::DoReset();
}

void WaitScatterAnimationCmd::Execute(engine::Behaviour*) {
    // Stays 0 when the view, its controller or the hit state is absent, so the waits below have no
    // length.
    animationDuration = 0;
    if (symbolView) {
        // The animator's clips, or those the symbol keeps for it until it first plays.
        engine::Animator* animator = symbolView->animator();
        std::shared_ptr<engine::RuntimeAnimatorController> controller =
            animator && animator->runtimeAnimatorController() ? animator->runtimeAnimatorController()
                                                              : symbolView->animatorController;
        const int32_t state = controller ? controller->FindState(SCATTER_HIT_CLIP) : -1;
        if (state >= 0) animationDuration = controller->states[static_cast<size_t>(state)].length;
    }
    dampingCount = 0;
    c1Pos = featureProxy->scatterIndex;
    if (c1Pos.empty()) {
        SetisJobComplete(true);
        return;
    }
    // The last entry stands for the last reel to stop, which needs scatterIndex ordered by reel.
    lastC1PosX = c1Pos.back().x;
}

void WaitScatterAnimationCmd::Toggle(const engine::Vector2& cell, bool visible) {
    ChangeSymbolInfo info;
    info.position = cell;
    info.visible = visible;
    reelProxy->RequestToggleSymbol(info);
}

void WaitScatterAnimationCmd::CompleteLater() {
    waits_.push_back(engine::Tweens::DelayedCall(animationDuration, [this] { SetisJobComplete(true); }));
}

void WaitScatterAnimationCmd::OnSingleReelDamping() {
    if (c1Pos.empty()) return;
    const auto reel = static_cast<float>(dampingCount);
    for (const engine::Vector2& cell : c1Pos) {
        if (cell.x != reel) continue;
        Toggle(cell, false);
        waits_.push_back(engine::Tweens::DelayedCall(animationDuration, [this, cell] { Toggle(cell, true); }));
    }
    // With scatters on reels 1 and 3 this matches at the fourth stop, when dampingCount is 3.
    if (reel == lastC1PosX) CompleteLater();
    ++dampingCount;
}

void WaitScatterAnimationCmd::OnAllReelStop() {
    if (c1Pos.empty() || !reelProxy) return;
    // When each reel has reported its own stop, the count equals the number of reels and
    // completion is already scheduled above. Any other count schedules it here, so the state is
    // not left waiting.
    if (dampingCount != static_cast<int32_t>(reelProxy->allSymbols.size())) CompleteLater();
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::WaitScatterAnimationCmd, "Korvane.Slot.Ellowyn.WaitScatterAnimationCmd") {
    using Korvane::Slot::Ellowyn::WaitScatterAnimationCmd;
    type.Base<Korvane::ICommand>()
        .Field("reelProxy", &WaitScatterAnimationCmd::reelProxy, {{"inject"}})
        .Field("featureProxy", &WaitScatterAnimationCmd::featureProxy, {{"inject"}})
        .Field("symbolView", &WaitScatterAnimationCmd::symbolView)
        .Method("OnSingleReelDamping", &WaitScatterAnimationCmd::OnSingleReelDamping,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("OnAllReelStop", &WaitScatterAnimationCmd::OnAllReelStop,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP)});
}
