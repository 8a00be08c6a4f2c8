/*
 * Plays one reel's firework in two phases that the caller starts separately: the flight, then the
 * burst with the inserted symbol's effect. Reaching the target and finishing the flight clip are
 * separate events: the first runs the caller's callback, the second only hides the firework.
 */
#include "slot/games/Ferrowen/SingleReelFireWorkView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ferrowen/FireWorkAnimationEventView.h"
#include "slot/games/Ferrowen/FireWorkParticleView.h"

#include <utility>

namespace Korvane::Slot::Ferrowen {

// The callback is not copied, so a copy reports to nobody until its own PlayReelFireWork is
// called.
SingleReelFireWorkView::SingleReelFireWorkView(const SingleReelFireWorkView& other)
    : engine::Behaviour(other),
      particalView(other.particalView),
      symbolView(other.symbolView),
      fireWork(other.fireWork),
      fireEventView(other.fireEventView) {}

void SingleReelFireWorkView::Awake() {
    if (fireWork) fireWork->Hide();
}

void SingleReelFireWorkView::PlayReelFireWork(float /*delay*/, std::function<void()> callBack_) {
    callBack = callBack_;
    // The callback is stored here and in the event view, so a new flight has to replace both or
    // the event view would keep the earlier one.
    if (fireEventView) fireEventView->callBack = callBack_;
    // The clip's event reaches the reel: without a firework to fly, it is reached at once.
    if (!fireWork) return OnReachTarget();
    fireWork->Show();
    // The handler holds its own Ref and tests it, since the firework may be gone when the clip
    // ends.
    engine::Ref<SymbolView> flying = fireWork;
    PlayThen(fireWork.Get(), kFireWorkClip, [flying] {
        if (flying) flying->Hide();
    });
}

void SingleReelFireWorkView::OnReachTarget() {
    if (callBack) callBack();
}

void SingleReelFireWorkView::PlaySymbolEffect(const std::shared_ptr<engine::Material>& mat,
                                              std::function<void()> callBack_) {
    if (particalView) {
        particalView->Show();
        particalView->PlayEffect(mat);
    }
    if (symbolView) symbolView->Show();
    PlayThen(symbolView.Get(), kAddSymbolClip, std::move(callBack_));
}

// The flying firework is not touched here; it is hidden when its own clip ends.
void SingleReelFireWorkView::Hide() {
    if (particalView) particalView->Hide();
    if (symbolView) symbolView->Hide();
}

bool SingleReelFireWorkView::IsFireWorkShown() const { return fireWork && fireWork->gameObject()->activeSelf(); }

bool SingleReelFireWorkView::IsSymbolShown() const { return symbolView && symbolView->gameObject()->activeSelf(); }

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::SingleReelFireWorkView, "Korvane.Slot.Ferrowen.SingleReelFireWorkView") {
    using Korvane::Slot::Ferrowen::SingleReelFireWorkView;
    type.Base<engine::Behaviour>()
        .Field("particalView", &SingleReelFireWorkView::particalView)
        .Field("symbolView", &SingleReelFireWorkView::symbolView)
        .Field("fireWork", &SingleReelFireWorkView::fireWork)
        .Field("fireEventView", &SingleReelFireWorkView::fireEventView)
        .Method("OnReachTarget", &SingleReelFireWorkView::OnReachTarget);
}
