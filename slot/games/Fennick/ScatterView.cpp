/*
 * Plays the retrigger: hidden balls from a fixed pool appear over the scatters one after another,
 * and when the last animation has ended they fly to one target together. InitView must have filled
 * the pool and the positions before ShowBallAndMove, which sets the number of balls expected.
 * OnBallShown counts the ended animations up to that number and starts the flight; OnBallArrived
 * hides the balls and reports to the mediator. The timed steps carry the view as their tween
 * target, so that OnDestroy can kill them together.
 */
#include "slot/games/Fennick/ScatterView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/games/Fennick/FeatureModel.h"
#include "slot/games/Fennick/ScatterMediator.h"
#include "slot/games/Fennick/ScatterTweenTarget.h"

#include <algorithm>

namespace Korvane::Slot::Fennick {

// The retrigger balls.

void ScatterView::Awake() { Injector::Inject(this); }

void ScatterView::OnEnable() {
    if (mediator) mediator->Register(this);
    // A target assigned to the view itself wins; the shared one fills in when none is set.
    if (!tweenTarget)
        if (ScatterTweenTarget* shared = ScatterTweenTarget::Instance()) tweenTarget = shared->tweenTarget;
}

void ScatterView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void ScatterView::OnDestroy() { engine::Tweens::Kill(this); }

void ScatterView::InitView(const std::vector<std::vector<SymbolViewInfo>>& allSymbols) {
    // A filled pool ends the call here, so a repeated setup neither adds balls nor refreshes the
    // stored positions.
    if (!symbolList.empty() || !prefab) return;
    symbolsPos = allSymbols;
    engine::Transform* parent = symbolRoot ? symbolRoot->transform() : transform();
    for (int32_t i = 0; i < kPoolSize; ++i) {
        SymbolView* ball = engine::Object::Instantiate(*prefab.Get(), parent);
        ball->Hide();
        symbolList.push_back(ball);
    }
}

int32_t ScatterView::ActiveBalls() const {
    return static_cast<int32_t>(
        std::count_if(symbolList.begin(), symbolList.end(),
                      [](const engine::Ref<SymbolView>& ball) { return ball && ball->gameObject()->activeSelf(); }));
}

void ScatterView::ShowBallAndMove(const SpinProxy::Grid& screen) {
    curIndex = 0;
    targetIndex = 0;
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row) {
            // More scatters than the pool holds show the pool's balls only.
            if (screen[reel][row] != SymbolID::C1 || static_cast<size_t>(targetIndex) >= symbolList.size()) continue;
            engine::Ref<SymbolView> ball = symbolList[static_cast<size_t>(targetIndex)];
            if (!ball) continue;
            ball->SetSortingOrder(kBallSortingBase + targetIndex);
            // A cell without a stored position puts its ball at the origin instead of reading past
            // the lists.
            const engine::Vector2 at = reel < symbolsPos.size() && row < symbolsPos[reel].size()
                                           ? symbolsPos[reel][row].position
                                           : engine::Vector2{};
            const auto show = engine::WeakBind(this, [ball, at](ScatterView& view) {
                if (!ball) return;
                ball->transform()->SetPosition({at.x, at.y, 0});
                ball->Show();
                PlayThen(ball.Get(), RETRIGGERED, engine::WeakBind(&view, &ScatterView::OnBallShown));
            });
            // The delay grows with the ball's index: at 0.1 s the fourth ball, index 3, appears
            // after 0.3 s.
            engine::Tweens::DelayedCall(showInterval * static_cast<float>(targetIndex), show).SetTarget(this);
            ++targetIndex;
        }
    // With no ball placed, no animation would ever call back, so completion is reported at once.
    if (targetIndex == 0 && mediator) mediator->RetriggerComplete();
}

void ScatterView::OnBallShown() {
    // Of four balls, the first three calls return here and the fourth goes on to start the flight.
    if (++curIndex < targetIndex) return;
    // A target in a scene that loaded after this view was enabled is found now.
    if (!tweenTarget)
        if (ScatterTweenTarget* shared = ScatterTweenTarget::Instance()) tweenTarget = shared->tweenTarget;
    const engine::Vector3 target = tweenTarget ? tweenTarget->transform()->position() : transform()->position();
    std::vector<engine::Ref<SymbolView>> flying;
    for (const auto& ball : symbolList)
        if (ball && ball->gameObject()->activeSelf()) flying.push_back(ball);
    for (const auto& ball : flying)
        engine::TweenMove(ball->transform(), target, moveDuration)
            .OnComplete(engine::WeakBind(this, [ball](ScatterView& view) { view.OnBallArrived(ball.Get()); }))
            .SetTarget(this);
}

void ScatterView::OnBallArrived(SymbolView* ball) {
    if (ball) {
        ball->StopAnimation();
        ball->Hide();
    }
    // The arriving ball is hidden before this count, so the last one finds zero and reports.
    if (ActiveBalls() == 0 && mediator) mediator->RetriggerComplete();
}

void ScatterView::PlaySound(int32_t scatterCount) {
    // Two scatters map to the first name and four to index 2; a single one gives -1, which plays
    // nothing.
    const int32_t index = scatterCount - 2;
    if (index < 0 || static_cast<size_t>(index) >= soundList.size()) return;
    const std::string sound = soundList[static_cast<size_t>(index)];
    const auto play = engine::WeakBind(this, [sound](ScatterView& view) {
        if (view.soundService) view.soundService->PlayFX(sound);
    });
    engine::Tweens::DelayedCall(soundDelayTime, play).SetTarget(this);
}

}  // namespace Korvane::Slot::Fennick

ENGINE_TYPE(Korvane::Slot::Fennick::ScatterView, "Korvane.Slot.Fennick.ScatterView") {
    using Korvane::Slot::Fennick::ScatterView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &ScatterView::mediator, {{"inject"}})
        .Field("soundService", &ScatterView::soundService, {{"inject"}})
        .Field("symbolRoot", &ScatterView::symbolRoot)
        .Field("prefab", &ScatterView::prefab)
        .Field("tweenTarget", &ScatterView::tweenTarget)
        .Field("moveDuration", &ScatterView::moveDuration)
        .Field("showInterval", &ScatterView::showInterval)
        .Field("soundDelayTime", &ScatterView::soundDelayTime)
        .Field("soundList", &ScatterView::soundList);
}
