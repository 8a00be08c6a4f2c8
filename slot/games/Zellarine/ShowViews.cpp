/*
 * Runs the show of an archer, an arrow and a huge fire bird, and swaps the board sprites between
 * the base and free scenes. The group view starts the arrow and the archer; the archer's hold and
 * shot then reach the arrow as broadcasts, and hiding the archer broadcasts the end of the show.
 * Views report to their mediators, and the registrations at the end tie handlers to event names.
 * Rows, counts and first-time flags are shared through FeatureProxy. An animated part must attach
 * its controller before it can play a state.
 */
#include "slot/games/Zellarine/ShowViews.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "slot/framework/reels/ChangeSymbolInfo.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/framework/ui/TransitionEvent.h"
#include "slot/games/Zellarine/FeatureEvent.h"

#include <algorithm>

namespace Korvane::Slot::Zellarine {

namespace {
constexpr const char* ARCHER_STATE = "Free_SymbolC201_Archer";
constexpr const char* BOW_STATE = "Free_SymbolC201_Bow";
// The entry show's archer stands at the middle row.
constexpr int32_t ENTRY_ROW = 1;
}  // namespace

// --- animated parts ---

std::string AnimatedShowPart::PlayingState() const {
    // The next line uses ani without a test of its own, so it relies on Attached() to rule out a
    // missing animator. Callers read the empty string as "not playing".
    if (!Attached() || !gameObject()->activeInHierarchy()) return {};
    return ani->GetCurrentAnimatorStateInfo(0).name;
}

// Prepares a part to rest without a controller until it is asked to play.
void AnimatedShowPart::TakeAnimator() {
    Injector::Inject(this);
    ani = GetComponent<engine::Animator>();
    // The controller is saved before Detach clears it; otherwise Attach would have nothing to
    // restore. Running this again while detached would overwrite the saved controller with null.
    if (ani) animatorController = ani->runtimeAnimatorController();
    Detach();
}

void AnimatedShowPart::Attach() {
    if (ani) ani->SetRuntimeAnimatorController(animatorController);
}

void AnimatedShowPart::Detach() {
    if (ani) ani->SetRuntimeAnimatorController(nullptr);
}

// Does nothing without an animator, while the controller is detached, or for an empty state name.
// A clip name left empty is therefore skipped, and callers must have attached first.
void AnimatedShowPart::Play(const std::string& state) {
    if (ani && ani->runtimeAnimatorController() && !state.empty()) ani->Play(state, -1, 0);
}

// --- archer ---

void HeroAndBowView::Awake() { TakeAnimator(); }

void HeroAndBowView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void HeroAndBowView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// Rows count downwards from Origin: row 0 is Origin itself, row 1 lies one ROW_HEIGHT below it,
// and row -1, passed when there is no proxy, one ROW_HEIGHT above.
void HeroAndBowView::CheckShowPosition(int32_t row) {
    transform()->SetLocalPosition(Origin + engine::Vector3(0, -ROW_HEIGHT * static_cast<float>(row), 0));
}

void HeroAndBowView::Show() { gameObject()->SetActive(true); }

// Places the archer before showing it, so it does not appear at the row of an earlier show. The
// controller is attached before Play, which would otherwise be ignored.
void HeroAndBowView::PlayHeroStart(int32_t row) {
    CheckShowPosition(row);
    Show();
    Attach();
    // The reel's own symbol is hidden while the archer stands in its place; Hide brings it back.
    if (mediator) mediator->HideOriginC2();
    Play(heroStartClip);
}

// Moves the show from the start clip to the hold and the shooting state. The holding event makes
// the arrow hold, the fire-bird event plays the flying sound, and the archer then plays the state
// that fits the number of new wilds. Without a mediator the count is 0 and no state is played.
void HeroAndBowView::PlayHeroHoldThenShot() {
    const int32_t count = mediator ? mediator->GetNewLockSymbolCount() : 0;
    if (mediator) {
        mediator->PlayHeroHolding();
        mediator->PlayFireBird();
    }
    PlayZellarineShootArrow(count);
}

void HeroAndBowView::PlayZellarineShootArrow(int32_t count) {
    // No shooting state without a wild to drop; the list holds one, two, and three or more.
    if (count < 1 || zellarineShoot.empty()) return;
    // Counts beyond the list take its last entry. With three entries, a count of 1 gives index 0,
    // 2 gives 1, and both 3 and 5 give 2. The guard above keeps the index from going below 0.
    Play(
        zellarineShoot[static_cast<size_t>(std::min<int32_t>(count, static_cast<int32_t>(zellarineShoot.size())) - 1)]);
}

// Releases the arrow by event and plays the archer's own shot clip and the falling sound. It does
// not attach the controller, so it depends on PlayHeroStart having run before.
void HeroAndBowView::PlayHeroShot() {
    if (mediator) mediator->PlayHeroShot();
    Play(heroShotClip);
    if (soundService) soundService->PlayFX(FeatureSound::Falling_Symbol_Sound);
}

// Ends the archer's show, so a call through the mediator's Hide ends it too. The finish is
// broadcast first, then the archer disappears, and the reel's own symbol returns last, so that the
// two are not shown together.
void HeroAndBowView::Hide() {
    if (mediator) mediator->CompleleHeroAnimation();
    gameObject()->SetActive(false);
    if (mediator) mediator->ShowOriginC2();
}

// Sends the same finish event as Hide, but leaves the archer visible and the reel's symbol hidden.
void HeroAndBowView::CompleleHeroAnimation() {
    if (mediator) mediator->CompleleHeroAnimation();
}

// Plays the fixed archer state at the row. Unlike PlayHeroStart it does not ask for the reel's
// symbol to be hidden.
void HeroAndBowView::playHeroAndBow(int32_t row) {
    CheckShowPosition(row);
    Show();
    Attach();
    Play(ARCHER_STATE);
}

// --- arrow ---

void ArrowAnimationView::Awake() { TakeAnimator(); }

void ArrowAnimationView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void ArrowAnimationView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// The scale tweens hold a raw pointer to this object's transform, so they must not run on after it
// is gone.
void ArrowAnimationView::OnDestroy() {
    for (engine::Tween& tween : tweens_)
        if (tween) tween.Kill();
}

void ArrowAnimationView::Show() { gameObject()->SetActive(true); }

void ArrowAnimationView::Hide() { gameObject()->SetActive(false); }

// Brings the arrow back to its resting pose and starts it.
void ArrowAnimationView::PlayArrowStart() {
    Show();
    // PlayArrowShot leaves the arrow turned to ArrowAngles and shrunk to zero scale; without this
    // reset the next arrow would start turned and invisible.
    transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    Attach();
    Play(ArrowStartClip);
}

// Holds the arrow, and with three or more new wilds switches to the powerful hold after
// POWERFUL_DELAY. A count of 2 stays on the plain hold; a count of 3 schedules the switch.
void ArrowAnimationView::PlayArrowHolding(int32_t count) {
    Play(ArrowHoldClip);
    if (count < 3) return;
    const auto powerful =
        engine::WeakBind(this, [](ArrowAnimationView& arrow) { arrow.Play(arrow.ArrowHoldPowerFul); });
    // Kept in tweens_ so that OnDestroy can kill a delayed call still waiting.
    tweens_.push_back(engine::Tweens::DelayedCall(POWERFUL_DELAY, powerful));
}

// Turns the arrow and scales it in two linear halves: first to ArrowTargetScale, then to zero,
// after which it hides itself. A duration of 0.6 would give 0.3 seconds to each half.
void ArrowAnimationView::PlayArrowShot() {
    transform()->SetLocalEulerAngles(ArrowAngles);
    Play(ArrowShotClip);
    engine::Transform* arrow = transform();
    const float half = ArrowDuration / 2;
    // This runs when the first half completes, long after the method has returned, so the pointer
    // and the half time are captured by value. The second tween is stored as well, for OnDestroy
    // to reach.
    const auto shrink = engine::WeakBind(this, [arrow, half](ArrowAnimationView& view) {
        view.tweens_.push_back(engine::TweenScale(arrow, engine::Vector3(0, 0, 0), half)
                                   .SetEase(engine::Ease::Linear)
                                   .OnComplete(engine::WeakBind(&view, &ArrowAnimationView::Hide)));
    });
    tweens_.push_back(
        engine::TweenScale(arrow, ArrowTargetScale, half).SetEase(engine::Ease::Linear).OnComplete(shrink));
}

// Shows the arrow object in the bow state, in answer to ON_PLAY_ARROW.
void ArrowAnimationView::playArrowAnimation() {
    Show();
    Attach();
    Play(BOW_STATE);
}

// --- huge bird ---

void HugeBirdView::Awake() {
    // The bird rests with its controller detached and its animator disabled; PlayHugeBirdAnimation
    // undoes both.
    TakeAnimator();
    if (ani) ani->SetEnabled(false);
}

void HugeBirdView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void HugeBirdView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void HugeBirdView::Show() { gameObject()->SetActive(true); }

// Attaching and enabling come before Play, which ignores a state while no controller is set.
void HugeBirdView::PlayHugeBirdAnimation() {
    Show();
    Attach();
    if (ani) ani->SetEnabled(true);
    Play(HUGE_BIRD_STATE);
}

// Returns the animator to its resting state, then hides the bird, which reports the end of the
// flight. PlayingState is empty from the Detach on.
void HugeBirdView::StopHugeBirdsAnimation() {
    Detach();
    if (ani) ani->SetEnabled(false);
    Hide();
}

// Hiding counts as finishing: any call here broadcasts the end and sets showHugeBird, even if the
// animation has not run through. The report precedes the deactivation, which deregisters the view.
void HugeBirdView::Hide() {
    if (mediator) mediator->FinishHugeBirdAnimation();
    gameObject()->SetActive(false);
}

// --- show group ---

void HobrevinShowEffectView::Awake() {
    // The services and the mediator are injected before the part views are looked up. Missing
    // parts stay null and are skipped by later calls.
    Injector::Inject(this);
    if (Hero) heroAndBowView = Hero->GetComponent<HeroAndBowView>();
    if (Arrow) arrowView = Arrow->GetComponent<ArrowAnimationView>();
    if (HugeBirdEffect) hugeBirdView = HugeBirdEffect->GetComponent<HugeBirdView>();
}

void HobrevinShowEffectView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void HobrevinShowEffectView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// The arrow starts with the archer: shown, it is with its mediator again for the hold and the shot.
void HobrevinShowEffectView::StartArrow() {
    if (arrowView) arrowView->PlayArrowStart();
}

// The entry show uses the fixed middle row, not c2Pos, and the first start sound whatever the
// number of wilds.
void HobrevinShowEffectView::PlayHeroAtFirstTimeEnterFreeGame() {
    StartArrow();
    if (heroAndBowView) heroAndBowView->PlayHeroStart(ENTRY_ROW);
    if (soundService) soundService->PlayFX(FeatureSound::Hobrevin_Start_SOUND01);
}

void HobrevinShowEffectView::playHeroAndBow() {
    // The second sound needs at least 3 new wilds; with 2, or without the proxy, the first one
    // plays.
    const bool many = featureProxy && featureProxy->numberOfNewLockedSymbol > 2;
    if (soundService)
        soundService->PlayFX(many ? FeatureSound::Hobrevin_Start_SOUND02 : FeatureSound::Hobrevin_Start_SOUND01);
    // The arrow must be shown before the archer reaches the hold, since the hold and shot events
    // act on the view its mediator has.
    StartArrow();
    if (heroAndBowView) heroAndBowView->PlayHeroStart(featureProxy ? featureProxy->c2Pos : -1);
}

void HobrevinShowEffectView::PlayHeroHolding() {
    if (heroAndBowView) heroAndBowView->PlayHeroHoldThenShot();
}

void HobrevinShowEffectView::PlayFireBird() {
    if (soundService) soundService->PlayFX(FeatureSound::FireBird_Fly_Sound);
}

// The end is reported once in either branch: by HugeBirdView::Hide after the animation, or by
// FinishHugeBird here when there is no bird. Both ways also set showHugeBird when the proxy is
// present.
void HobrevinShowEffectView::PlayHugeBirdAnimation() {
    if (soundService) soundService->PlayFX(FeatureSound::Huge_FireBird_Sound);
    if (hugeBirdView) {
        hugeBirdView->PlayHugeBirdAnimation();
    } else if (mediator) {
        // Without the bird the show still ends.
        FinishHugeBird();
    }
}

// Broadcasts first and sets the flag second, the same order as
// HugeBirdMediator::FinishHugeBirdAnimation.
void HobrevinShowEffectView::FinishHugeBird() {
    if (mediator) mediator->FinishHugeBird();
    if (featureProxy) featureProxy->showHugeBird = true;
}

void HobrevinShowEffectView::Show() { gameObject()->SetActive(true); }

void HobrevinShowEffectView::Hide() { gameObject()->SetActive(false); }

// Reports the parts that are playing; a detached or inactive part returns an empty state and is
// left out.
void HobrevinShowEffectView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (heroAndBowView)
        if (std::string state = heroAndBowView->PlayingState(); !state.empty()) lines.push_back("archer: " + state);
    if (arrowView)
        if (std::string state = arrowView->PlayingState(); !state.empty()) lines.push_back("arrow: " + state);
    if (hugeBirdView)
        if (std::string state = hugeBirdView->PlayingState(); !state.empty()) lines.push_back("huge bird: " + state);
}

// --- mediators ---

void HeroAndBowMediator::Register(IView* registered) {
    // Runs from the archer's OnEnable, so showing a hidden archer registers it anew.
    IMediator::Register(registered);
    KeepView(view, registered);
}

void HeroAndBowMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

// Sends an event by name alone. Data for the receiver must therefore be in a shared proxy before
// the call.
void HeroAndBowMediator::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

// Answered by ArrowAnimationMediator::OnHobrevinHolding, which puts the arrow into its hold.
void HeroAndBowMediator::PlayHeroHolding() { Broadcast(FeatureEvent::ON_HOBREVIN_HOLDING); }

// Answered by HobrevinShowEffectMediator::OnPlayFireBird, which ends in the flying sound.
void HeroAndBowMediator::PlayFireBird() { Broadcast(FeatureEvent::ON_PLAY_FIRE_BIRD); }

// Answered by ArrowAnimationMediator::OnHobrevinShot, which sends the arrow off.
void HeroAndBowMediator::PlayHeroShot() { Broadcast(FeatureEvent::ON_HOBREVIN_SHOT); }

void HeroAndBowMediator::CompleleHeroAnimation() { Broadcast(FeatureEvent::ON_FINISH_HOBREVIN_SHOW); }

// Hides the reel symbol the archer covers: at the middle row for the first show, at c2Pos
// afterwards. isFirstShoot is left set here so that ShowOriginC2 finds the same row again.
void HeroAndBowMediator::HideOriginC2() {
    if (!reelProxy || !featureProxy) return;
    const int32_t row = featureProxy->isFirstShoot ? ENTRY_ROW : featureProxy->c2Pos;
    // The cell is stored before the broadcast, which carries no position itself.
    reelProxy->SymbolShowHidePos = engine::Vector2(FeatureProxy::ARCHER_REEL, static_cast<float>(row));
    Broadcast(ReelEvent::HIDE_SYMBOL_POS);
}

// Brings back the symbol hidden by HideOriginC2 and closes the first show.
void HeroAndBowMediator::ShowOriginC2() {
    if (!reelProxy || !featureProxy) return;
    int32_t row = featureProxy->c2Pos;
    if (featureProxy->isFirstShoot) {
        row = ENTRY_ROW;
        // Cleared after the row is chosen: the first show restores row 1, and later shows use
        // c2Pos. An extra call before the archer is hidden would clear the flag too early and make
        // the real one pick c2Pos.
        featureProxy->isFirstShoot = false;
    }
    reelProxy->SymbolShowHidePos = engine::Vector2(FeatureProxy::ARCHER_REEL, static_cast<float>(row));
    Broadcast(ReelEvent::SHOW_SYMBOL_POS);
}

// Without the proxy the count is 0, which plays no shooting state.
int32_t HeroAndBowMediator::GetNewLockSymbolCount() const {
    return featureProxy ? featureProxy->GetNewLockSymbolCount() : 0;
}

void HeroAndBowMediator::Show() {
    if (view) view->Show();
}

void HeroAndBowMediator::Hide() {
    if (view) view->Hide();
}

void ArrowAnimationMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void ArrowAnimationMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

// Takes the count from the same proxy call as the archer's shooting state, so both agree on how
// many wilds are new.
void ArrowAnimationMediator::OnHobrevinHolding() {
    if (view && featureProxy) view->PlayArrowHolding(featureProxy->GetNewLockSymbolCount());
}

void ArrowAnimationMediator::OnHobrevinShot() {
    if (view) view->PlayArrowShot();
}

void ArrowAnimationMediator::OnPlayArrow() {
    if (view) view->playArrowAnimation();
}

void ArrowAnimationMediator::Show() {
    if (view) view->Show();
}

void ArrowAnimationMediator::Hide() {
    if (view) view->Hide();
}

void HobrevinShowEffectMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void HobrevinShowEffectMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

// Prepares the data of the entry show, then starts it. Without the proxy neither happens.
void HobrevinShowEffectMediator::OnStartShowAtFirstTimeEnterFreeGame() {
    if (!featureProxy) return;
    const std::vector<engine::Vector2> entry = featureProxy->CellsHolding(FeatureProxy::ENTRY_LOCK);
    featureProxy->waitForLockPos.insert(featureProxy->waitForLockPos.end(), entry.begin(), entry.end());
    // Counts the entry cells alone, not those already waiting in the list. The falls of the entry
    // show read this number to choose their pauses.
    featureProxy->numberOfFristEnterGameLockedSymbol = static_cast<int32_t>(entry.size());
    if (view) view->PlayHeroAtFirstTimeEnterFreeGame();
}

void HobrevinShowEffectMediator::OnPlayHeroAndBow() {
    if (view) view->playHeroAndBow();
}

void HobrevinShowEffectMediator::OnPlayFireBird() {
    if (view) view->PlayFireBird();
}

// Without a view the finish is broadcast at once, so a listener waiting for the bird is not left
// hanging.
void HobrevinShowEffectMediator::OnShowHugeFireBird() {
    if (view) {
        view->PlayHugeBirdAnimation();
    } else {
        FinishHugeBird();
    }
}

void HobrevinShowEffectMediator::FinishHugeBird() {
    if (listener) listener->Broadcast(FeatureEvent::ON_FINISH_SHOW_HUGE_FIRE_BIRD);
}

// Sends the same event as the archer's finish, so listeners cannot tell the two apart.
void HobrevinShowEffectMediator::CompleleArrowAnimation() {
    if (listener) listener->Broadcast(FeatureEvent::ON_FINISH_HOBREVIN_SHOW);
}

void HobrevinShowEffectMediator::RequestChangeSymbol(engine::Vector2 cell, int32_t symbol) {
    if (!reelProxy) return;
    ChangeSymbolInfo info;
    info.position = cell;
    info.symbolID = symbol;
    reelProxy->RequestChangeSymbol(info);
}

void HobrevinShowEffectMediator::Show() {
    if (view) view->Show();
}

void HobrevinShowEffectMediator::Hide() {
    if (view) view->Hide();
}

void HugeBirdMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void HugeBirdMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

// Called from HugeBirdView::Hide. The broadcast and the flag each have their own null test, so one
// works without the other.
void HugeBirdMediator::FinishHugeBirdAnimation() {
    if (listener) listener->Broadcast(FeatureEvent::ON_FINISH_SHOW_HUGE_FIRE_BIRD);
    if (featureProxy) featureProxy->showHugeBird = true;
}

void HugeBirdMediator::Show() {
    if (view) view->Show();
}

void HugeBirdMediator::Hide() {
    if (view) view->Hide();
}

// --- free board ---

void Zellarine_FreeBoardView::Awake() {
    FreeBoardView::Awake();
    // The two renderers are found by scene object name. If an object or its renderer is absent the
    // pointer stays null, and SetSprites leaves that part alone.
    if (engine::GameObject* background = engine::GameObject::Find("FreeScene_Background"))
        _background = background->GetComponent<engine::SpriteRenderer>();
    if (engine::GameObject* board = engine::GameObject::Find("Free_ReelBoard"))
        _reelBoard = board->GetComponent<engine::SpriteRenderer>();
}

// The framework's own enabling runs first, and OnDisable goes in the reverse order, so this
// mediator is registered only while the base view is enabled.
void Zellarine_FreeBoardView::OnEnable() {
    FreeBoardView::OnEnable();
    if (zellarineMediator) zellarineMediator->Register(this);
}

void Zellarine_FreeBoardView::OnDisable() {
    if (zellarineMediator) zellarineMediator->Deregister(this);
    FreeBoardView::OnDisable();
}

// Index 0 is the base scene and 1 the free scene. The lists are checked separately: with two
// backgrounds but one board sprite, index 1 changes the background and leaves the board as it is.
void Zellarine_FreeBoardView::SetSprites(size_t index) {
    if (_background && index < backgroundsp.size()) _background->SetSprite(backgroundsp[index]);
    if (_reelBoard && index < reelBoardsp.size()) _reelBoard->SetSprite(reelBoardsp[index]);
}

void Zellarine_FreeBoardView::SetBaseSceneSprite() { SetSprites(0); }

void Zellarine_FreeBoardView::SetFreeSceneSprite() { SetSprites(1); }

// Only the bus: the boards stay with the framework's board mediator, so this one keeps no board view.
void Zellarine_FreeBoardViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(zellarineView, registered);
}

// Matches Register: this mediator lets go of its own zellarineView and leaves the framework's
// board view untouched.
void Zellarine_FreeBoardViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(zellarineView, leaving);
}

// Puts the base scene's sprites back when the transition asks for the free background to be
// hidden.
void Zellarine_FreeBoardViewMediator::OnHideFreeSceneBackground() {
    if (zellarineView) zellarineView->SetBaseSceneSprite();
}

}  // namespace Korvane::Slot::Zellarine

using L = MessageListenerAttribute;

// The archer, arrow and huge bird name this type as their base, so their link to Behaviour and
// IView runs through it.
ENGINE_TYPE(Korvane::Slot::Zellarine::AnimatedShowPart, "Korvane.Slot.Zellarine.AnimatedShowPart") {
    type.Base<engine::Behaviour>().Implements<Korvane::IView>();
}

// The four methods can be called by these strings, so a changed string also needs changing
// wherever it is used as a call name.
ENGINE_TYPE(Korvane::Slot::Zellarine::HeroAndBowView, "Korvane.Slot.Zellarine.HeroAndBowView") {
    using V = Korvane::Slot::Zellarine::HeroAndBowView;
    type.Base<Korvane::Slot::Zellarine::AnimatedShowPart>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("heroStartClip", &V::heroStartClip)
        .Field("heroHoldClip", &V::heroHoldClip)
        .Field("heroShotClip", &V::heroShotClip)
        .Field("zellarineShoot", &V::zellarineShoot)
        .Field("Origin", &V::Origin)
        .Method("PlayHeroHoldThenShot", &V::PlayHeroHoldThenShot)
        .Method("PlayHeroShot", &V::PlayHeroShot)
        .Method("Hide", &V::Hide)
        .Method("CompleleHeroAnimation", &V::CompleleHeroAnimation);
}

// PlayArrowStart is the one arrow method registered by name; the hold and the shot arrive through
// the mediator's events.
ENGINE_TYPE(Korvane::Slot::Zellarine::ArrowAnimationView, "Korvane.Slot.Zellarine.ArrowAnimationView") {
    using V = Korvane::Slot::Zellarine::ArrowAnimationView;
    type.Base<Korvane::Slot::Zellarine::AnimatedShowPart>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("ArrowStartClip", &V::ArrowStartClip)
        .Field("ArrowHoldClip", &V::ArrowHoldClip)
        .Field("ArrowShotClip", &V::ArrowShotClip)
        .Field("ArrowHoldPowerFul", &V::ArrowHoldPowerFul)
        .Field("ArrowTargetScale", &V::ArrowTargetScale)
        .Field("ArrowDuration", &V::ArrowDuration)
        .Field("ArrowAngles", &V::ArrowAngles)
        .Method("PlayArrowStart", &V::PlayArrowStart);
}

ENGINE_TYPE(Korvane::Slot::Zellarine::HugeBirdView, "Korvane.Slot.Zellarine.HugeBirdView") {
    using V = Korvane::Slot::Zellarine::HugeBirdView;
    type.Base<Korvane::Slot::Zellarine::AnimatedShowPart>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Method("StopHugeBirdsAnimation", &V::StopHugeBirdsAnimation);
}

ENGINE_TYPE(Korvane::Slot::Zellarine::HobrevinShowEffectView, "Korvane.Slot.Zellarine.HobrevinShowEffectView") {
    using V = Korvane::Slot::Zellarine::HobrevinShowEffectView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("featureProxy", &V::featureProxy, {{"inject"}})
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("Hero", &V::Hero)
        .Field("Arrow", &V::Arrow)
        .Field("HugeBirdEffect", &V::HugeBirdEffect)
        .Method("PlayHeroHolding", &V::PlayHeroHolding)
        .Method("FinishHugeBird", &V::FinishHugeBird);
}

// Registers no message handler: this mediator is driven by calls from the archer's view and sends
// events out.
ENGINE_TYPE(Korvane::Slot::Zellarine::HeroAndBowMediator, "Korvane.Slot.Zellarine.HeroAndBowMediator") {
    using M = Korvane::Slot::Zellarine::HeroAndBowMediator;
    type.Base<Korvane::IMediator>()
        .Field("soundService", &M::soundService, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("reelProxy", &M::reelProxy, {{"inject"}});
}

// The first two events are broadcast by HeroAndBowMediator, which is how the archer drives the
// arrow without a pointer to it.
ENGINE_TYPE(Korvane::Slot::Zellarine::ArrowAnimationMediator, "Korvane.Slot.Zellarine.ArrowAnimationMediator") {
    using M = Korvane::Slot::Zellarine::ArrowAnimationMediator;
    using Korvane::Slot::Zellarine::FeatureEvent;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("soundService", &M::soundService, {{"inject"}})
        .Method("OnHobrevinHolding", &M::OnHobrevinHolding, {L(FeatureEvent::ON_HOBREVIN_HOLDING)})
        .Method("OnHobrevinShot", &M::OnHobrevinShot, {L(FeatureEvent::ON_HOBREVIN_SHOT)})
        .Method("OnPlayArrow", &M::OnPlayArrow, {L(FeatureEvent::ON_PLAY_ARROW)});
}

ENGINE_TYPE(Korvane::Slot::Zellarine::HobrevinShowEffectMediator, "Korvane.Slot.Zellarine.HobrevinShowEffectMediator") {
    using M = Korvane::Slot::Zellarine::HobrevinShowEffectMediator;
    using Korvane::Slot::Zellarine::FeatureEvent;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("soundService", &M::soundService, {{"inject"}})
        .Method("OnStartShowAtFirstTimeEnterFreeGame", &M::OnStartShowAtFirstTimeEnterFreeGame,
                {L(FeatureEvent::ON_START_SHOW_AT_FIRST_TIME_ENTER_FREE_GAME)})
        .Method("OnPlayHeroAndBow", &M::OnPlayHeroAndBow, {L(FeatureEvent::On_PLAY_HERO_AND_BOW)})
        .Method("OnPlayFireBird", &M::OnPlayFireBird, {L(FeatureEvent::ON_PLAY_FIRE_BIRD)})
        .Method("OnShowHugeFireBird", &M::OnShowHugeFireBird, {L(FeatureEvent::ON_SHOW_HUGE_FIRE_BIRD)});
}

ENGINE_TYPE(Korvane::Slot::Zellarine::HugeBirdMediator, "Korvane.Slot.Zellarine.HugeBirdMediator") {
    using M = Korvane::Slot::Zellarine::HugeBirdMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("soundService", &M::soundService, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Zellarine::Zellarine_FreeBoardView, "Korvane.Slot.Zellarine.Zellarine_FreeBoardView") {
    using V = Korvane::Slot::Zellarine::Zellarine_FreeBoardView;
    type.Base<Korvane::Slot::FreeBoardView>()
        .Field("zellarineMediator", &V::zellarineMediator, {{"inject"}})
        .Field("backgroundsp", &V::backgroundsp)
        .Field("reelBoardsp", &V::reelBoardsp);
}

// Extends the framework's board mediator with one handler for the transition event.
ENGINE_TYPE(Korvane::Slot::Zellarine::Zellarine_FreeBoardViewMediator,
            "Korvane.Slot.Zellarine.Zellarine_FreeBoardViewMediator") {
    using M = Korvane::Slot::Zellarine::Zellarine_FreeBoardViewMediator;
    type.Base<Korvane::Slot::FreeBoardViewMediator>().Method("OnHideFreeSceneBackground", &M::OnHideFreeSceneBackground,
                                                             {L(Korvane::Slot::TransitionEvent::ON_HIDE_FREESCENEBG)});
}
