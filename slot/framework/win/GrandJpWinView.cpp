/*
 * Runs the jackpot show as a chain of timed steps. ShowGrandWin starts the count and, beside it, a
 * hold timer; when the timer ends the board flies off, and OnArrived updates the total, informs
 * the mediator and schedules the final ShowComplete. The steps share grandWin and the board's
 * saved position, and their tweens carry this view as target so that OnDestroy can kill them
 * together.
 */
#include "slot/framework/win/GrandJpWinView.h"
#include "slot/framework/win/CountProgress.h"

#include "core/Injector.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/win/GrandJpWinViewMediator.h"

namespace Korvane::Slot {

namespace {
constexpr const char* kScoringSound = "Sound_LinkJackpotScoring";
constexpr const char* kScoringEndSound = "Sound_GameScoringEnd";
}  // namespace

void GrandJpWinView::Awake() {
    Injector::Inject(this);
    if (grandWinNumber) grandWinNumber->Init();
    if (engine::GameObject* board = Board()) {
        board->SetActive(false);
        // Saved before any flight has moved the board; OnArrived puts the board back here.
        originalBoardPos = board->transform()->position();
    }
}

void GrandJpWinView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void GrandJpWinView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// Finds the tweens by their target, so a new tween in this class needs SetTarget(this) as well.
void GrandJpWinView::OnDestroy() { engine::Tweens::Kill(this); }

void GrandJpWinView::ShowNumber(int64_t amount) {
    if (grandWinNumber) grandWinNumber->SetNumber(CustomStringExtension::ToCredit(amount));
}

void GrandJpWinView::ShowGrandWin(int64_t amount) {
    grandWin = amount;
    if (soundService) soundService->PlayFX(Sound_LinkJackpotFire, Sound::Channel::Effets);
    ShowNumber(amount);
    if (engine::GameObject* board = Board()) {
        board->SetActive(true);
        root_Anim->Play(Jackpot_Particle, -1, 0);
    }
    if (soundService) soundService->PlayFX(kScoringSound, Sound::Channel::Effets);
    // The tween runs over a share from 0 to 1 and the credits are worked out in integers:
    // 2,500,000 at 0.5 shows 1,250,000. The last value is left to the completion callback, which
    // shows the exact amount.
    const auto count = engine::WeakBind(this, [](GrandJpWinView& view, const float& done) {
        if (done < 1) view.ShowNumber(CountProgress(view.grandWin, done));
    });
    const auto counted = engine::WeakBind(this, [](GrandJpWinView& view) {
        if (view.soundService) {
            view.soundService->StopFX(kScoringSound, Sound::Channel::Effets);
            view.soundService->PlayFX(kScoringEndSound, Sound::Channel::Effets);
        }
        view.ShowNumber(view.grandWin);
    });
    engine::Tweens::Value<float>(0.0f, 1.0f, kCountSeconds, count).OnComplete(counted).SetTarget(this);
    // The delay runs from the start of the count, not from its end: a keepShowingTime of 9 leaves
    // the full amount standing for 2 s after the 7 s count.
    engine::Tweens::DelayedCall(keepShowingTime, engine::WeakBind(this, &GrandJpWinView::ShowGrandWinComplete))
        .SetTarget(this);
}

void GrandJpWinView::ShowGrandWinComplete() {
    engine::GameObject* board = Board();
    // Without a board there is no flight to wait for, but the total and the mediator's calls are
    // still due.
    if (!board) return OnArrived();
    root_Anim->Play(Jackpot_BroadEnd, -1, 0);
    // Read at take-off, so a collect board that has moved since Awake is still met. Without one
    // the target is the board's own place, and the flight only lets flyDuration pass.
    collectBoardPos = collectBoard ? collectBoard->transform()->position() : board->transform()->position();
    engine::TweenMove(board->transform(), collectBoardPos, flyDuration)
        .OnComplete(engine::WeakBind(this, &GrandJpWinView::OnArrived))
        .SetTarget(this);
}

void GrandJpWinView::OnArrived() {
    engine::GameObject* board = Board();
    // Moved home before it is hidden, so that the next ShowGrandWin does not open it at the
    // collect board.
    if (board) board->transform()->SetPosition(originalBoardPos);
    if (text_totalPoint) {
        text_totalPoint->SetText(CustomStringExtension::ToCredit(grandWin));
        engine::Transform* label = text_totalPoint->transform();
        engine::Sequence jump = engine::Tweens::Sequence();
        // With pointJumpTime at 0.5 the label grows to 1.2 in 0.25 s and returns to 1.0 in another
        // 0.25 s.
        jump.Append(engine::TweenScale(label, 1.2f, pointJumpTime / 2))
            .Append(engine::TweenScale(label, 1.0f, pointJumpTime / 2));
        jump.SetTarget(this);
    }
    if (mediator) mediator->ShowFirstCollectEffect();
    if (board) board->SetActive(false);
    const auto complete = engine::WeakBind(this, [](GrandJpWinView& view) {
        if (view.mediator) view.mediator->ShowComplete();
    });
    // Holds back ShowComplete for afterEndGrandWin seconds after the arrival, when the board is
    // already hidden.
    engine::Tweens::DelayedCall(afterEndGrandWin, complete).SetTarget(this);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GrandJpWinView, "Korvane.Slot.GrandJpWinView") {
    using Korvane::Slot::GrandJpWinView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &GrandJpWinView::mediator, {{"inject"}})
        .Field("soundService", &GrandJpWinView::soundService, {{"inject"}})
        .Field("grandWinNumber", &GrandJpWinView::grandWinNumber)
        .Field("root_Anim", &GrandJpWinView::root_Anim)
        .Field("collectBoard", &GrandJpWinView::collectBoard)
        .Field("flyDuration", &GrandJpWinView::flyDuration)
        .Field("text_totalPoint", &GrandJpWinView::text_totalPoint)
        .Field("Jackpot_Particle", &GrandJpWinView::Jackpot_Particle)
        .Field("Jackpot_BroadEnd", &GrandJpWinView::Jackpot_BroadEnd)
        .Field("Sound_LinkJackpotFire", &GrandJpWinView::Sound_LinkJackpotFire)
        .Field("keepShowingTime", &GrandJpWinView::keepShowingTime)
        .Field("afterEndGrandWin", &GrandJpWinView::afterEndGrandWin)
        .Field("pointJumpTime", &GrandJpWinView::pointJumpTime);
}
