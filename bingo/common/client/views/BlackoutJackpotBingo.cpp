/*
 * Presents a blackout jackpot win as a timed sequence on the winner board. HitBlackoutJackpot
 * stores the amount, PlayBlackoutJackpot starts the rise clip, the fireworks and the first sound,
 * and two delayed calls by name then start the score count and the second sound. The count is a
 * tween held in m_JackPotScoreRolling, and the machine lock listener passes the lock on to it and
 * to the fireworks. StopBlackoutJackot ends the show, clears the amount and posts CreditChanged.
 * The amount has to be stored after Start and before the rise ends, because Start zeroes it and
 * SetJackpotScore reads it.
 */
#include "bingo/common/client/views/BlackoutJackpotBingo.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/CustomTweenFloat.h"
#include "bingo/common/client/PBController.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/NetFormat.h"

#include <cmath>

using namespace engine;
using Korvane::Bingo::Common::CustomTweenFloat;

// PlayBlackoutJackpot hands SetJackpotScore and PlaySound_MiniMegaBingoOs to Invoke as strings, so
// a rename must change the method, its name here and the string there together.
ENGINE_TYPE(Korvane::Bingo::Client::BlackoutJackpotBingo, "Korvane.Bingo.Client.BlackoutJackpotBingo") {
    using C = Korvane::Bingo::Client::BlackoutJackpotBingo;
    type.Base<Behaviour>()
        .Field("WinnderBoard", &C::WinnderBoard)
        .Field("Score", &C::Score)
        .Field("BlackoutJackpotWaitSecond", &C::BlackoutJackpotWaitSecond)
        .Field("sound_MiniMegaBingoBoard", &C::sound_MiniMegaBingoBoard)
        .Field("sound_MiniMegaBingoOs", &C::sound_MiniMegaBingoOs)
        .Field("FireWorks", &C::FireWorks)
        .Field("sound_BlackoutJackpotLenght", &C::sound_BlackoutJackpotLenght)
        .Method("HitBlackoutJackpot", &C::HitBlackoutJackpot)
        .Method("PlayBlackoutJackpot", &C::PlayBlackoutJackpot)
        .Method("StopBlackoutJackot", &C::StopBlackoutJackot)
        .Method("Set30BallBingoAudioLenght", &C::Set30BallBingoAudioLenght)
        .Method("PlaySound_MiniMegaBingoOs", &C::PlaySound_MiniMegaBingoOs)
        .Method("SetJackpotScore", &C::SetJackpotScore);
}

namespace Korvane::Bingo::Client {

namespace {
constexpr const char* kBoardParts[] = {"JackpotResult_Board", "JackpotResult_Gold", "JackpotResult_WinnerLight"};
}

// A copy keeps the scene values, not the roll or the lock listener of the one it copies.
BlackoutJackpotBingo::BlackoutJackpotBingo(const BlackoutJackpotBingo& other)
    : Behaviour(other),
      INotification(other),
      WinnderBoard(other.WinnderBoard),
      Score(other.Score),
      BlackoutJackpotWaitSecond(other.BlackoutJackpotWaitSecond),
      sound_MiniMegaBingoBoard(other.sound_MiniMegaBingoBoard),
      sound_MiniMegaBingoOs(other.sound_MiniMegaBingoOs),
      FireWorks(other.FireWorks),
      m_fAudioLenght(other.m_fAudioLenght),
      sound_BlackoutJackpotLenght(other.sound_BlackoutJackpotLenght) {}

void BlackoutJackpotBingo::Start() {
    Init();
    // A length given through Set30BallBingoAudioLenght before this point is replaced when the clip
    // is set; one given later stays in force for the next count.
    if (sound_BlackoutJackpotLenght) m_fAudioLenght = sound_BlackoutJackpotLenght->length();
    // The fireworks wait for a win.
    if (ParticleSystem* fireworks = FireWorks.Get()) fireworks->Stop();
    lockListener_ = Delegate<void(bool)>::Bind(this, &BlackoutJackpotBingo::MachineLockChanged);
    PBController::OnMachineLockChanged().Add(lockListener_);
}

void BlackoutJackpotBingo::OnDestroy() {
    if (lockListener_) PBController::OnMachineLockChanged().Remove(lockListener_);
}

// Hides the board parts that are found and clears the amount; Start uses it for the idle state and
// StopBlackoutJackot to return there. A missing board, part or renderer is passed over, but the
// amount is cleared regardless. The Score text is not touched here.
void BlackoutJackpotBingo::Init() {
    if (GameObject* board = WinnderBoard.Get())
        for (const char* part : kBoardParts)
            if (Transform* child = board->transform()->Find(part))
                if (auto* renderer = child->gameObject()->GetComponent<Renderer>()) renderer->SetEnabled(false);
    m_iBlackoutJackpotScore = 0;
}

void BlackoutJackpotBingo::HitBlackoutJackpot(int32_t amount) {
    m_iBlackoutJackpotScore = amount;
    PBDebug::LogError(NetFormat::Format("BlackoutScore{0}", amount));
}

void BlackoutJackpotBingo::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

void BlackoutJackpotBingo::PlayBlackoutJackpot() {
    showing_ = true;
    if (ParticleSystem* fireworks = FireWorks.Get()) fireworks->Play();
    Animation* board = WinnderBoard ? WinnderBoard->GetComponent<Animation>() : nullptr;
    AnimationState* rise = board ? (*board)["jackpotWinnerUp"] : nullptr;
    // A missing animation and a missing clip both end here, since the count is delayed by the
    // length of this clip; the fireworks are already started by then.
    if (!rise) {
        PBDebug::LogError("BlackoutJackpotBingo: WinnderBoard has no clip jackpotWinnerUp");
        return;
    }
    board->Play("jackpotWinnerUp");
    // The count waits until the board has risen: a clip of 2 seconds puts SetJackpotScore 2
    // seconds from now.
    Invoke("SetJackpotScore", rise->length());
    PlayOnce(sound_MiniMegaBingoBoard);
    // The second sound follows the first by its length, so with no first clip the delay is zero.
    Invoke("PlaySound_MiniMegaBingoOs", sound_MiniMegaBingoBoard ? sound_MiniMegaBingoBoard->length() : 0.0f);
}

void BlackoutJackpotBingo::PlaySound_MiniMegaBingoOs() { PlayOnce(sound_MiniMegaBingoOs); }

// The value is rounded before it is formatted, so the decimals are .00 throughout: 1234.6 gives
// 1,235.00, and in the usual rounding mode 2.5 gives 2.00.
std::string BlackoutJackpotBingo::ScoreText(float value) {
    // Rounded in the current mode: to the nearest whole credit, a half to the even one.
    return NetFormat::ToString(static_cast<int64_t>(std::nearbyint(static_cast<double>(value))), "#,##0.00");
}

void BlackoutJackpotBingo::SetJackpotScore() {
    if (Animation* board = WinnderBoard ? WinnderBoard->GetComponent<Animation>() : nullptr)
        board->Play("jackpotWinnerLight");
    PBDebug::Log(NetFormat::Format("SetJackpotScore {0}", m_iBlackoutJackpotScore));
    if (TextMesh* score = Score.Get())
        if (auto* renderer = score->gameObject()->GetComponent<Renderer>()) renderer->SetEnabled(true);
    // Without time left to roll (no bingo sound length told), the amount won shows at once: a
    // tween of no length would end on its start value.
    const float duration = m_fAudioLenght - BlackoutJackpotWaitSecond;
    // With a sound of 12 seconds and a wait of 5 the roll gets 7 seconds; a sound of 4 gives -1
    // and takes this branch.
    if (duration <= 0) {
        if (TextMesh* score = Score.Get())
            score->text = NetFormat::ToString(int64_t{m_iBlackoutJackpotScore}, "#,##0.00");
        return;
    }
    auto show = engine::WeakBind(this, [](BlackoutJackpotBingo& view, float value) {
        if (TextMesh* score = view.Score.Get()) score->text = ScoreText(value);
    });
    // The count ends on the amount itself: a float step cannot hold every amount above 2^24.
    auto finished = engine::WeakBind(this, [amount = int64_t{m_iBlackoutJackpotScore}](BlackoutJackpotBingo& view) {
        view.m_JackPotScoreRolling = nullptr;
        if (TextMesh* score = view.Score.Get()) score->text = NetFormat::ToString(amount, "#,##0.00");
    });
    m_JackPotScoreRolling = CustomTweenFloat::CreateTweenFloat(100.0f, static_cast<float>(m_iBlackoutJackpotScore),
                                                               duration, Delegate<void(float)>(std::move(show)),
                                                               Delegate<void()>(std::move(finished)));
}

// A lock can change at any time, so the roll may not have begun yet or may already be cleared by
// its finished callback.
void BlackoutJackpotBingo::MachineLockChanged(bool locked) {
    if (CustomTweenFloat* roll = m_JackPotScoreRolling.Get()) roll->SetIsLock(locked);
    if (ParticleSystem* fireworks = FireWorks.Get()) {
        if (locked)
            fireworks->Stop();
        else if (showing_)
            fireworks->Play();
    }
}

void BlackoutJackpotBingo::StopBlackoutJackot() {
    // The amount doubles as the sign that there is a win to clear: Init zeroes it below, so a
    // second call returns here and posts nothing.
    if (m_iBlackoutJackpotScore <= 0) return;
    showing_ = false;
    if (Animation* board = WinnderBoard ? WinnderBoard->GetComponent<Animation>() : nullptr) {
        board->Stop("jackpotWinnerUp");
        board->Stop();
    }
    Init();
    if (TextMesh* score = Score.Get())
        if (auto* renderer = score->gameObject()->GetComponent<Renderer>()) renderer->SetEnabled(false);
    if (ParticleSystem* fireworks = FireWorks.Get()) fireworks->Stop();
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::CreditChanged);
}

}  // namespace Korvane::Bingo::Client
