/*
 * Drives the labels and groups that show free-round progress. A scene's Init state decides which
 * groups are visible, and the mediator supplies the numbers. The numbers live only in the labels:
 * AddTotalTimes reads them back and animates the total from there. SetFreeSpinTimes does not stop
 * that animation, so KillTween has to come before it when new numbers are set.
 */
#include "slot/framework/ui/FreeRoundInfoView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetParse.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/ui/FreeRoundInfoViewMediator.h"

namespace Korvane::Slot {

namespace {

// Reads a number back from its label; a missing label counts as 0.
int32_t Shown(const engine::Ref<engine::Text>& label) {
    int32_t value = 0;
    if (label) engine::NetParse::TryParse(label->text(), value);
    return value;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void FreeRoundInfoView::Awake() { Injector::Inject(this); }

void FreeRoundInfoView::OnEnable() {
    if (mediator) mediator->Register(this);
    const Korvane::LanguageService* language = Korvane::LanguageService::Instance();
    // Looked up on each enable; an empty result leaves the label's present text alone.
    const std::string caption = language ? language->GetContent(respinLangKey, false) : std::string();
    if (!caption.empty()) SetRespinText(caption);
}

void FreeRoundInfoView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// The running count calls back into this object, so it must not outlive it.
void FreeRoundInfoView::OnDestroy() { KillTween(); }

// Base shows neither group, Free the counter, Link the respin caption. The max label is reset each
// time, so it does not carry over from an earlier free game.
void FreeRoundInfoView::ShowScene(bool counter, bool respin) {
    ToggleMaxTrigger(false);
    ToggleFreeSpinTimeGroup(counter);
    ToggleRespinGroup(respin);
}

void FreeRoundInfoView::ProcessBaseSceneUI(GameState state) {
    if (state == GameState::Init) ShowScene(false, false);
}

void FreeRoundInfoView::ProcessFreeSceneUI(GameState state) {
    if (state == GameState::Init) ShowScene(true, false);
}

void FreeRoundInfoView::ProcessLinkSceneUI(GameState state) {
    if (state == GameState::Init) ShowScene(false, true);
}

void FreeRoundInfoView::SetFreeSpinTimes(int32_t times, int32_t totalTimes) {
    if (freeSpinTimesLabel) freeSpinTimesLabel->SetText(std::to_string(times));
    if (freeSpinTotalTimesLabel) freeSpinTotalTimesLabel->SetText(std::to_string(totalTimes));
}

void FreeRoundInfoView::SetRespinText(const std::string& text) {
    if (respinLabel) respinLabel->SetText(text);
}

void FreeRoundInfoView::ToggleFreeSpinTimeGroup(bool on) { SetActive(freeSpinTimesGroup, on); }
void FreeRoundInfoView::ToggleRespinGroup(bool on) { SetActive(repinGroup, on); }
void FreeRoundInfoView::ToggleScoreTime(bool on) { SetActive(scoreTimesLabel, on); }

// The two objects are opposites: one is switched off whenever the other is switched on.
void FreeRoundInfoView::ToggleMaxTrigger(bool on) {
    SetActive(maxSpinGroup, on);
    SetActive(freeGameText, !on);
}

void FreeRoundInfoView::AddTotalTimes(int32_t targetTotalRound) {
    const int32_t total = Shown(freeSpinTotalTimesLabel);
    // The spin number is read once and rewritten at each step, so a change made to it while the
    // count runs would be overwritten.
    const int32_t times = Shown(freeSpinTimesLabel);
    KillTween();
    // Starts from the total on screen, so an interrupted count goes on from where it stood. From
    // 10 to 15 in 2 seconds, the value is 12.5 after 1 second and the cast shows 12; 15 appears
    // only when the end is reached.
    totalEffectTweener = engine::Tweens::Value<float>(
        static_cast<float>(total), static_cast<float>(targetTotalRound), freeTimesAddDuration,
        [this, times](const float& value) { SetFreeSpinTimes(times, static_cast<int32_t>(value)); });
    totalEffectTweener.SetEase(engine::Ease::Linear);
}

// Leaves an empty handle, so it can be called again or with no count running.
void FreeRoundInfoView::KillTween() {
    if (totalEffectTweener) totalEffectTweener.Kill();
    totalEffectTweener = {};
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeRoundInfoView, "Korvane.Slot.FreeRoundInfoView") {
    using Korvane::Slot::FreeRoundInfoView;
    type.Base<Korvane::Slot::UIView>()
        .Field("mediator", &FreeRoundInfoView::mediator, {{"inject"}})
        .Field("freeSpinTimesLabel", &FreeRoundInfoView::freeSpinTimesLabel)
        .Field("freeSpinTotalTimesLabel", &FreeRoundInfoView::freeSpinTotalTimesLabel)
        .Field("respinLabel", &FreeRoundInfoView::respinLabel)
        .Field("freeSpinTimesGroup", &FreeRoundInfoView::freeSpinTimesGroup)
        .Field("maxSpinGroup", &FreeRoundInfoView::maxSpinGroup)
        .Field("repinGroup", &FreeRoundInfoView::repinGroup)
        .Field("scoreTimesLabel", &FreeRoundInfoView::scoreTimesLabel)
        .Field("freeGameText", &FreeRoundInfoView::freeGameText)
        .Field("freeTimesAddDuration", &FreeRoundInfoView::freeTimesAddDuration);
}
