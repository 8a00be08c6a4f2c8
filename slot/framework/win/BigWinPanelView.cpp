/*
 * Presents big wins: a panel plays its start clip and then idles while the credit counts up, and a
 * pause and a hold follow before the mediator hears the end. PlayScrollingAnimation starts this
 * chain, OnScrollingEnd joins the finished and the skipped count, and OnCompleteScrolling closes
 * it. The flags isScrolling, cantPassScrolling and canCompleteScrolling decide what a press in
 * OnStopScrolling may do. Five-of-a-kind clips and the share panel run beside it, with timers and
 * tweens targeted at the view.
 */
#include "slot/framework/win/BigWinPanelView.h"

#include "core/Injector.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/win/BigWinPanelViewMediator.h"
#include "slot/framework/win/IWinCreditPanel.h"

namespace Korvane::Slot {

void SpecialWinView::Awake() { Injector::Inject(this); }

void SpecialWinView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void SpecialWinView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// The count-up's completion captures a bare this, so it must not outlive the view. A new tween
// needs SetTarget(this) to be covered by this kill.
void SpecialWinView::OnDestroy() { engine::Tweens::Kill(this); }

engine::Tween SpecialWinView::After(float seconds, std::function<void(SpecialWinView&)> then) {
    // The callback then runs before After returns, and the caller gets an empty tween. Code after
    // such a call must allow for its effects having already happened.
    if (seconds <= 0) {  // no wait: not even a frame
        then(*this);
        return {};
    }
    return engine::Tweens::DelayedCall(seconds, engine::WeakBind(this, std::move(then))).SetTarget(this);
}

SymbolView::CallBack SpecialWinView::Then(std::function<void(SpecialWinView&, SymbolView*)> then) {
    return SymbolView::CallBack(engine::WeakBind(this, std::move(then)));
}

SymbolView* SpecialWinView::GetAnimationView(WinScrollType type) const {
    switch (type) {
        case WinScrollType::Amazing: return amazingView.Get();
        case WinScrollType::BigWin: return bigWinView.Get();
        case WinScrollType::MegaWin: return megaWinView.Get();
        case WinScrollType::SuperWin: return superWinView.Get();
        case WinScrollType::KorvaneWin: return korvaneWinView.Get();
        // A tier without a panel gives null, which callers have to expect.
        default: return nullptr;
    }
}

void SpecialWinView::SetCredit(SymbolView* panel, int64_t value) {
    // The cast gives null for a null panel as well as for one that shows no credit, so both are
    // skipped.
    if (auto* credit = dynamic_cast<IWinCreditPanel*>(panel)) credit->SetCredit(value);
}

void SpecialWinView::Stop(const std::shared_ptr<SoundBehavior>& sound) {
    if (sound) sound->Stop();
}

std::shared_ptr<SoundBehavior> SpecialWinView::PlaySuperFX(const std::string& name) {
    return soundService ? soundService->PlaySuperFX(name) : nullptr;
}

void SpecialWinView::PlayScrollingAnimation(int64_t target, const Level& setting) {
    SymbolView* panel = GetAnimationView(setting.winEffectType);
    isScrolling = true;
    // Kept because StopScrolling, called later without arguments, needs the level to finish the
    // count.
    usedScrollSetting = setting;
    targetScollingWin = target;
    // Holds off skipping for the first canPassDuration seconds. With 1.5, StopScrolling does
    // nothing until 1.5 seconds have passed; an auto play in emergency stop may skip from the
    // start.
    if (setting.canPassDuration > 0) {
        if (mediator && mediator->GetIsAutoPlaying() && mediator->GetIsAutoPlayEmgStop()) {
            cantPassScrolling = false;
        } else {
            cantPassScrolling = true;
            After(setting.canPassDuration, [](SpecialWinView& view) { view.cantPassScrolling = false; });
        }
    }
    if (!panel) return;

    panel->Show();
    // The setting is captured by value, since the clip ends long after this call has returned.
    panel->PlayAnimation(START_ANIMATION, 0, Then([setting](SpecialWinView& view, SymbolView* shown) {
                             view.PlayIdleAnimation(shown, setting);
                         }));
    Stop(currentSoundEffectStart);
    currentSoundEffectStart = PlaySuperFX(setting.scrollingStartSoundName);
    if (setting.scrollDownBarCredit) return;  // the bar counts under the panel

    engine::Ref<SymbolView> counted(panel);
    scrollingTweener =
        engine::Tweens::Value<int64_t>(curWin, target, setting.duration, [counted](const int64_t& value) {
            SetCredit(counted.Get(), value);
        }).OnComplete([this, counted, setting] {
              OnScrollingEnd(counted.Get(), setting);
          }).SetTarget(this);
}

void SpecialWinView::PlayIdleAnimation(const Level& setting) {
    PlayIdleAnimation(GetAnimationView(setting.winEffectType), setting);
}

void SpecialWinView::PlayIdleAnimation(SymbolView* panel, const Level& setting) {
    if (!panel) return;
    // This tier has no idle phase: its panel disappears when the start clip ends, and no looping
    // sound starts.
    if (setting.winEffectType == WinScrollType::Amazing) {
        panel->Hide();
        return;
    }
    panel->PlayAnimation(IDLE_ANIMATION, 0);
    // The old sound is stopped before its handle is replaced, because the handle is what
    // PlayExitAnimation later uses to silence it.
    Stop(currentSoundEffect);
    currentSoundEffect = PlaySuperFX(setting.scrollingSoundName);
    if (currentSoundEffect) currentSoundEffect->SetLoop(0);
}

void SpecialWinView::OnScrollingEnd(SymbolView* panel, const Level& setting) {
    scrollingTweener.Kill();
    isScrolling = false;
    canCompleteScrolling = true;
    // Writes the exact final amount, since a skipped count stops at some value on the way. It must
    // come before the target is reset.
    SetCredit(panel, targetScollingWin);
    targetScollingWin = 0;
    if (setting.scrollDownBarCredit) return;

    PlaySuperFX(setting.scrollingEndSoundName);
    // Blocks completion during the pause, so the press that skipped the count does not normally
    // close the panel too. If pauseWhenCompleteDuration is zero, the callback below runs at once
    // and sets the flag again, and that same press does complete.
    canCompleteScrolling = false;
    float holdExtension = 0;
    if (needShowSharePanel && sharePanelInitAlready) {
        SharePanelController(true, setting.winEffectType);
        holdExtension = extendDelayTime;
    }
    // With a pause of 0.5, a completeToHideDuration of 2 and a share extension of 3, the hold is 5
    // seconds: a press can complete from 0.5 on, and otherwise it happens by itself at 5.5.
    const float hold = setting.completeToHideDuration + holdExtension;
    After(setting.pauseWhenCompleteDuration, [hold](SpecialWinView& view) {
        view.canCompleteScrolling = true;
        view.waitCompleteTweener = view.After(hold, [](SpecialWinView& held) { held.OnCompleteScrolling(); });
    });
}

void SpecialWinView::OnCompleteScrolling() {
    // Either a press or the hold timer gets here first. Killing the timer and clearing the flag
    // keep the other from reporting the same end again.
    waitCompleteTweener.Kill();
    canCompleteScrolling = false;
    if (mediator) mediator->OnCompleteScrolling();
}

void SpecialWinView::PlayExitAnimation(const Level& setting) {
    Stop(currentSoundEffectStart);
    Stop(currentSoundEffect);
    SymbolView* panel = GetAnimationView(setting.winEffectType);
    if (!panel) return;
    // The panel may be hidden by now, as the Amazing one is after its start clip, and must be
    // visible for the exit clip.
    panel->Show();
    SharePanelController(false, setting.winEffectType);
    panel->PlayAnimation(EXIT_ANIMATION, 0, Then([](SpecialWinView& view, SymbolView* shown) {
                             if (shown) shown->Hide();
                             view.needShowSharePanel = false;
                         }));
}

void SpecialWinView::StopScrolling() {
    // A skip needs three things: the initial lock has run out, a count-up is running, and its
    // level is known.
    if (cantPassScrolling || !scrollingTweener || !usedScrollSetting) return;
    // Killed before the end is run by hand, so the tween's own completion cannot call
    // OnScrollingEnd again after the target has been reset to 0.
    scrollingTweener.Kill();
    OnScrollingEnd(GetAnimationView(usedScrollSetting->winEffectType), *usedScrollSetting);
}

void SpecialWinView::OnStopScrolling() {
    if (isScrolling) StopScrolling();
    ResetTween();
    // Checked after the skip, so one press can both end the count and complete when OnScrollingEnd
    // leaves the flag set.
    if (canCompleteScrolling) OnCompleteScrolling();
}

void SpecialWinView::ResetTween() {
    if (skipTween) skipTween.Kill();
    skipTween = {};
}

void SpecialWinView::OnClick() {
    if (mediator) mediator->OnClick();
}

void SpecialWinView::PlayFiveOfAKindAnimation() {
    Stop(currentSoundEffect);
    currentSoundEffect = soundService ? soundService->PlayFX(fiveOfAKindSoundName, Sound::Channel::Effets) : nullptr;
    if (fiveOfAKindTween) fiveOfAKindTween.Kill();
    fiveOfAKindTween = {};
    SymbolView* panel = fizeOfAKindView.Get();
    if (!panel) {
        // Nothing to play: the five-of-a-kind command must still hear the end.
        if (mediator) mediator->OnFiveOfAKindComplete();
        return;
    }
    // Stops a clip left from an earlier call, so the start clip begins anew.
    panel->StopAnimation();
    panel->Show();
    panel->PlayAnimation(START_ANIMATION, 0, Then([](SpecialWinView& view, SymbolView* shown) {
                             if (shown) shown->Hide();
                             if (view.mediator) view.mediator->OnFiveOfAKindComplete();
                         }));
}

void SpecialWinView::InitSharePanel(int32_t shareOption) {
    if (!sharePanel) return;
    // Bit i of shareOption shows button i: 5 is binary 101, so buttons 0 and 2 appear and the
    // others are hidden. The limit of 31 keeps the shift within the 32-bit value and off its sign
    // bit.
    for (size_t i = 0; i < shareButtons.size(); ++i)
        if (shareButtons[i]) shareButtons[i]->SetActive(i < 31 && ((shareOption >> i) & 1) != 0);
    sharePanel->SetActive(false);
    // Until this is set, SharePanelController does nothing and OnScrollingEnd adds no extra hold
    // time.
    sharePanelInitAlready = true;
}

void SpecialWinView::SharePanelController(bool open, WinScrollType tier) {
    if (!sharePanelInitAlready || !sharePanel) return;
    engine::Transform* panel = sharePanel->transform();
    if (!open) {
        engine::TweenRotate(panel, engine::Vector3(90, 0, 0), 0.3f).SetTarget(this);
        // Waits as long as the turn takes, so the panel is switched off only once it stands
        // edge-on at 90 degrees.
        After(0.3f, [](SpecialWinView& view) {
            if (view.sharePanel) view.sharePanel->SetActive(false);
        });
        return;
    }
    const char* title = nullptr;
    switch (tier) {
        case WinScrollType::BigWin: title = "BIG WIN "; break;
        case WinScrollType::MegaWin: title = "MEGA WIN "; break;
        case WinScrollType::SuperWin: title = "SUPER WIN "; break;
        case WinScrollType::KorvaneWin: title = "KORVANE WIN "; break;
        default: break;
    }
    // A tier without a title leaves the text as it was. Without a language service the title
    // stands alone, for example "BIG WIN ".
    if (title && sharePanelText) {
        const LanguageService* language = LanguageService::Instance();
        sharePanelText->SetText(title + (language ? language->GetContent("TMP_BigWinShare", false) : std::string()));
    }
    // Each opening allows one share again; ShareBtnEvent sets the flag on the first press and
    // ignores further ones.
    shareAlready = false;
    sharePanel->SetActive(true);
    engine::TweenRotate(panel, engine::Vector3(0, 0, 0), 0.3f).SetTarget(this);
}

void SpecialWinView::ShareBtnEvent(GameSetting::BigWinShareTarget target) {
    if (shareAlready || !sharePanel) return;
    shareAlready = true;
    shareTarget = target;
    engine::TweenRotate(sharePanel->transform(), engine::Vector3(90, 0, 0), 0.2f).SetTarget(this);
    // Slightly longer than the 0.2 second turn, so the panel is folded and switched off before the
    // screenshot is requested and does not appear in it.
    After(0.25f, [](SpecialWinView& view) {
        if (view.sharePanel) view.sharePanel->SetActive(false);
        if (view.mediator) view.mediator->RequestScreenshot();
    });
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SpecialWinView, "Korvane.Slot.SpecialWinView") {
    using Korvane::Slot::SpecialWinView;
    // OnClick is the only method listed, so it is the one that can be bound by name, for instance
    // to a button.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("fiveOfAKindSoundName", &SpecialWinView::fiveOfAKindSoundName)
        .Field("fizeOfAKindView", &SpecialWinView::fizeOfAKindView)
        .Field("amazingView", &SpecialWinView::amazingView)
        .Field("bigWinView", &SpecialWinView::bigWinView)
        .Field("megaWinView", &SpecialWinView::megaWinView)
        .Field("superWinView", &SpecialWinView::superWinView)
        .Field("korvaneWinView", &SpecialWinView::korvaneWinView)
        .Field("mediator", &SpecialWinView::mediator, {{"inject"}})
        .Field("soundService", &SpecialWinView::soundService, {{"inject"}})
        .Field("sharePanel", &SpecialWinView::sharePanel)
        .Field("shareButtons", &SpecialWinView::shareButtons)
        .Field("sharePanelText", &SpecialWinView::sharePanelText)
        .Field("extendDelayTime", &SpecialWinView::extendDelayTime)
        .Method("OnClick", &SpecialWinView::OnClick);
}
