/*
 * Runs the squeeze of an extra ball on top of the shared ball set, with a lucky punch as an
 * optional ending. StartManualSqueeze rolls for the punch, puts a decoy on the big ball and
 * shortens the squeeze. EndManualSqueeze then either finishes through the base class or starts the
 * SqueezeToLuckyPunch coroutine, which brings back the real number before finishing the same way.
 * m_IsLuckyPunch marks a punch that is planned and punching_ one that is running; the coroutine
 * clears both. The boxer's ready pose and the ring are switched separately, through
 * SwitchReadyLuckyPunch.
 */
#include "bingo/halvane/client/views/Ball888Controller.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/CustomTweenScale.h"
#include "bingo/common/CustomTweenSpriteColor.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/math/PatternID21.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "bingo/halvane/client/views/LuckyPunchCharacterController.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"

#include <algorithm>
#include <vector>

using namespace engine;
using BingoMath::PatternID21;
using Korvane::Bingo::Client::BallEnterData;

// Registers the three scene references and the ready switch by name. The state of a running
// squeeze, such as m_IsLuckyPunch, is not registered.
ENGINE_TYPE(Korvane::Bingo::Halvane::Ball888Controller, "Korvane.Bingo.Halvane.Ball888Controller") {
    using C = Korvane::Bingo::Halvane::Ball888Controller;
    type.Base<Korvane::Bingo::Client::Ball888Controller>()
        .Field("luckyPunchCharacter", &C::luckyPunchCharacter)
        .Field("LuckyPunchTexture", &C::LuckyPunchTexture)
        .Field("m_SqueezeBigBallRing", &C::m_SqueezeBigBallRing)
        .Method("SwitchReadyLuckyPunch", &C::SwitchReadyLuckyPunch);
}

namespace Korvane::Bingo::Halvane {

namespace {

using Move = LuckyPunchCharacterController::ELuckyPunchCharacterAnimation;

bool TakesLuckyPunch(int32_t pattern) {
    return pattern == static_cast<int32_t>(PatternID21::Blackout) ||
           pattern == static_cast<int32_t>(PatternID21::BigCross) ||
           pattern == static_cast<int32_t>(PatternID21::SuperSquare);
}

}  // namespace

// Copies the references only. The punch flags and numbers take their default values, so a copy
// made in the middle of a punch does not start out punching.
Ball888Controller::Ball888Controller(const Ball888Controller& other)
    : Client::Ball888Controller(other),
      luckyPunchCharacter(other.luckyPunchCharacter),
      LuckyPunchTexture(other.LuckyPunchTexture),
      m_SqueezeBigBallRing(other.m_SqueezeBigBallRing) {}

// Decoy and real number both pass through here, so shownNumber_ follows the picture and not the
// ball that was dealt.
void Ball888Controller::ChangeBigBallSpriteByNumber(int32_t number) {
    shownNumber_ = number;
    Client::Ball888Controller::ChangeBigBallSpriteByNumber(number);
}

std::string Ball888Controller::Describe() const {
    if (punching_) return "big ball: lucky punch! " + std::to_string(shownNumber_);
    if (m_bSqueezing) return "big ball: " + std::to_string(shownNumber_) + ", squeezing (Extra Ball reveals it)";
    const LuckyPunchCharacterController* character = luckyPunchCharacter.Get();
    return character && character->IsReadyLuckyPunch() ? "lucky punch: ready" : std::string();
}

// Acts on a change only: a repeated call with the same value returns early, so the ring's tween is
// not started again. Without a character the ring stays as it is too.
void Ball888Controller::SwitchReadyLuckyPunch(bool value) {
    LuckyPunchCharacterController* character = luckyPunchCharacter.Get();
    if (!character || character->IsReadyLuckyPunch() == value) return;
    character->SetIsReadyLuckyPunch(value);
    if (Common::CustomTweenSpriteColor* ring = m_SqueezeBigBallRing.Get()) {
        if (value)
            ring->Play(true);
        else
            ring->RevertPlay(true);
    }
}

// The boxer is sent back to idle only while punching_ is false; a punch the coroutine is running
// keeps its animation.
void Ball888Controller::IgnoreSFX() {
    // A skipped presentation leaves no punch half thrown.
    if (LuckyPunchCharacterController* character = luckyPunchCharacter.Get();
        character && !punching_ && character->IsplayingLuckyPunch())
        character->PlayIdle();
    Client::Ball888Controller::IgnoreSFX();
}

void Ball888Controller::EnableSqueezeBonusDecorator() {
    Client::Ball888Controller::EnableSqueezeBonusDecorator();
    SwitchReadyLuckyPunch(true);
}

void Ball888Controller::DisableSqueezeBonusDecorator() {
    Client::Ball888Controller::DisableSqueezeBonusDecorator();
    SwitchReadyLuckyPunch(false);
}

void Ball888Controller::DisplayRemainExtraBall(const std::vector<BallEnterData>& records) {
    SwitchReadyLuckyPunch(false);
    Client::Ball888Controller::DisplayRemainExtraBall(records);
}

// A number counts as opened if it is in numbers() or among the first ballCount() balls of the
// model's draw. With 33 drawn and a count of 30, the last three are not looked at.
bool Ball888Controller::IsOpenedValue(int32_t number) const {
    if (std::find(numbers().begin(), numbers().end(), number) != numbers().end()) return true;
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    if (!model) return false;
    const std::vector<int32_t>& drawn = model->ary_iDealingBall();
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size and select the whole draw.
    const size_t shown = std::min(drawn.size(), static_cast<size_t>(std::max(ballCount(), 0)));
    return std::find(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(shown), number) !=
           drawn.begin() + static_cast<std::ptrdiff_t>(shown);
}

int32_t Ball888Controller::DrawDecoy(int32_t real) const {
    // Drawn among the numbers left, so the draw always ends.
    std::vector<int32_t> left;
    // Integer division by 12 gives the column. For a real 25 it is 2, so 24 to 35 are left out.
    for (int32_t d = 1; d < 60; ++d)
        if (d / 12 != real / 12 && !IsOpenedValue(d)) left.push_back(d);
    // 0 is never a candidate, so it can tell the caller that there is no decoy.
    if (left.empty()) return 0;
    return left[static_cast<size_t>(Random::Global().Next(static_cast<int32_t>(left.size())))];
}

void Ball888Controller::Update() {
    // The button counts only while the squeeze still has time left. The base update is skipped for
    // that frame, as the squeeze has just been ended here.
    if (squeezeManually && m_bSqueezing && m_fSqueezeTime < m_fSqueezeLength && Input::GetButtonDown("ExtraBall")) {
        if (BingoAudioManager* sounds = BingoAudioManager::Instance()) sounds->StopAllAudioEffect();
        EndManualSqueeze(0.3f);
        return;
    }
    Client::Ball888Controller::Update();
}

void Ball888Controller::StartManualSqueeze(const BallEnterData& data) {
    Client::Ball888Controller::StartManualSqueeze(data);
    m_IsLuckyPunch = false;
    // Kept because the decoy replaces the number on the big ball; the coroutine reads it back for
    // the reveal.
    m_CurrentLuckyPunchNumber = data.number;
    if (LuckyPunchCharacterController* character = luckyPunchCharacter.Get()) character->StartPlaySquint();
    // One roll decides for the whole ball, however many of its patterns qualify.
    if (data.slow && Random::Global().Value() <= kLuckyPunchChance) {
        for (int32_t pattern : data.slow->pattern) {
            if (!TakesLuckyPunch(pattern)) continue;
            if (const int32_t decoy = DrawDecoy(data.number); decoy > 0) {
                m_IsLuckyPunch = true;
                // Each further qualifying pattern draws again, and the last decoy stays on the
                // ball.
                ChangeBigBallSpriteByNumber(decoy);
            }
        }
    }
    // The punch and the reveal take the last second of the squeeze.
    const float clip = bigBall && bigBall->clip ? bigBall->clip->length : 0.0f;
    // A clip of 3 seconds leaves 2 for a punch squeeze; one shorter than a second gives 0, not a
    // negative length.
    m_fSqueezeLength = m_IsLuckyPunch ? std::max(clip - 1.0f, 0.0f) : clip;
}

void Ball888Controller::EndManualSqueeze(float wait) {
    // The coroutine does its own ending, so calls that arrive during the punch are dropped.
    if (punching_) return;
    if (!m_IsLuckyPunch) {
        if (LuckyPunchCharacterController* character = luckyPunchCharacter.Get())
            character->PlayAnimation(Move::Squint_End);
        Client::Ball888Controller::EndManualSqueeze(wait);
        return;
    }
    // No further skip or time-out restarts the punch while it runs.
    m_bSqueezing = false;
    punching_ = true;
    // The wait is not used on this path; the coroutine's own pauses set the timing.
    StartCoroutine(SqueezeToLuckyPunch());
}

Coroutine Ball888Controller::SqueezeToLuckyPunch() {
    // A stand-by during the show ends it without placing a ball of a round that is gone.
    const int32_t count = ballCount();
    // The ball count serves as the mark of the round: any change from the value at the start means
    // the show must not place its ball.
    auto gone = [this, count] { return ballCount() != count; };
    if (LuckyPunchCharacterController* character = luckyPunchCharacter.Get()) character->PlayLuckyPunch();
    BingoAudioManager::PlayBonus(BingoAudioManager::BonusAudioEffectEnum::Sound_BaseLuckyPunchHit);
    co_yield WaitForSeconds(0.5f);
    if (!gone()) {
        if (Animation* ball = bigBall.Get(); ball && ball->GetClip("BigBallLuckyPunch"))
            ball->Play("BigBallLuckyPunch");
        if (Common::CustomTweenScale* texture = LuckyPunchTexture.Get()) {
            texture->gameObject()->SetActive(true);
            texture->Play(true);
        }
        co_yield WaitForSeconds(1.3f);
    }
    // Outside the check for a changed round, so the texture is hidden even when the show is cut
    // short.
    if (Common::CustomTweenScale* texture = LuckyPunchTexture.Get()) texture->gameObject()->SetActive(false);
    if (!gone()) {
        ChangeBigBallSpriteByNumber(m_CurrentLuckyPunchNumber);
        float show = 0;
        if (Animation* ball = bigBall.Get()) {
            if (const std::shared_ptr<AnimationClip> clip = ball->GetClip("Show")) {
                ball->Play("Show");
                show = clip->length;
            }
        }
        if (show > 0) co_yield WaitForSeconds(show);
    }
    // Both flags are cleared before the early return; if punching_ stayed set, EndManualSqueeze
    // would refuse every later squeeze.
    punching_ = false;
    m_IsLuckyPunch = false;
    if (gone()) co_return;
    // The base version is named explicitly, as the work left is the ordinary ending without a
    // further wait.
    Client::Ball888Controller::EndManualSqueeze(0);
}

}  // namespace Korvane::Bingo::Halvane
