/*
 * Shows a bonus wheel from the frame's opening flash to the closing of the result board. The flash
 * leads to a waiting state, in which the mediator may call StartSpin. A settled wheel is reported
 * to the mediator, which then asks for the board, and timed calls reveal its lines and close it.
 * Meanwhile Update swings the frame's colour back and forth, faster at each stage. Callbacks that
 * may outlive the view are bound weakly, and the board's timers are also killed when it is
 * destroyed.
 */
#include "slot/games/Joskavel/BonusGameView_Joskavel.h"

#include "core/Injector.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/loop/Time.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/games/Joskavel/BonusGameMediator_Joskavel.h"

#include <cmath>

namespace Korvane::Slot::Joskavel {

namespace {

// The colour of hue `h` (0 to 1) at saturation `s` and value `v`.
engine::Color FromHsv(float h, float s, float v, float alpha) {
    // Only the fractional part of h counts, so 0 and 1 give the same colour. With h 0.5, s 0.5 and
    // v 1, hue is 3 and f is 0, so sector 3 gives red 0.5, green 1, blue 1. The remainder by 6
    // catches a fraction that rounds up to a full turn.
    const float hue = (h - std::floor(h)) * 6.0f;
    const int sector = static_cast<int>(hue) % 6;
    const float f = hue - std::floor(hue);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, alpha};
        case 1: return {q, v, p, alpha};
        case 2: return {p, v, t, alpha};
        case 3: return {p, q, v, alpha};
        case 4: return {t, p, v, alpha};
        default: return {v, p, q, alpha};
    }
}

}  // namespace

// Copies the links and sound names but not the running state: timers, colour cycle and the waiting
// and spinning flags start fresh. A copy therefore never kills the timers of its source. A new
// linked field has to be added to this list as well.
BonusGameView_Joskavel::BonusGameView_Joskavel(const BonusGameView_Joskavel& other)
    : Behaviour(other),
      mediator(other.mediator),
      reelFrameAnimation(other.reelFrameAnimation),
      reelFrame_tween(other.reelFrame_tween),
      bonusReelView(other.bonusReelView),
      completeBoard(other.completeBoard),
      multiplier_Text(other.multiplier_Text),
      totalBet_Text(other.totalBet_Text),
      totalWin_Text(other.totalWin_Text),
      sound_BonusWheel(other.sound_BonusWheel),
      Sound_BonusResult(other.Sound_BonusResult),
      sound_BonusSpin(other.sound_BonusSpin),
      sound_BonusSpinStop(other.sound_BonusSpinStop),
      Sound_BonusBGM(other.Sound_BonusBGM),
      sound_BonusResultScore(other.sound_BonusResultScore) {}

void BonusGameView_Joskavel::Awake() {
    // Injection comes first because it supplies the mediator that the view registers with.
    Injector::Inject(this);
    if (mediator) mediator->Register(this);
    spinButtonView = engine::Object::FindObjectOfType<SpinButtonView>(true);
}

// A step of 0 makes Update return at once, so the colour stands still after re-enabling until
// RestartCycle is called.
void BonusGameView_Joskavel::OnDisable() { cycleStep_ = 0; }

void BonusGameView_Joskavel::OnDestroy() {
    KillDelays();
    if (mediator) mediator->Deregister(this);
}

void BonusGameView_Joskavel::KillDelays() {
    for (engine::Tween& delay : delays_)
        if (delay) delay.Kill();
    delays_.clear();
}

void BonusGameView_Joskavel::ShowText(const engine::Ref<engine::Text>& text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

void BonusGameView_Joskavel::Update() {
    // Also keeps a zero step out of the remainder and the division below.
    if (cycleStep_ <= 0) return;
    // 0 to 1 in a step, back to 0 in the next, endlessly.
    cycleTime_ = std::fmod(cycleTime_ + engine::Time::deltaTime(), 2 * cycleStep_);
    // With a step of 2 the period is 4 seconds: at 1 second f is 0.5, at 2 it is 1, and at 3 it is
    // back to 0.5.
    const float f = cycleTime_ <= cycleStep_ ? cycleTime_ / cycleStep_ : 2 - cycleTime_ / cycleStep_;
    OnColorChange(f);
}

void BonusGameView_Joskavel::RestartCycle(float step) {
    cycleStep_ = step;
    cycleTime_ = 0;
}

void BonusGameView_Joskavel::OnColorChange(float f) {
    // The swing value is used as the hue, so each step runs once round the colour circle, at half
    // saturation and mostly transparent.
    if (reelFrame_tween) reelFrame_tween->color = FromHsv(f, 0.5f, 1, 0.4f);
}

void BonusGameView_Joskavel::ResetView() {
    if (completeBoard) completeBoard->SetActive(false);
    if (bonusReelView) bonusReelView->ResetView();
}

void BonusGameView_Joskavel::PlayReelFadeInAnimation() {
    waiting_ = spinning_ = false;
    // Without a flash animation the wheel opens at once, so the game cannot get stuck waiting for
    // one.
    if (!reelFrameAnimation) return OnAnimationComplete(nullptr);
    reelFrameAnimation->Show();
    PlayThen(reelFrameAnimation.Get(), kFrameFlash, engine::WeakBind(this, [](BonusGameView_Joskavel& view) {
                 view.OnAnimationComplete(view.reelFrameAnimation.Get());
             }));
}

void BonusGameView_Joskavel::OnAnimationComplete(SymbolView* flash) {
    if (flash) flash->Hide();
    if (bonusReelView) bonusReelView->gameObject()->SetActive(true);
    RestartCycle(2);
    // Set before the mediator is told, so the view already counts as waiting when the mediator
    // acts on it.
    waiting_ = true;
    if (mediator) mediator->OnReelWaiting();
    if (spinButtonView) spinButtonView->ToggleSpinStopButton(true);
}

void BonusGameView_Joskavel::OnStartButtonClick() {
    if (mediator) mediator->OnStartButtonClick();
}

void BonusGameView_Joskavel::StartSpin(const BonusGameResult_Joskavel& bonusGameResult, BonusBoardData data,
                                       std::function<void()> onDamping) {
    waiting_ = false;
    spinning_ = true;
    if (spinButtonView) spinButtonView->ToggleSpinStopButton(false);
    if (bonusReelView)
        bonusReelView->StartSpin(bonusGameResult.odds, bonusGameResult.reelData.value_or(std::vector<int32_t>()),
                                 std::move(onDamping));
    // The board is filled before the wheel settles, because the line below may finish the spin
    // within this very call and the board is shown from there.
    SetBonusBoardData(data);
    RestartCycle(1);
    // A wheel that cannot turn settles at once.
    if (!bonusReelView || !bonusReelView->onSpin) OnSpinComplete();
}

void BonusGameView_Joskavel::SetBonusBoardData(BonusBoardData boardData) {
    if (multiplier_Text) multiplier_Text->SetText(std::to_string(boardData.multiplier));
    if (totalBet_Text) totalBet_Text->SetText(CustomStringExtension::ToCredit(boardData.totalBet));
    // The product is taken in 64 bits: a multiplier of 50 on a bet of 60,000,000 makes
    // 3,000,000,000, more than a signed 32-bit number holds. The texts are set now but stay hidden
    // until the board reveals them.
    if (totalWin_Text)
        totalWin_Text->SetText(CustomStringExtension::ToCredit(int64_t{boardData.multiplier} * boardData.totalBet));
    ShowText(multiplier_Text, false);
    ShowText(totalBet_Text, false);
    ShowText(totalWin_Text, false);
}

void BonusGameView_Joskavel::OnSpinComplete() {
    spinning_ = false;
    if (mediator) mediator->OnSpinComplete();
}

void BonusGameView_Joskavel::ShowCompleteBoard() {
    RestartCycle(0.5f);
    if (completeBoard) completeBoard->SetActive(true);
    // Timers from an earlier board are dropped first, or its lines and its closing would run into
    // this one.
    KillDelays();
    const std::array<engine::Ref<engine::Text>, 3> lines{multiplier_Text, totalBet_Text, totalWin_Text};
    // Multiplier, bet and win appear after 1, 2 and 3 seconds. Each call keeps its own index and
    // text reference, since the local array is gone by then.
    for (size_t i = 0; i < lines.size(); ++i)
        delays_.push_back(engine::Tweens::DelayedCall(
            static_cast<float>(i + 1),
            engine::WeakBind(this,
                             [i, text = lines[i]](BonusGameView_Joskavel& view) {
                                 // A list with fewer sounds than lines is fine: the remaining
                                 // lines appear silently.
                                 if (i < view.sound_BonusResultScore.size() && view.mediator)
                                     view.mediator->PlaySuperFX(view.sound_BonusResultScore[i]);
                                 ShowText(text, true);
                             }),
            false));
    // Closes the board 3 seconds after the last line. ResetView hides it before the mediator hears
    // of the end, so the base game does not resume under an open board.
    delays_.push_back(engine::Tweens::DelayedCall(6,
                                                  engine::WeakBind(this,
                                                                   [](BonusGameView_Joskavel& view) {
                                                                       view.ResetView();
                                                                       view.ShowBoardComplete();
                                                                   }),
                                                  false));
}

void BonusGameView_Joskavel::ShowBoardComplete() {
    if (bonusReelView) bonusReelView->gameObject()->SetActive(false);
    if (mediator) mediator->OnBonusComplete();
}

void BonusGameView_Joskavel::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (waiting_) lines.push_back("bonus wheel: waiting for a spin (tap UI/SpinButton/Spin)");
    if (spinning_) lines.push_back("bonus wheel: spinning");
    // Adds just the texts revealed so far: one second in, with a multiplier of 5, the line reads
    // "bonus wheel: board: 5".
    if (BoardShown()) {
        std::string line = "bonus wheel: board";
        for (const engine::Ref<engine::Text>& text : {multiplier_Text, totalBet_Text, totalWin_Text})
            if (text && text->gameObject()->activeSelf()) line += ": " + text->text();
        lines.push_back(line);
    }
}

std::string BonusGameView_Joskavel::ConsoleAwaitedMove() const {
    return waiting_ ? "the player to spin the bonus wheel" : std::string();
}

std::optional<std::string> BonusGameView_Joskavel::ConsoleWinWords(const WinInfo& win, const SpinProxy&,
                                                                   GameScene) const {
    // Wins without special hit information, or with another kind, get no words from this view.
    if (!win.specialHitInfo || *win.specialHitInfo != Protocol::SpecialHitInfo::bonusGame_01) return std::nullopt;
    return "bonus wheel";
}

}  // namespace Korvane::Slot::Joskavel

ENGINE_TYPE(Korvane::Slot::Joskavel::BonusGameView_Joskavel, "Korvane.Slot.Joskavel.BonusGameView_Joskavel") {
    using Korvane::Slot::Joskavel::BonusGameView_Joskavel;
    // The mediator is the one field marked for injection, which Awake relies on. The start
    // button's method is registered by name so that it can be called through reflection.
    type.Base<engine::Behaviour>()
        .Field("mediator", &BonusGameView_Joskavel::mediator, {{"inject"}})
        .Field("reelFrameAnimation", &BonusGameView_Joskavel::reelFrameAnimation)
        .Field("reelFrame_tween", &BonusGameView_Joskavel::reelFrame_tween)
        .Field("bonusReelView", &BonusGameView_Joskavel::bonusReelView)
        .Field("completeBoard", &BonusGameView_Joskavel::completeBoard)
        .Field("multiplier_Text", &BonusGameView_Joskavel::multiplier_Text)
        .Field("totalBet_Text", &BonusGameView_Joskavel::totalBet_Text)
        .Field("totalWin_Text", &BonusGameView_Joskavel::totalWin_Text)
        .Method("OnStartButtonClick", &BonusGameView_Joskavel::OnStartButtonClick);
}
