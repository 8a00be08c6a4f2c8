/*
 * Runs the free game's multiplier panel and retrigger balls as pairs of a view and a mediator, and
 * adds the held-back spins to the board's count. A view injects its services in Awake and
 * registers with its mediator while enabled; messages reach the mediators through the bindings in
 * the type registrations. A mediator reads the proxies, drives its view, and broadcasts a
 * completion message once the view reports back. Where there is nothing to show it broadcasts that
 * message at once, so whatever waits for it can go on.
 */
#include "slot/games/Fennick/Views.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/ui/FreeBoardView.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/framework/win/WinEvent.h"

#include <algorithm>

namespace Korvane::Slot::Fennick {

// The multiplier panel.

void MultipllierView::Awake() { Injector::Inject(this); }

void MultipllierView::OnEnable() {
    // The text is cleared before registering, because Register may write the first round's
    // multiplier straight away and the other order would wipe it.
    if (number) number->SetText("");
    if (mediator) mediator->Register(this);
}

void MultipllierView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

std::string MultipllierView::UpdateSoundOf(int32_t multiplier) const {
    if (updateSoundList.empty()) return {};
    // With two names, 2 gives index 0, 3 gives 1, and 4 is held at 1, the last name; a multiplier
    // of 1 gives -1 and so no name.
    const int32_t index = std::min(multiplier - 2, static_cast<int32_t>(updateSoundList.size()) - 1);
    return index >= 0 ? updateSoundList[static_cast<size_t>(index)] : std::string();
}

void MultipllierView::UpdateMultiplier(int32_t multiplier, bool animate) {
    for (const auto& label : {number, numberLight})
        if (label) label->SetText(Text(multiplier));
    // Without animation OnUpdateComplete is not called, so a caller that waits for the completion
    // message has to ask for the animation.
    if (!animate) return;
    // The end of this animation, not of the sound, is what reports the update as complete.
    PlayThen(animatorView.Get(), MULTIPLIER_START, engine::WeakBind(this, &MultipllierView::OnUpdateComplete));
    if (const std::string sound = UpdateSoundOf(multiplier); !sound.empty() && soundService)
        soundService->PlayFX(sound);
}

void MultipllierView::OnUpdateComplete() {
    if (mediator) mediator->UpdateComplete();
}

void MultipllierMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
    // In the free scene the panel gets its first number as soon as it registers; in another scene
    // it stays blank.
    if (view && gameStateProxy && gameStateProxy->curScene == GameScene::Free) OnFreeGameInit();
}

void MultipllierMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void MultipllierMediator::OnFreeGameInit() {
    std::string error;
    const std::optional<FeatureExtendInfo_Fennick> first = featureProxy->GetFirstRoundInfo(error);
    if (!first && logger) logger->LogError("The reply's first free round " + error + "; the panel shows 1");
    // The value is stored as well as shown, since CheckNeedUpdate compares the coming round with
    // it. A first round that cannot be read counts as 1.
    curMultiplier = first ? first->multiper : 1;
    if (view) view->UpdateMultiplier(curMultiplier);
}

void MultipllierMediator::CheckNeedUpdate() {
    // Without info for the current round the old value stands, which then counts as no change.
    const int32_t multiplier = featureProxy->CurrentInfo() ? featureProxy->CurrentInfo()->multiper : curMultiplier;
    // No change, or no panel to animate, completes at once. A step from 1 to 1 broadcasts here; a
    // step from 1 to 2 broadcasts after the panel's animation.
    if (multiplier == curMultiplier || !view) {
        curMultiplier = multiplier;
        UpdateComplete();
        return;
    }
    curMultiplier = multiplier;
    view->UpdateMultiplier(multiplier, true);
}

void MultipllierMediator::UpdateComplete() {
    if (listener) listener->Broadcast(FeatureEvent_Fennick::FEATURE_UPDATA_MULTIPLIER_COMPLETE);
}

// The retrigger balls.

void ScatterView::Awake() { Injector::Inject(this); }

void ScatterView::OnEnable() {
    if (mediator) mediator->Register(this);
    if (!tweenTarget)
        if (ScatterTweenTarget* shared = ScatterTweenTarget::Instance()) tweenTarget = shared->tweenTarget;
}

void ScatterView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// The delayed calls and flights are tagged with SetTarget(this), and this kills the ones still
// pending under that tag.
void ScatterView::OnDestroy() { engine::Tweens::Kill(this); }

void ScatterView::InitView(const std::vector<std::vector<SymbolViewInfo>>& allSymbols) {
    if (!symbolList.empty() || !prefab) return;
    symbolsPos = allSymbols;
    engine::Transform* parent = symbolRoot ? symbolRoot->transform() : transform();
    for (int32_t i = 0; i < kPoolSize; ++i) {
        SymbolView* ball = engine::Object::Instantiate(*prefab.Get(), parent);
        // Hidden from the start, since ActiveBalls and the flight take an active ball for one in
        // use.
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
    // Reels are scanned in order and rows from index 0, which fixes the order of appearance. With
    // scatters at reel 1 row 0 and reel 3 row 2, the first takes ball 0 without delay and the
    // second takes ball 1 after 0.1 s.
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row) {
            // More scatters than the pool holds show the pool's balls only.
            if (screen[reel][row] != SymbolID::C1 || static_cast<size_t>(targetIndex) >= symbolList.size()) continue;
            engine::Ref<SymbolView> ball = symbolList[static_cast<size_t>(targetIndex)];
            if (!ball) continue;
            ball->SetSortingOrder(kBallSortingBase + targetIndex);
            const engine::Vector2 at = reel < symbolsPos.size() && row < symbolsPos[reel].size()
                                           ? symbolsPos[reel][row].position
                                           : engine::Vector2{};
            // The ball and its position are captured by value, because the call runs after this
            // loop's variables are gone.
            const auto show = engine::WeakBind(this, [ball, at](ScatterView& view) {
                if (!ball) return;
                ball->transform()->SetPosition({at.x, at.y, 0});
                ball->Show();
                PlayThen(ball.Get(), RETRIGGERED, engine::WeakBind(&view, &ScatterView::OnBallShown));
            });
            engine::Tweens::DelayedCall(showInterval * static_cast<float>(targetIndex), show).SetTarget(this);
            ++targetIndex;
        }
    if (targetIndex == 0 && mediator) mediator->RetriggerComplete();
}

void ScatterView::OnBallShown() {
    if (++curIndex < targetIndex) return;
    // A target in a scene that loaded after this view was enabled is found now.
    if (!tweenTarget)
        if (ScatterTweenTarget* shared = ScatterTweenTarget::Instance()) tweenTarget = shared->tweenTarget;
    // Without any target the balls move to the view's own position, so they still arrive and
    // completion is still reported.
    const engine::Vector3 target = tweenTarget ? tweenTarget->transform()->position() : transform()->position();
    // The active balls are gathered before any flight starts, so an arrival that hides a ball
    // cannot change which balls fly.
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
    // Earlier arrivals still count the balls in flight; the one that brings the count to zero
    // reports for the whole group.
    if (ActiveBalls() == 0 && mediator) mediator->RetriggerComplete();
}

void ScatterView::PlaySound(int32_t scatterCount) {
    const int32_t index = scatterCount - 2;
    if (index < 0 || static_cast<size_t>(index) >= soundList.size()) return;
    // The name is copied now, so a later change to the list does not affect the pending sound.
    const std::string sound = soundList[static_cast<size_t>(index)];
    const auto play = engine::WeakBind(this, [sound](ScatterView& view) {
        if (view.soundService) view.soundService->PlayFX(sound);
    });
    engine::Tweens::DelayedCall(soundDelayTime, play).SetTarget(this);
}

void ScatterMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void ScatterMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void ScatterMediator::InitViewSymbol() {
    // A setup event that comes while no view is registered builds no pool.
    if (view && reelProxy) view->InitView(reelProxy->allSymbols);
}

void ScatterMediator::PlaySound() {
    // `scatterInfo` is just tested for presence, as the sign of a trigger; the number of scatters
    // is counted on the screen.
    if (view && winProxy->scatterInfo) view->PlaySound(featureProxy->GetScreenSymbolCountByID(SymbolID::C1));
}

void ScatterMediator::ShowBallAndMove() {
    // When no spins were added, or no view can show them, the retrigger completes without balls.
    if (featureProxy->addRound == 0 || !view) {
        RetriggerComplete();
        return;
    }
    view->ShowBallAndMove(spinProxy->screenSymbol);
}

// Reached by three routes: nothing to show here, a screen on which the view placed no ball, or the
// last ball's arrival.
void ScatterMediator::RetriggerComplete() {
    if (listener) listener->Broadcast(FeatureEvent_Fennick::FEATURE_RETRIGGER_COMPLETE);
}

namespace {
engine::Ref<ScatterTweenTarget>& SharedTarget() {
    // A function-local static is constructed on first use, so it exists no matter which object
    // asks first.
    static engine::Ref<ScatterTweenTarget> shared;
    return shared;
}
}  // namespace

ScatterTweenTarget* ScatterTweenTarget::Instance() { return SharedTarget().Get(); }

void ScatterTweenTarget::Awake() { SharedTarget() = this; }

void ScatterTweenTarget::OnDestroy() {
    // If B wakes after A, destroying A leaves B in place; destroying B empties the slot.
    if (SharedTarget().Get() == this) SharedTarget() = nullptr;
}

int32_t FreeBoardViewMediator_Fennick::AddedRounds() const {
    // The held spins are added to the base count: a base count of 0 with 5 held gives 5. A missing
    // proxy adds 0.
    return FreeBoardViewMediator::AddedRounds() + (featureProxy ? featureProxy->addRound : 0);
}

}  // namespace Korvane::Slot::Fennick

// Fields marked "inject" are the ones shared through the injector; the others are set on the
// component itself.
ENGINE_TYPE(Korvane::Slot::Fennick::MultipllierView, "Korvane.Slot.Fennick.MultipllierView") {
    using Korvane::Slot::Fennick::MultipllierView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &MultipllierView::mediator, {{"inject"}})
        .Field("soundService", &MultipllierView::soundService, {{"inject"}})
        .Field("updateSoundList", &MultipllierView::updateSoundList)
        .Field("number", &MultipllierView::number)
        .Field("numberLight", &MultipllierView::numberLight)
        .Field("animatorView", &MultipllierView::animatorView)
        .Field("count", &MultipllierView::count)
        .Method("OnUpdateComplete", &MultipllierView::OnUpdateComplete);
}

ENGINE_TYPE(Korvane::Slot::Fennick::MultipllierMediator, "Korvane.Slot.Fennick.MultipllierMediator") {
    using Korvane::Slot::Fennick::MultipllierMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &MultipllierMediator::featureProxy, {{"inject"}})
        .Field("soundService", &MultipllierMediator::soundService, {{"inject"}})
        .Field("gameStateProxy", &MultipllierMediator::gameStateProxy, {{"inject"}})
        .Method("CheckNeedUpdate", &MultipllierMediator::CheckNeedUpdate,
                {MessageListenerAttribute(Korvane::Slot::Fennick::FeatureEvent_Fennick::FEATURE_UPDATA_MULTIPLIER)});
}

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

// The messages give the order of work: the symbol setup has to build the pool before a retrigger
// starts, because with an empty pool the view places no ball and completes at once.
ENGINE_TYPE(Korvane::Slot::Fennick::ScatterMediator, "Korvane.Slot.Fennick.ScatterMediator") {
    using Korvane::Slot::Fennick::FeatureEvent_Fennick;
    using Korvane::Slot::Fennick::ScatterMediator;
    type.Base<Korvane::IMediator>()
        .Field("spinProxy", &ScatterMediator::spinProxy, {{"inject"}})
        .Field("reelProxy", &ScatterMediator::reelProxy, {{"inject"}})
        .Field("featureProxy", &ScatterMediator::featureProxy, {{"inject"}})
        .Field("winProxy", &ScatterMediator::winProxy, {{"inject"}})
        .Method("InitViewSymbol", &ScatterMediator::InitViewSymbol,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("PlaySound", &ScatterMediator::PlaySound,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER)})
        .Method("ShowBallAndMove", &ScatterMediator::ShowBallAndMove,
                {MessageListenerAttribute(FeatureEvent_Fennick::FEATURE_RETRIGGER_START)});
}

ENGINE_TYPE(Korvane::Slot::Fennick::ScatterTweenTarget, "Korvane.Slot.Fennick.ScatterTweenTarget") {
    type.Base<engine::Behaviour>().Field("tweenTarget", &Korvane::Slot::Fennick::ScatterTweenTarget::tweenTarget);
}

ENGINE_TYPE(Korvane::Slot::Fennick::FreeBoardViewMediator_Fennick,
            "Korvane.Slot.Fennick.FreeBoardViewMediator_Fennick") {
    using Korvane::Slot::Fennick::FreeBoardViewMediator_Fennick;
    type.Base<Korvane::Slot::FreeBoardViewMediator>().Field("featureProxy",
                                                            &FreeBoardViewMediator_Fennick::featureProxy, {{"inject"}});
}
