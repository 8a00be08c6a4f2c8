/*
 * Runs the free round's water wild effects, from the single overlay and waterfall up to the view
 * that sequences them and the mediator that links them to messages. Setup builds one hidden
 * overlay per reel cell, and later calls find overlays by reel and row. A reveal is a coroutine
 * that shows wilds at curve-driven intervals, then fades the mask and waterfalls out and passes on
 * the completion callback. A landed wild uses the same overlays but plays a hit clip. Layers mark
 * how far a wild has come: showing, group complete, all complete.
 */
#include "slot/games/NorvessaWater/FreeWildViews.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/CameraProxy.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/framework/win/WinProxy.h"
#include "slot/games/NorvessaWater/FeatureEvent.h"
#include "slot/games/NorvessaWater/FeatureProxy.h"

#include <algorithm>

namespace Korvane::Slot::Norvessa_Water {

namespace {

// One above the highest order an overlay can get: the last row of the first reel comes out at 300.
constexpr int32_t kOverlayOrderBase = 301;

// Reads x as the time and y as the value of a key, keeping the given order.
engine::AnimationCurve CurveOf(const std::vector<engine::Vector2>& keys) {
    std::vector<engine::Keyframe> frames;
    for (const engine::Vector2& key : keys) frames.emplace_back(key.x, key.y);
    return engine::AnimationCurve(std::move(frames));
}

// Gives the curve's span for Step(). The length test keeps back() from being called on an empty
// key list.
float LastKeyTime(const engine::AnimationCurve& curve) { return curve.length() > 0 ? curve.keys().back().time : 0; }

}  // namespace

// ---- WinSymbolView_Norvessa_Water

void WinSymbolView_Norvessa_Water::ShowView(const SymbolViewInfo& symbolInfo) {
    // Only x and y are taken over; z is set to 0, which keeps the overlays in one plane.
    transform()->SetPosition(engine::Vector3(symbolInfo.position.x, symbolInfo.position.y, 0));
    gameObject()->SetActive(true);
    Show();
    isShow = true;
}

// Plays the hit clip and runs callBack when it ends. While hasHit is set the call does nothing and
// callBack is not run; Hide() clears that flag.
void WinSymbolView_Norvessa_Water::PlayWWHit(const std::string& WWHitName, std::function<void()> callBack) {
    if (hasHit) return;
    // An animation already playing is not restarted; the later completion replaces the earlier.
    if (isPlaying() && IsPlayClipName(WWHitName)) {
        callBack_ = std::move(callBack);
        return;
    }
    // Without a hit clip to play, nothing would ever end it: the hit is over at once.
    engine::Animator* hitAnimator = animator();
    if (!hitAnimator || (!hitAnimator->runtimeAnimatorController() && !animatorController)) {
        if (callBack) callBack();
        return;
    }
    // Stored before playback starts, and read from the member when it ends, so a callback replaced
    // in the meantime is the one that runs.
    callBack_ = std::move(callBack);
    PlayAnimation(WWHitName, 0.0f, [this](SymbolView*) {
        // The member is emptied before the call, so a callback that starts another hit can store
        // its own without it being wiped here.
        std::function<void()> done = std::move(callBack_);
        callBack_ = nullptr;
        if (done) done();
    });
}

// Clears the flags along with the base state, which makes the overlay ready for the next hit.
void WinSymbolView_Norvessa_Water::Hide() {
    WinSymbolView::Hide();
    isShow = false;
    hasHit = false;
}

// True dims the background to an alpha of 0.3, false makes it opaque. Both set the tint to white.
void WinSymbolView_Norvessa_Water::SetAlpha(bool value) {
    if (background) background->color = engine::Color{1, 1, 1, value ? 0.3f : 1.0f};
}

// ---- FreeWaterFallView

void FreeWaterFallView::Awake() {
    // A scene that assigns no animator gets the one on the same object.
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    // Starts in the closed colour, so the first fade-in begins from there.
    if (waterFallSprite) waterFallSprite->color = closeWaterFall;
}

// Ends the colour tween, which was tagged with this object through SetTarget.
void FreeWaterFallView::OnDestroy() { engine::Tweens::Kill(this); }

void FreeWaterFallView::SetWaterFallAlpha(bool active, float duration, std::function<void()> callBack) {
    StartCoroutine(TweenWaterFallAlpha(active, duration, std::move(callBack)));
}

// Fades the sprite to the open or closed colour and then runs callBack. The wait is on the colour,
// not on a timer: the coroutine resumes until the sprite has reached the target exactly.
engine::Coroutine FreeWaterFallView::TweenWaterFallAlpha(bool active, float duration, std::function<void()> callBack) {
    const engine::Color target = active ? openWaterFall : closeWaterFall;
    // The tween's functions outlive this scope, so they test this reference and the sprite on each
    // call before using them.
    engine::Ref<FreeWaterFallView> self(this);
    if (waterFallSprite)
        engine::Tweens::To(
            [self] { return self && self->waterFallSprite ? self->waterFallSprite->color : engine::Color{}; },
            [self](const engine::Color& color) {
                if (self && self->waterFallSprite) self->waterFallSprite->color = color;
            },
            target, duration)
            .SetTarget(this);
    // Without a sprite there is nothing to wait for.
    while (waterFallSprite && !(waterFallSprite->color == target)) co_yield nullptr;
    if (callBack) callBack();
}

// The playing flag is set even when there is no animator to play on.
void FreeWaterFallView::PlayAnimation(const std::string& name, float frame) {
    isPlaying_ = true;
    if (!animator) return;
    // StopAnimation() leaves the animator disabled, so it has to be enabled before it can play.
    animator->SetEnabled(true);
    animator->Play(name, 0, frame);
}

void FreeWaterFallView::StopAnimation() {
    isPlaying_ = false;
    if (animator) animator->SetEnabled(false);
    // Clearing the sprite removes the last frame, which would otherwise stay on screen. The
    // animator is disabled first so that it cannot write a new one.
    if (waterFallSprite) waterFallSprite->SetSprite(nullptr);
}

void FreeWaterFallView::PlayWaterFallEnterEffect() {
    for (engine::ParticleSystem* line : {leftLine.Get(), rightLine.Get()})
        if (line) {
            // StopWaterFallEnterEffect() deactivates these objects, so they are activated again
            // before playing.
            line->gameObject()->SetActive(true);
            line->Play();
        }
}

void FreeWaterFallView::StopWaterFallEnterEffect() {
    for (engine::ParticleSystem* line : {leftLine.Get(), rightLine.Get()})
        if (line) line->gameObject()->SetActive(false);
}

// Looks the clip up by state name. The result is 0 without an animator, a controller or a matching
// state, and the last match counts if a name occurs twice.
float FreeWaterFallView::ClipLength(const std::string& name) const {
    const auto controller = animator ? animator->runtimeAnimatorController() : nullptr;
    float length = 0;
    if (controller)
        for (const auto& state : controller->states)
            if (state.name == name) length = state.length;
    return length;
}

// ---- FreeWildView

void FreeWildView::Awake() {
    // Fills the sound service and the mediator, which OnEnable() needs in order to register.
    Injector::Inject(this);
    // An empty key list leaves the curve as it is. Step() reads a curve without keys as no wait.
    if (!curveKeys.empty()) curve = CurveOf(curveKeys);
    if (!extraCurveKeys.empty()) extraCurve = CurveOf(extraCurveKeys);
}

// The mediator knows the view only between enabling and disabling; outside that span its handlers
// take their path without a view.
void FreeWildView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void FreeWildView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// Ends the mask tween, which is tagged with this view.
void FreeWildView::OnDestroy() { engine::Tweens::Kill(this); }

// Returns null for a cell outside the grid and for the whole grid when no prefab was given. A
// negative coordinate cast to size_t becomes huge and fails the same test, so callers need only
// check for null.
WinSymbolView_Norvessa_Water* FreeWildView::Overlay(size_t reel, size_t row) const {
    return reel < singleWildViews.size() && row < singleWildViews[reel].size() ? singleWildViews[reel][row].Get()
                                                                               : nullptr;
}

// A cell outside the layout gets a default SymbolViewInfo instead of an out-of-range read.
SymbolViewInfo FreeWildView::PositionOf(size_t reel, size_t row) const {
    return reel < symbolPositions.size() && row < symbolPositions[reel].size() ? symbolPositions[reel][row]
                                                                               : SymbolViewInfo{};
}

void FreeWildView::PlayFX(const char* name) {
    if (soundService) soundService->PlayFX(name, Sound::Channel::Effets);
}

void FreeWildView::InitView(const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo) {
    // The stored positions double as the mark that setup has been done; running it twice would
    // create a second set of overlays.
    if (!symbolPositions.empty()) return;
    symbolPositions = allSymbolInfo;
    // Without a prefab the positions are still kept, but Overlay() finds nothing and hits complete
    // at once.
    if (symbolPrefab) {
        engine::Transform* parent = singleWildViewRoot ? singleWildViewRoot->transform() : transform();
        singleWildViews.resize(allSymbolInfo.size());
        for (size_t i = 0; i < allSymbolInfo.size(); ++i) {
            const auto rows = static_cast<int32_t>(allSymbolInfo[i].size());
            for (size_t j = 0; j < allSymbolInfo[i].size(); ++j) {
                WinSymbolView_Norvessa_Water* overlay = engine::Object::Instantiate(*symbolPrefab.Get(), parent);
                overlay->transform()->SetPosition(
                    engine::Vector3(allSymbolInfo[i][j].position.x, allSymbolInfo[i][j].position.y, 0));
                // Later rows draw over earlier ones, and earlier reels over later ones. With three
                // rows per reel, the first reel gets 298, 299 and 300, the second 295, 296 and
                // 297.
                overlay->SetSortingOrder(kOverlayOrderBase + static_cast<int32_t>(j) -
                                         rows * static_cast<int32_t>(i + 1));
                // Overlays stay hidden until a reveal or a hit shows them.
                overlay->Hide();
                singleWildViews[i].emplace_back(overlay);
            }
        }
    }
    ResetView();
}

// Returns to the resting state. The mask only starts to fade here, while the overlays and the
// water stop immediately; the fade's own closing steps follow when it ends.
void FreeWildView::ResetView() {
    HideAllViews();
    SwitchMaskState(false, nullptr);
    StopAllAnimation();
}

// Touches the overlays only; the mask, water and particles keep running.
void FreeWildView::HideAllViews() {
    for (const auto& reel : singleWildViews)
        for (const auto& overlay : reel)
            if (overlay) overlay->Hide();
}

void FreeWildView::StopAllAnimation() {
    for (const auto& fall : freeWaterFallView) {
        if (!fall) continue;
        fall->StopAnimation();
        fall->StopWaterFallEnterEffect();
        // A trigger that was set but not yet used would stay pending and fire when the animator is
        // next enabled.
        if (fall->animator) fall->animator->ResetTrigger(AnimationName::free_waterFallEnterAnimation);
    }
    if (fortuneParticle) fortuneParticle->gameObject()->SetActive(false);
    if (bubbleParticle) bubbleParticle->gameObject()->SetActive(false);
}

void FreeWildView::ShowSingleWildViews(const Positions& position, const Positions& extraWildPos,
                                       std::function<void()> callBack) {
    PlayBubbleEffect();
    // Only the normal group counts towards the large effect, not the extra wilds. With
    // fortuneCount at 3, two positions give the small version and three the large one; at the
    // default of 0 it is the large one even for an empty list.
    if (static_cast<int32_t>(position.size()) < fortuneCount) {
        PlayFX(SoundName::sound_FreeMystery01);
    } else {
        PlayFortuneEffect();
        PlayWaterFallEnterEffect();
        if (mediator) mediator->ShakeCamera();
        PlayFX(SoundName::sound_FreeMystery02);
    }
    // The coroutine takes its lists by value, because it goes on reading them long after this call
    // has returned.
    StartCoroutine(PlayWildAnimation(position, extraWildPos, std::move(callBack)));
}

void FreeWildView::PlayBubbleEffect() {
    if (bubbleParticle) {
        // Activated first, because StopAllAnimation() switches the object off.
        bubbleParticle->gameObject()->SetActive(true);
        bubbleParticle->Play(true);
    }
    if (animator) animator->Play(AnimationName::free_bubbleAnimation);
}

void FreeWildView::PlayFortuneEffect() {
    if (!fortuneParticle) return;
    fortuneParticle->gameObject()->SetActive(true);
    fortuneParticle->Play();
}

void FreeWildView::PlayWaterFallEnterEffect() {
    for (const auto& fall : freeWaterFallView) {
        if (!fall) continue;
        if (fall->animator) {
            // A stopped waterfall has its animator disabled, and the trigger needs it running to
            // take effect.
            fall->animator->SetEnabled(true);
            fall->animator->SetTrigger(AnimationName::free_waterFallEnterAnimation);
        }
        fall->PlayWaterFallEnterEffect();
    }
}

// The wait is read before the progress moves, so the first wild uses the curve's value at 0. With
// a last key at 2 and numberToInstantiate at 4, successive wilds read the curve at 0, 0.5, 1 and
// 1.5. A count of 0 or less leaves the progress where it is, which also avoids a division by zero.
float FreeWildView::Step(const engine::AnimationCurve& on, float& progress) const {
    const float wait = on.length() > 0 ? on.Evaluate(progress) : 0;
    if (numberToInstantiate > 0) progress += LastKeyTime(on) / static_cast<float>(numberToInstantiate);
    return wait;
}

// Shows the normal group, then the extra group, then closes the mask. Each wild waits its turn on
// the curve, and the closing fade receives callBack.
engine::Coroutine FreeWildView::PlayWildAnimation(Positions position, Positions extraWildPos,
                                                  std::function<void()> callBack) {
    float progress = 0;
    co_yield engine::WaitForSeconds(beforeShowWildTime);
    for (const engine::Vector2 cell : position) {
        const auto x = static_cast<size_t>(cell.x), y = static_cast<size_t>(cell.y);
        float next = progress;
        const float wait = Step(curve, next);
        co_yield engine::WaitForSeconds(wait);
        // A cell without an overlay still takes its wait and plays its sound, so the rhythm does
        // not change.
        if (WinSymbolView_Norvessa_Water* overlay = Overlay(x, y)) {
            // The wild being revealed sits on its own layer until its group is done.
            overlay->SetLayer(showingWildLayer);
            overlay->ShowView(PositionOf(x, y));
            overlay->PlayAnimation(AnimationName::free_showWildAnimation, 0.0f);
        }
        progress = next;
        PlayFX(SoundName::sound_FreeSymbolWWAdd01);
    }
    // With no extra wilds this is the final pause; otherwise it is the gap between the groups.
    co_yield engine::WaitForSeconds(extraWildPos.empty() ? afterShowWildTime : beforeShowExtraWild);
    // Moves the finished group off the showing layer before any extra wild is put on it.
    SetAllSingleWildViewLayer(showCompleteLayer);
    // The extra group starts again at 0, on its own curve.
    float extraProgress = 0;
    for (const engine::Vector2 cell : extraWildPos) {
        const auto x = static_cast<size_t>(cell.x), y = static_cast<size_t>(cell.y);
        float next = extraProgress;
        const float wait = Step(extraCurve, next);
        co_yield engine::WaitForSeconds(wait);
        if (WinSymbolView_Norvessa_Water* overlay = Overlay(x, y)) {
            overlay->SetLayer(showingWildLayer);
            overlay->ShowView(PositionOf(x, y));
            overlay->PlayAnimation(AnimationName::free_showExtraWildAnimation, 0.0f);
        }
        extraProgress = next;
        PlayFX(SoundName::sound_FreeSymbolWWAdd02);
    }
    // Skipped without extra wilds, since the final pause was already taken above.
    if (!extraWildPos.empty()) co_yield engine::WaitForSeconds(afterShowExtraWild);
    SwitchMaskState(false, std::move(callBack));
}

// Fades the mask and the waterfalls over the same time, so they change together. callBack belongs
// to closing; opening returns without using it.
void FreeWildView::SwitchMaskState(bool active, std::function<void()> callBack) {
    const engine::Color target = active ? mysteryMaskColor : mysteryMaskOriginalColor;
    engine::Ref<FreeWildView> self(this);
    if (mysteryMask)
        engine::Tweens::To([self] { return self && self->mysteryMask ? self->mysteryMask->color : engine::Color{}; },
                           [self](const engine::Color& color) {
                               if (self && self->mysteryMask) self->mysteryMask->color = color;
                           },
                           target, mysteryMaskTime)
            .SetTarget(this);
    if (active) {
        // The water must be moving before it fades in, as a stopped waterfall has no sprite to
        // show.
        SetWaterFallAnimation(true);
        SetWaterFallAlpha(true, mysteryMaskTime, nullptr);
        return;
    }
    // Runs after the fade, so the water keeps moving while it is still visible. The overlays reach
    // their final layer before callBack, so whatever follows finds them in place.
    const auto closed = engine::WeakBind(this, [callBack](FreeWildView& view) {
        view.SetWaterFallAnimation(false);
        view.SetAllSingleWildViewLayer(view.showAllCompleteLayer);
        if (callBack) callBack();
    });
    SetWaterFallAlpha(false, mysteryMaskTime, closed);
}

void FreeWildView::SetWaterFallAnimation(bool active, std::function<void()>) {
    if (!active) {
        for (const auto& fall : freeWaterFallView)
            if (fall) fall->StopAnimation();
        return;
    }
    // Phases have to differ only among the waterfalls of one start, so those of the previous start
    // are forgotten.
    usedStarts_.clear();
    // Falls back to the shared source when SetRandom() gave none.
    engine::Random& random = random_ ? *random_ : engine::Random::Global();
    for (const auto& fall : freeWaterFallView) {
        if (!fall) continue;
        // Each waterfall draws its phase from the length of its own clip.
        const float length = fall->ClipLength(AnimationName::free_waterFallAnimation);
        float start = random.Range(0, length);
        // Distinct phases; a clip of no length has only one, so the draw stops there.
        while (length > 0 && std::find(usedStarts_.begin(), usedStarts_.end(), start) != usedStarts_.end())
            start = random.Range(0, length);
        usedStarts_.push_back(start);
        fall->PlayAnimation(AnimationName::free_waterFallAnimation, start);
    }
}

// The callback is handed on for closing only; a fade-in reports nothing back.
void FreeWildView::SetWaterFallAlpha(bool active, float time, std::function<void()> callBack) {
    for (const auto& fall : freeWaterFallView)
        if (fall) fall->SetWaterFallAlpha(active, time, active ? nullptr : callBack);
}

// Hidden overlays are moved too; a reveal or a hit sets the layer again when it shows one.
void FreeWildView::SetAllSingleWildViewLayer(const std::string& layerName) {
    for (const auto& reel : singleWildViews)
        for (const auto& overlay : reel)
            if (overlay) overlay->SetLayer(layerName);
}

void FreeWildView::SetReelAphla(int32_t reelIndex, bool alpha) {
    // The sign is tested before the cast to size_t. An index outside the grid is ignored, as is
    // any call made before setup.
    if (reelIndex < 0 || static_cast<size_t>(reelIndex) >= singleWildViews.size()) return;
    for (const auto& overlay : singleWildViews[static_cast<size_t>(reelIndex)])
        if (overlay) overlay->SetAlpha(alpha);
}

// Plays the hit of a wild that landed by itself. Without an overlay the callback runs at once, so
// the caller can bring the hidden reel symbol back.
void FreeWildView::RequestShowWWHit(int32_t x, int32_t y, std::function<void()> callBack) {
    WinSymbolView_Norvessa_Water* overlay = Overlay(static_cast<size_t>(x), static_cast<size_t>(y));
    if (!overlay) {
        if (callBack) callBack();
        return;
    }
    overlay->ShowView(PositionOf(static_cast<size_t>(x), static_cast<size_t>(y)));
    // A landed wild belongs to no group, so it goes straight to the layer where revealed wilds end
    // up.
    overlay->SetLayer(showAllCompleteLayer);
    overlay->PlayWWHit(AnimationName::free_SymbolWWHit, std::move(callBack));
}

// ---- FreeWildViewMediator

void FreeWildViewMediator::Register(IView* registered) {
    // The base registers the view first; the typed reference the handlers use is handled after it.
    IMediator::Register(registered);
    KeepView(view, registered);
}

void FreeWildViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void FreeWildViewMediator::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

void FreeWildViewMediator::OnReelSymbolSetup() {
    if (view) view->InitView(reelProxy->allSymbols);
}

void FreeWildViewMediator::ShowSingleWildViews() {
    // Without the view the spin goes on at once.
    if (!view) return OnWildShowComplete();
    static const FreeWildView::Positions none;
    // The lambda is the reveal's only way back here: it runs after the closing fade and broadcasts
    // completion.
    view->ShowSingleWildViews(featureProxy->wildPos ? *featureProxy->wildPos : none,
                              featureProxy->extraWildPos ? *featureProxy->extraWildPos : none,
                              [this] { OnWildShowComplete(); });
    view->SwitchMaskState(true, nullptr);
}

void FreeWildViewMediator::OnReelCanStop() {
    const ReelRollingInfo& info = reelProxy->reelRollingInfo;
    const auto reel = static_cast<size_t>(info.curReelIndex);
    // Dims the overlays of a reel about to stop in slow motion; OnSingleReelStop() restores them.
    if (view && reel < info.needSlowMotion.size() && info.needSlowMotion[reel])
        view->SetReelAphla(info.curReelIndex, true);
}

void FreeWildViewMediator::OnSingleReelStop() {
    if (view) view->SetReelAphla(reelProxy->reelRollingInfo.curReelIndex, false);
}

// Turns wilds that landed by themselves into water wilds. It acts only in the free scene with free
// wilds counted, and otherwise broadcasts nothing.
void FreeWildViewMediator::RequestShowWildHit() {
    if (gameStateProxy->curScene != GameScene::Free || featureProxy->freeWildCount <= 0) return;
    const auto& screen = spinProxy->screenSymbol;
    const ReelRollingInfo& info = reelProxy->reelRollingInfo;
    const bool emergency = info.reelState == ReelState::EmgStop;
    const int32_t current = info.curReelIndex;
    const bool lastReel = static_cast<int32_t>(screen.size()) == current + 1;
    bool any = false;
    for (size_t reel = 0; reel < screen.size(); ++reel) {
        // In a normal stop the other reels are passed over, as they have had their own stop or are
        // still to come.
        if (!emergency && static_cast<int32_t>(reel) != current) continue;
        for (size_t row = 0; row < screen[reel].size(); ++row) {
            const engine::Vector2 at(static_cast<float>(reel), static_cast<float>(row));
            if (screen[reel][row] != kWild || featureProxy->CheckIsMysteryWildByPos(at)) continue;
            any = true;
            ChangeSymbolInfo hide;
            hide.position = at;
            hide.visible = false;
            // The reel symbol makes way for the overlay, which plays the hit in the same cell.
            reelProxy->RequestToggleSymbol(hide);
            const bool finishes = !emergency && lastReel;
            auto after = [this, at, finishes] {
                if (finishes) Broadcast(FeatureEvent::ON_FREE_WILD_HIT_COMPLETE);
                ChangeSymbolInfo change;
                change.position = at;
                change.symbolID = kWaterWild;
                reelProxy->RequestChangeSymbol(change);
                change.visible = true;
                reelProxy->RequestToggleSymbol(change);
            };
            // Either branch ends in after(), at the end of the clip or right here, and that is
            // what makes the symbol visible again.
            if (view)
                view->RequestShowWWHit(static_cast<int32_t>(reel), static_cast<int32_t>(row), after);
            else
                after();
        }
    }
    // Covers a screen or last reel without landed wilds, where no callback would report the end.
    if (!any && (emergency || lastReel)) Broadcast(FeatureEvent::ON_FREE_WILD_HIT_COMPLETE);
}

// Also clears the mask and stops the water, unlike HideAllWildViews(), which hides just the
// overlays.
void FreeWildViewMediator::RequestResetWildView() {
    if (view) view->ResetView();
}

void FreeWildViewMediator::HideAllWildViews() {
    if (view) view->HideAllViews();
}

void FreeWildViewMediator::OnWildShowComplete() { Broadcast(FeatureEvent::ON_SHOW_WILD_COMPLETE); }

// Without a camera proxy the shake is still requested, with no type set here.
void FreeWildViewMediator::ShakeCamera() {
    if (cameraProxy) cameraProxy->SetShakeType(static_cast<int32_t>(ShakeTypes::FreeMystery));
    Broadcast(CameraEvent::REQUEST_SHAKE);
}

}  // namespace Korvane::Slot::Norvessa_Water

namespace {
namespace Water = Korvane::Slot::Norvessa_Water;
using L = MessageListenerAttribute;
using Korvane::Slot::ReelEvent;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Norvessa_Water::WinSymbolView_Norvessa_Water,
            "Korvane.Slot.Norvessa_Water.WinSymbolView_Norvessa_Water") {
    // Adds no fields of its own to those of the base type.
    type.Base<Korvane::Slot::WinSymbolView>();
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::FreeWaterFallView, "Korvane.Slot.Norvessa_Water.FreeWaterFallView") {
    using V = Water::FreeWaterFallView;
    type.Base<engine::Behaviour>()
        .Field("animator", &V::animator)
        .Field("waterFallSprite", &V::waterFallSprite)
        .Field("leftLine", &V::leftLine)
        .Field("rightLine", &V::rightLine)
        .Field("openWaterFall", &V::openWaterFall)
        .Field("closeWaterFall", &V::closeWaterFall);
}
// The scene supplies the curves as key lists, and Awake() builds them from those; the curves
// themselves are not listed. Neither are the overlays and positions, which InitView() fills at run
// time.
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::FreeWildView, "Korvane.Slot.Norvessa_Water.FreeWildView") {
    using V = Water::FreeWildView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("animator", &V::animator)
        .Field("symbolPrefab", &V::symbolPrefab)
        .Field("singleWildViewRoot", &V::singleWildViewRoot)
        .Field("bubbleParticle", &V::bubbleParticle)
        .Field("fortuneParticle", &V::fortuneParticle)
        .Field("freeWaterFallView", &V::freeWaterFallView)
        .Field("mysteryMask", &V::mysteryMask)
        .Field("layer", &V::layer)
        .Field("curveKeys", &V::curveKeys)
        .Field("extraCurveKeys", &V::extraCurveKeys)
        .Field("numberToInstantiate", &V::numberToInstantiate)
        .Field("fortuneCount", &V::fortuneCount)
        .Field("showingWildLayer", &V::showingWildLayer)
        .Field("showCompleteLayer", &V::showCompleteLayer)
        .Field("showAllCompleteLayer", &V::showAllCompleteLayer)
        .Field("beforeShowWildTime", &V::beforeShowWildTime)
        .Field("afterShowWildTime", &V::afterShowWildTime)
        .Field("beforeShowExtraWild", &V::beforeShowExtraWild)
        .Field("afterShowExtraWild", &V::afterShowExtraWild)
        .Field("mysteryMaskTime", &V::mysteryMaskTime)
        .Field("mysteryMaskColor", &V::mysteryMaskColor)
        .Field("mysteryMaskOriginalColor", &V::mysteryMaskOriginalColor);
}
// RequestShowWildHit listens to the stop of a single reel and to that of all reels, so it has to
// work out from the reel state which cells to look at.
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::FreeWildViewMediator, "Korvane.Slot.Norvessa_Water.FreeWildViewMediator") {
    using M = Water::FreeWildViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("cameraProxy", &M::cameraProxy, {{"inject"}})
        .Field("winProxy", &M::winProxy, {{"inject"}})
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &M::gameStateProxy, {{"inject"}})
        .Method("OnReelSymbolSetup", &M::OnReelSymbolSetup, {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("ShowSingleWildViews", &M::ShowSingleWildViews, {L(Water::FeatureEvent::REQUEST_SHOW_WILD)})
        .Method("OnReelCanStop", &M::OnReelCanStop, {L(ReelEvent::ON_SINGLE_REEL_CAN_STOP)})
        .Method("OnSingleReelStop", &M::OnSingleReelStop, {L(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("RequestShowWildHit", &M::RequestShowWildHit,
                {L(ReelEvent::ON_SINGLE_REEL_STOP), L(ReelEvent::ON_ALL_REEL_STOP)})
        .Method("RequestResetWildView", &M::RequestResetWildView, {L(Water::FeatureEvent::REQUEST_RESET_WILD_VIEW)})
        .Method("HideAllWildViews", &M::HideAllWildViews, {L(Water::FeatureEvent::REQUEST_HIDE_WILD_VIEW)});
}
