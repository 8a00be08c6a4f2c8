/*
 * Presents the free spins won by scatters and counts the total label up to the new number.
 * PlayScatterFly starts a coroutine that glows the scatters and flies copies of them to the board;
 * the last landing shows the board, the end of its animation starts the count, and a pause after
 * the count reports to the mediator. presenting_ marks the whole stretch and boardPlaying_ the
 * board's part, so that each end is handled once. Tweens carry this view as their target, which
 * lets OnDisable cancel them together.
 */
#include "slot/games/Sabrethil/FreeMaxRoundUpdateView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Sabrethil/EffectToggle.h"
#include "slot/games/Sabrethil/FreeMaxRoundUpdateViewMediator.h"
#include "slot/games/Sabrethil/FreeSymbolFlyLayerSettingView.h"

#include <charconv>

namespace Korvane::Slot::Sabrethil {

namespace {
constexpr const char* kSource = "Korvane.Slot.Sabrethil.FreeMaxRoundUpdateView";
constexpr const char* kTargetPath = "FreeSceneController/FreeMaxRoundUpdateView/Canvas/Free_RetriggerBoard";
constexpr const char* kTotalPath = "Canvas_GameUI/Panel_DownBar/Button_FreeSpinTimes/Group/TMP_FreeSpinTotalRoundText";
}  // namespace

// Copies settings and scene references, not the running state: the pool, tweens, coroutine and
// flags start fresh. The mediator, the sound service and the total label are left out too; Awake
// injects the first two and OnEnable looks up the label.
FreeMaxRoundUpdateView::FreeMaxRoundUpdateView(const FreeMaxRoundUpdateView& other)
    : engine::Behaviour(other),
      symbolView(other.symbolView),
      freeSymbolFlyViewAnimator(other.freeSymbolFlyViewAnimator),
      symbolSettingCollection(other.symbolSettingCollection),
      target(other.target),
      scatterFlyTargetPos(other.scatterFlyTargetPos),
      symbolC1Glow(other.symbolC1Glow),
      scatterLayer(other.scatterLayer),
      scatterOrder(other.scatterOrder),
      beforeFlyWaitTime(other.beforeFlyWaitTime),
      afterFlyWaitTime(other.afterFlyWaitTime),
      scatterFlyDuration(other.scatterFlyDuration),
      freeTimesAddDuration(other.freeTimesAddDuration),
      scatterScaleTarget(other.scatterScaleTarget),
      extraRoundBoardAnimator(other.extraRoundBoardAnimator),
      particle_lv1(other.particle_lv1),
      particle_lv2(other.particle_lv2),
      freeAddRoundActionView(other.freeAddRoundActionView),
      tmp_AddRounds(other.tmp_AddRounds),
      freeAddRoundTempoContainer(other.freeAddRoundTempoContainer),
      animation_lv1(other.animation_lv1),
      animation_lv2(other.animation_lv2),
      scatterBeforeFlySound(other.scatterBeforeFlySound),
      scatterFlyingSound(other.scatterFlyingSound),
      addRoundSound(other.addRoundSound),
      scatterHitIdle(other.scatterHitIdle),
      boardEndGuard(other.boardEndGuard) {}

// Injection comes first, since OnEnable needs the mediator to register with.
void FreeMaxRoundUpdateView::Awake() {
    Injector::Inject(this);
    if (freeAddRoundActionView)
        freeAddRoundActionView->OnAnimationComplete.Add(
            engine::Delegate<void()>::Bind(this, &FreeMaxRoundUpdateView::OnAnimationComplete));
    ShowEffect(particle_lv1.Get(), false);
    ShowEffect(particle_lv2.Get(), false);
}

void FreeMaxRoundUpdateView::OnEnable() {
    if (mediator) mediator->Register(this);
    // An object found by path replaces the one set on the view; when none is found, the set one
    // stays.
    if (engine::GameObject* found = engine::GameObject::Find(kTargetPath)) target = found;
    if (engine::GameObject* label = engine::GameObject::Find(kTotalPath))
        if (auto* text = label->GetComponent<engine::Text>()) tmp_totalRound = text;
    // The position is taken once per enable, so a board that moves later is not followed by the
    // flights.
    if (target) scatterFlyTargetPos = target->transform()->position();
    ShowBoardGroup(false);
}

void FreeMaxRoundUpdateView::OnDisable() {
    if (mediator) mediator->Deregister(this);
    // Ends everything that was given this view as its target: flights, delayed returns to the
    // pool, the board's guard and the pause before the report.
    engine::Tweens::Kill(this);
    KillTween();
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
    // A presentation cut short still ends, so the free spin waiting for it goes on.
    if (presenting_) {
        // Both flags are cleared before the mediator is told, so a late board event or report
        // finds nothing left to finish and the end is not reported twice.
        presenting_ = false;
        boardPlaying_ = false;
        if (mediator) mediator->OnAddRoundCountComplete();
    }
}

void FreeMaxRoundUpdateView::OnDestroy() {
    if (freeAddRoundActionView) freeAddRoundActionView->OnAnimationComplete.RemoveAllOf(this);
}

void FreeMaxRoundUpdateView::PlayFX(const std::string& name) {
    if (soundService) soundService->PlayFX(name, Sound::Channel::Effets);
}

void FreeMaxRoundUpdateView::ShowBoardGroup(bool show) {
    if (extraRoundBoardAnimator) extraRoundBoardAnimator->gameObject()->SetActive(show);
}

// Takes the symbol that has rested longest. Pooled references whose symbol is gone are dropped on
// the way, and an empty pool makes a new symbol under this view. Returns null only when no
// template symbol is set, so callers check for it.
SymbolView* FreeMaxRoundUpdateView::GetSymbol() {
    while (!symbolViewPool.empty()) {
        engine::Ref<SymbolView> pooled = symbolViewPool.front();
        symbolViewPool.pop_front();
        if (pooled) return pooled.Get();
    }
    return symbolView ? engine::Object::Instantiate(*symbolView.Get(), transform()) : nullptr;
}

void FreeMaxRoundUpdateView::ReturnSymbol(SymbolView* symbol) {
    if (!symbol) return;
    symbol->Hide();
    symbolViewPool.emplace_back(symbol);
}

// Reads the number the label shows now. The whole text must be a number: "12" gives 12, while
// "12/20" or an empty text is logged and gives the fallback. A missing label gives the fallback
// without a log.
int32_t FreeMaxRoundUpdateView::ShownTotal(int32_t fallback) const {
    if (!tmp_totalRound) return fallback;
    const std::string& text = tmp_totalRound->text();
    int32_t shown = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error(kSource, "the total label shows \"" + text + "\", no number; it counts from the total");
        return fallback;
    }
    return shown;
}

void FreeMaxRoundUpdateView::PlayScatterFly(const std::vector<engine::Vector2>& positions, int32_t totalTimes) {
    // A new presentation replaces one whose coroutine is still running.
    if (routine_) StopCoroutine(routine_);
    presenting_ = true;
    routine_ = StartCoroutine(ScatterPresentation(positions, totalTimes));
}

// The positions are taken by value because the coroutine goes on after the caller has returned. It
// has two stages: glowing symbols on the scatter cells for beforeFlyWaitTime, then symbols that
// fly from the same cells.
engine::Coroutine FreeMaxRoundUpdateView::ScatterPresentation(std::vector<engine::Vector2> positions,
                                                              int32_t totalTimes) {
    for (const engine::Vector2 at : positions) {
        SymbolView* glow = GetSymbol();
        if (!glow) continue;
        glow->SetForeground(symbolC1Glow);
        if (auto* layer = glow->GetComponent<FreeSymbolFlyLayerSettingView>()) layer->SetLayer(scatterLayer);
        glow->SetLayer(scatterLayer);
        glow->SetSortingOrder(scatterOrder);
        glow->transform()->SetPosition(engine::Vector3(at.x, at.y, 0));
        glow->Show();
        glow->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        if (engine::Animator* animator = glow->animator()) {
            animator->SetRuntimeAnimatorController(freeSymbolFlyViewAnimator);
            animator->SetTrigger(scatterHitIdle);
        }
        // Each glow goes back to the pool after the same time the coroutine waits. The flights may
        // reuse it, but do not depend on it, as GetSymbol can make new ones.
        engine::Tweens::DelayedCall(beforeFlyWaitTime,
                                    engine::WeakBind(glow, [this](SymbolView& symbol) { ReturnSymbol(&symbol); }))
            .SetTarget(this);
    }
    totalRoundNumber = totalTimes;
    // With 10 on the label and a new total of 15 the board reads +5. A label that gives no number
    // falls back to the total itself, which makes it +0.
    added_ = totalTimes - ShownTotal(totalTimes);
    scatterCount_ = static_cast<int32_t>(positions.size());
    if (tmp_AddRounds) tmp_AddRounds->SetText("+" + std::to_string(added_));
    PlayFX(scatterBeforeFlySound);
    co_yield engine::WaitForSecondsRealtime(beforeFlyWaitTime);

    PlayFX(scatterFlyingSound);
    // Counts the symbols in the air. A cell that got no symbol is not counted, so the board does
    // not wait for a landing that never comes.
    flying_ = 0;
    const SymbolSetting* scatter = symbolSettingCollection ? symbolSettingCollection->Find(kScatter) : nullptr;
    for (const engine::Vector2 at : positions) {
        SymbolView* flyer = GetSymbol();
        if (!flyer) continue;
        ++flying_;
        if (auto* layer = flyer->GetComponent<FreeSymbolFlyLayerSettingView>()) layer->SetLayer(scatterLayer);
        flyer->SetLayer(scatterLayer);
        // A pooled symbol may still carry the glow from the first stage, so the scatter's own
        // foreground is put back.
        if (scatter) flyer->SetForeground(scatter->foreground);
        flyer->transform()->SetPosition(engine::Vector3(at.x, at.y, 0));
        flyer->Show();
        flyer->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        // The move alone reports the landing; the scale below runs for the same time and needs no
        // callback, which keeps it at one landing per symbol.
        engine::TweenMove(flyer->transform(), scatterFlyTargetPos, scatterFlyDuration)
            .SetUpdate(true)
            .OnComplete(engine::WeakBind(flyer, [this](SymbolView& symbol) { OnFlightEnd(&symbol); }))
            .SetTarget(this);
        engine::TweenScale(flyer->transform(), scatterScaleTarget, scatterFlyDuration).SetUpdate(true).SetTarget(this);
    }
    // Without a symbol to fly the board shows at once.
    if (flying_ == 0) ShowBoard();
}

// The landed symbol stays visible for kReturnToPoolDelay before it is hidden. The board does not
// wait for that: with three flights the counter falls 3, 2, 1, 0 and the third landing shows it.
void FreeMaxRoundUpdateView::OnFlightEnd(SymbolView* symbol) {
    engine::Tweens::DelayedCall(kReturnToPoolDelay,
                                engine::WeakBind(symbol, [this](SymbolView& flown) { ReturnSymbol(&flown); }))
        .SetTarget(this);
    if (--flying_ == 0) ShowBoard();
}

void FreeMaxRoundUpdateView::ShowBoard() {
    ShowBoardGroup(true);
    PlayFX(addRoundSound);
    // Three scatters or fewer play the first level's particles and animation, four or more the
    // second's.
    const bool high = scatterCount_ > 3;
    // Must be set before OnAnimationComplete can run, as that returns at once while the flag is
    // false.
    boardPlaying_ = true;
    ShowEffect((high ? particle_lv2 : particle_lv1).Get(), true);
    // Without the animator or the relay no end event can come, so the board ends here and the
    // count starts at once.
    if (!extraRoundBoardAnimator || !freeAddRoundActionView) return OnAnimationComplete();
    extraRoundBoardAnimator->SetTrigger(high ? animation_lv2 : animation_lv1);
    // Stands in for an end event that does not arrive within boardEndGuard. Whichever comes first,
    // event or guard, ends the board.
    boardGuard_ = engine::Tweens::DelayedCall(boardEndGuard,
                                              engine::WeakBind(this, &FreeMaxRoundUpdateView::OnAnimationComplete));
    boardGuard_.SetTarget(this);
}

// Reached from the relay, the guard or ShowBoard itself. The first call clears boardPlaying_ and
// kills the guard; later ones for the same board do nothing.
void FreeMaxRoundUpdateView::OnAnimationComplete() {
    if (!boardPlaying_) return;
    boardPlaying_ = false;
    if (boardGuard_) boardGuard_.Kill();
    boardGuard_ = {};
    // The total is handed on before it is reset; a zero there tells AppendConsoleLines to read the
    // label instead.
    AddTotalTimes(totalRoundNumber);
    totalRoundNumber = 0;
    ShowEffect(particle_lv1.Get(), false);
    ShowEffect(particle_lv2.Get(), false);
}

// Counts the label from the number it shows to targetTotal, then waits and reports. It sets
// presenting_ itself, so the report also goes out when no scatter flight came before.
void FreeMaxRoundUpdateView::AddTotalTimes(int32_t targetTotal) {
    ShowBoardGroup(false);
    KillTween();
    presenting_ = true;
    const int32_t from = ShownTotal(targetTotal);
    const int32_t diff = targetTotal - from;
    if (freeAddRoundTempoContainer) {
        const auto& tempos = freeAddRoundTempoContainer->addRoundTempo;
        // Searches from the largest entry down for the first one that the difference reaches. With
        // entries for 1, 5 and 10 added spins, a difference of 7 takes the entry for 5. If none
        // fits, freeTimesAddDuration keeps its present value, which may come from an earlier
        // count.
        for (auto it = tempos.rbegin(); it != tempos.rend(); ++it)
            if (it->addRound <= diff) {
                freeTimesAddDuration = it->freeTimesAddDuration;
                break;
            }
    }
    // The tempo is time per added spin: 5 spins at 0.2 take 1 second. With no difference, or a
    // lower target, the duration is zero.
    const float duration = diff > 0 ? static_cast<float>(diff) * freeTimesAddDuration : 0.0f;
    totalEffectTweener =
        engine::Tweens::Value<float>(static_cast<float>(from), static_cast<float>(targetTotal), duration,
                                     engine::WeakBind(this, [](FreeMaxRoundUpdateView& view, const float& value) {
                                         // The fraction is cut off, so a rising count shows a
                                         // number only once it is reached: 12.9 still shows 12.
                                         const auto shown = static_cast<int32_t>(value);
                                         view.SetFreeSpinTimes(shown);
                                         // Tested on each update, so the mediator can be told more
                                         // than once during a count that stays at or above the
                                         // limit.
                                         if (shown >= kMaxLabelFrom && view.mediator) view.mediator->FreeSpinMax();
                                     }));
    totalEffectTweener.SetUpdate(true).SetTarget(this).OnComplete(
        engine::WeakBind(this, [](FreeMaxRoundUpdateView& view) {
            // The final total stays in view for afterFlyWaitTime before the waiting free spin is
            // released.
            engine::Tweens::DelayedCall(view.afterFlyWaitTime, engine::WeakBind(&view, &FreeMaxRoundUpdateView::Report))
                .SetTarget(&view);
        }));
}

// Does nothing when OnDisable has already reported this presentation.
void FreeMaxRoundUpdateView::Report() {
    if (!presenting_) return;
    presenting_ = false;
    if (mediator) mediator->OnAddRoundCountComplete();
}

void FreeMaxRoundUpdateView::SetFreeSpinTimes(int32_t times) {
    if (tmp_totalRound) tmp_totalRound->SetText(std::to_string(times));
}

// The handle is emptied after the kill, so that a later call finds no tween to stop.
void FreeMaxRoundUpdateView::KillTween() {
    if (totalEffectTweener) totalEffectTweener.Kill();
    totalEffectTweener = {};
}

void FreeMaxRoundUpdateView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (!presenting_) return;
    // Until the board ends, the total comes from totalRoundNumber; after that it is 0 and the line
    // follows the label as it counts.
    lines.push_back("added spins: +" + std::to_string(added_) + " (" +
                    std::to_string(totalRoundNumber > 0 ? totalRoundNumber : ShownTotal(0)) + " free spins in all)");
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeMaxRoundUpdateView, "Korvane.Slot.Sabrethil.FreeMaxRoundUpdateView") {
    using V = Korvane::Slot::Sabrethil::FreeMaxRoundUpdateView;
    // The mediator and the sound service are the two fields marked for injection; the others are
    // registered as plain fields.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("symbolView", &V::symbolView)
        .Field("freeSymbolFlyViewAnimator", &V::freeSymbolFlyViewAnimator)
        .Field("symbolSettingCollection", &V::symbolSettingCollection)
        .Field("target", &V::target)
        .Field("tmp_totalRound", &V::tmp_totalRound)
        .Field("scatterFlyTargetPos", &V::scatterFlyTargetPos)
        .Field("symbolC1Glow", &V::symbolC1Glow)
        .Field("scatterLayer", &V::scatterLayer)
        .Field("scatterOrder", &V::scatterOrder)
        .Field("beforeFlyWaitTime", &V::beforeFlyWaitTime)
        .Field("afterFlyWaitTime", &V::afterFlyWaitTime)
        .Field("scatterFlyDuration", &V::scatterFlyDuration)
        .Field("freeTimesAddDuration", &V::freeTimesAddDuration)
        .Field("scatterScaleTarget", &V::scatterScaleTarget)
        .Field("extraRoundBoardAnimator", &V::extraRoundBoardAnimator)
        .Field("particle_lv1", &V::particle_lv1)
        .Field("particle_lv2", &V::particle_lv2)
        .Field("freeAddRoundActionView", &V::freeAddRoundActionView)
        .Field("tmp_AddRounds", &V::tmp_AddRounds)
        .Field("freeAddRoundTempoContainer", &V::freeAddRoundTempoContainer)
        .Field("animation_lv1", &V::animation_lv1)
        .Field("animation_lv2", &V::animation_lv2)
        .Field("scatterBeforeFlySound", &V::scatterBeforeFlySound)
        .Field("scatterFlyingSound", &V::scatterFlyingSound)
        .Field("addRoundSound", &V::addRoundSound)
        .Field("scatterHitIdle", &V::scatterHitIdle)
        .Field("boardEndGuard", &V::boardEndGuard);
}
