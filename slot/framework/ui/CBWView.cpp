/*
 * Drives the bet bar: it forwards bet button presses to the mediator, locks the buttons by game
 * state and runs the win field. ScrollingWin starts a count-up, either as a tween on the bar or
 * left to the big-win panel, and OnScrollingEnd closes it by setting the final value, stopping the
 * sound and telling the mediator. curWin follows the number shown, so the next count-up continues
 * from it, while curTextType records whether a prompt has to be redrawn after a language change.
 * Tweens and delayed calls are tied to the view and end with it.
 */
#include "slot/framework/ui/CBWView.h"

#include "core/Injector.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/ui/CBWViewMediator.h"

#include <algorithm>

namespace Korvane::Slot {

namespace {

// Gives empty text when there is no language service, so a prompt then clears the win field.
std::string Content(const char* id) {
    const LanguageService* language = LanguageService::Instance();
    return language ? language->GetContent(id, false) : std::string();
}

}  // namespace

std::string CBWView::SpinAgainText() const { return Content("TMP_SpinAgain"); }
std::string CBWView::GoodLuckText() const { return Content("TMP_GoodLuck"); }

void CBWView::Awake() { Injector::Inject(this); }

// Built anew for each call from the same object and method, so that registering and deregistering
// name the same binding.
engine::Delegate<void()> CBWView::LanguageCallback() {
    return engine::Delegate<void()>::Bind(this, &CBWView::OnChangeLanguage);
}

void CBWView::OnEnable() {
    if (mediator) mediator->Register(this);
    if (LanguageService* language = LanguageService::Instance()) language->RegisterLangChange(LanguageCallback());
}

void CBWView::OnDisable() {
    if (mediator) mediator->Deregister(this);
    if (LanguageService* language = LanguageService::Instance()) language->DeRegisterLangChange(LanguageCallback());
}

// Covers the count-up and the skip-lock delay, which both have this view as target. The count-up's
// lambdas hold a bare this and must not run after it has gone.
void CBWView::OnDestroy() { engine::Tweens::Kill(this); }

void CBWView::ProcessBaseSceneUI(GameState state) {
    switch (state) {
        case GameState::Init:
        case GameState::Prespin:
        case GameState::Respin: ToggleBetButtonState(false); break;
        case GameState::Idle:
        case GameState::ShowWin:
            // Autoplay keeps the buttons locked between spins. A missing mediator counts as no
            // autoplay.
            if (!(mediator && mediator->isAutoPlay())) ToggleBetButtonState(true);
            break;
        default: break;
    }
}

void CBWView::ProcessFreeSceneUI(GameState state) {
    // Free and link scenes only lock the buttons; unlocking is left to the base scene's Idle or
    // ShowWin.
    if (state == GameState::Init) ToggleBetButtonState(false);
}

void CBWView::ProcessLinkSceneUI(GameState state) { ProcessFreeSceneUI(state); }

void CBWView::OnTotalBetPlus() {
    if (mediator) mediator->OnTotalBetPlus();
}
void CBWView::OnTotalBetDecrease() {
    if (mediator) mediator->OnTotalBetDecrease();
}
void CBWView::OnTotalBetSubtract() {
    if (mediator) mediator->OnTotalBetSubtract();
}

void CBWView::SetTotalBetText(const std::string& text) {
    if (totalBetText) totalBetText->SetText(text);
}

void CBWView::SetWinLabel(int64_t win) {
    curWin = win;
    // Zero is shown as the spin-again prompt, not as a number.
    if (win == 0) {
        ShowPrompt(kSpinAgain);
        return;
    }
    curTextType = kNumber;
    if (winText) winText->SetText(CustomStringExtension::ToCredit(win));
}

void CBWView::SetSpinAgainLabel() { ShowPrompt(kSpinAgain); }

// Unlike SetSpinAgainLabel, this also resets curWin, so the next count-up starts from 0.
void CBWView::ClearWin() {
    curWin = 0;
    ShowPrompt(kGoodLuck);
}

void CBWView::ShowPrompt(int32_t kind) {
    curTextType = kind;
    if (winText) winText->SetText(kind == kGoodLuck ? GoodLuckText() : SpinAgainText());
}

void CBWView::OnChangeLanguage() {
    // A number on display is left untouched; only prompts are fetched again in the new language.
    if (curTextType == kGoodLuck || curTextType == kSpinAgain) ShowPrompt(curTextType);
}

bool CBWView::IsOrdinaryWin(const WinScrollingSetting::ScrollingSetting& setting) {
    return setting.winEffectType == WinScrollType::None && setting.emitterType == WinEmitterType::None;
}

void CBWView::ScrollingWin(int64_t target, const WinScrollingSetting::ScrollingSetting& setting) {
    if (target == curWin) {
        if (mediator) mediator->OnScrollingEnd();
        return;
    }
    isScrolling = true;
    // Count-ups last at least one second. From 0 to 500 with a duration of 0.4, the tween still
    // takes 1 second.
    const float duration = std::max(setting.duration, 1.0f);
    // While the lock holds, StopScrolling does nothing. A level with no such duration sets no
    // lock.
    if (setting.canPassDuration > 0) {
        cantPassScrolling = true;
        engine::Tweens::DelayedCall(setting.canPassDuration,
                                    engine::WeakBind(this, [](CBWView& view) { view.cantPassScrolling = false; }))
            .SetTarget(this);
    }
    // Kept before the early return below, because the end of the count reads both values even when
    // the panel does the counting.
    usedScrollSetting = setting;
    targetScollingWin = target;
    if (!setting.scrollDownBarCredit) return;  // the big-win panel counts; its end reaches the bar

    if (fxEffectContent) fxEffectContent->StopFXParticle();
    // Each step goes through SetWinLabel, so curWin moves with the display and an interrupted
    // count leaves it at the value last shown.
    scrollingTweener = engine::Tweens::Value<int64_t>(curWin, target, duration, [this](const int64_t& value) {
                           SetWinLabel(value);
                       }).OnComplete([this] {
                             OnScrollingEnd(*usedScrollSetting);
                         }).SetTarget(this);
    if (!soundService) return;
    // An ordinary level plays through the scrolling music, others through a super effect.
    // OnScrollingEnd makes the same test, so it ends the kind that was started.
    if (IsOrdinaryWin(setting))
        soundService->PlayScrollingBGM(setting.scrollingSoundName);
    else
        soundService->PlaySuperFX(setting.scrollingSoundName)->SetLoop(0);
}

void CBWView::StopScrolling() {
    // The tween test also makes a second call harmless, since OnScrollingEnd empties the handle. A
    // count run by the panel has no tween here, so it isn't cut short from this method.
    if (cantPassScrolling || !scrollingTweener || !usedScrollSetting) return;
    scrollingTweener.Kill();
    OnScrollingEnd(*usedScrollSetting);
}

void CBWView::OnScrollingEnd(const WinScrollingSetting::ScrollingSetting& setting) {
    // The level may be the one kept here, which a later count-up replaces: read it first.
    const WinScrollingSetting::ScrollingSetting level = setting;
    // Needed when the count was cut short: stopped at 320 on the way to 500, the field jumps to
    // 500.
    SetWinLabel(targetScollingWin);
    scrollingTweener = {};
    isScrolling = false;
    // When the panel did the counting, the bar started no sound, so it has none to stop and plays
    // no ending either.
    if (level.scrollDownBarCredit) {
        if (soundService) {
            if (IsOrdinaryWin(level))
                soundService->MuteScrollingBGM(level.scrollingSoundName);
            else
                soundService->StopSuperFX(level.scrollingSoundName);
            soundService->PlayFX(level.scrollingEndSoundName, Sound::Channel::Effets);
        }
        if (fxEffectContent) fxEffectContent->PlayMainAnim(TA::Tools::DefineEffect::PlayShow);
    }
    // Comes last, with isScrolling already false and the final win set, so the mediator finds the
    // bar at rest and may start another count.
    if (mediator) mediator->OnScrollingEnd();
}

void CBWView::PlayBetSound(int32_t index) {
    if (soundService) soundService->PlayFX("Sound_GameBet_" + std::to_string(index), Sound::Channel::Effets);
}

// Stops the ending sound that OnScrollingEnd plays, not the counting sound, which has been ended
// there already. Before the first count-up there is no level to read and nothing happens.
void CBWView::StopScrollingSound() {
    if (soundService && usedScrollSetting && !usedScrollSetting->scrollingEndSoundName.empty())
        soundService->StopFX(usedScrollSetting->scrollingEndSoundName, Sound::Channel::Effets);
}

void CBWView::SwitchToCardBet() {
    if (totalBetText) totalBetText->SetMaterial(usingCardBetMat);
}

void CBWView::SwitchToNormalBet() {
    if (totalBetText) totalBetText->SetMaterial(normalBetMat);
}

// Sets clickability and tint together, so a locked button also looks locked. Buttons missing from
// the scene are skipped.
void CBWView::ToggleBetButtonState(bool on) {
    for (engine::Button* button : {betButtonIncrease.Get(), betButtonDecrease.Get()})
        if (button) button->SetInteractable(on);
    SetBetButtonColor(on);
}

void CBWView::SetBetButtonColor(bool on) {
    for (engine::Button* button : {betButtonIncrease.Get(), betButtonDecrease.Get()})
        if (engine::Image* image = button ? button->image() : nullptr) image->SetColor(on ? white : grey);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::CBWView, "Korvane.Slot.CBWView") {
    using Korvane::Slot::CBWView;
    // The three bet handlers are registered by name for the scene's buttons, so a rename has to
    // reach the scene's bindings too.
    type.Base<Korvane::Slot::UIView>()
        .Field("mediator", &CBWView::mediator, {{"inject"}})
        .Field("winText", &CBWView::winText)
        .Field("totalBetText", &CBWView::totalBetText)
        .Field("betButtonIncrease", &CBWView::betButtonIncrease)
        .Field("betButtonDecrease", &CBWView::betButtonDecrease)
        .Field("usingCardBetMat", &CBWView::usingCardBetMat)
        .Field("normalBetMat", &CBWView::normalBetMat)
        .Field("base_ScrollingSetting", &CBWView::base_ScrollingSetting)
        .Field("free_ScrollingSetting", &CBWView::free_ScrollingSetting)
        .Field("soundService", &CBWView::soundService, {{"inject"}})
        .Field("fxEffectContent", &CBWView::fxEffectContent)
        .Method("OnTotalBetPlus", &CBWView::OnTotalBetPlus)
        .Method("OnTotalBetDecrease", &CBWView::OnTotalBetDecrease)
        .Method("OnTotalBetSubtract", &CBWView::OnTotalBetSubtract);
}
