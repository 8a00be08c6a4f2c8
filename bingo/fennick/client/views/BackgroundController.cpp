/*
 * Runs the dancer's two stages as a small state machine driven from Update. SetBackground shows a
 * stage at once, while ChangeScence starts a transition clip and leaves the rest to StepChange:
 * wait for the clip, show the new stage's dancer, settle, then accept changes again. Independent
 * timers beside it drive the extra-ball dances, the long winning dances and the delayed disco
 * music. Scene objects are reached through the Show, Active, Playing and Play helpers, which skip
 * a reference that has no live object, and sounds go through the audio manager's instance when
 * there is one.
 */
#include "bingo/fennick/client/views/BackgroundController.h"

#include "bingo/fennick/client/views/BingoAudioManager.h"

#include "engine/anim/Animation.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <algorithm>

namespace Korvane::Bingo::Fennick {

// Only the scene values are registered. Run state such as the current change, the timers and the
// dance counters stays out and starts from its defaults.
ENGINE_TYPE(BackgroundController, "Korvane.Bingo.Fennick.BackgroundController") {
    using C = BackgroundController;
    type.Base<engine::Behaviour>()
        .Field("m_BaseGameBGAnim", &C::m_BaseGameBGAnim)
        .Field("m_BaseGameFennickAnim", &C::m_BaseGameFennickAnim)
        .Field("m_BaseToFreeFennickAnim", &C::m_BaseToFreeFennickAnim)
        .Field("m_FreeGameBGAnim", &C::m_FreeGameBGAnim)
        .Field("m_FreeGameFennickAnim", &C::m_FreeGameFennickAnim)
        .Field("m_FreeToBaseFennickAnim", &C::m_FreeToBaseFennickAnim)
        .Field("m_BallTransition", &C::m_BallTransition)
        .Field("m_BallObject", &C::m_BallObject)
        .Field("m_PossibleWinObject", &C::m_PossibleWinObject)
        .Field("m_BottomUIBar", &C::m_BottomUIBar);
}

namespace {
constexpr const char* kLog = "BackgroundController";
// Both transition dancers play a clip of this name, one for each direction.
constexpr const char* kTransition = "Transition_Ani_24FPS";
constexpr const char* kDiscoDance = "FreeGameFennick_Ani01";
// BigI uses the first entry and SuperSquare the second, by their dance number; Blackout goes
// through all four.
constexpr std::array<const char*, 4> kFloorClips{"FreeDiscoFloorAni_001", "FreeDiscoFloorAni_002",
                                                 "FreeDiscoFloorAni_003", "FreeDiscoFloorAni_004"};
// In the order of WinningDance, since Describe indexes it with the dance number.
constexpr std::array<const char*, 3> kDanceNames{"BigI", "SuperSquare", "Blackout"};
}  // namespace

void BackgroundController::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

// Switches the whole object that carries the animation, so the dancer appears or disappears; it
// does not start or stop a clip by itself.
void BackgroundController::Show(const engine::Ref<engine::Animation>& animation, bool shown) {
    if (engine::Animation* live = animation.Get()) live->gameObject()->SetActive(shown);
}

// Looks at the whole hierarchy: a dancer that is switched on under a hidden parent counts as not
// active.
bool BackgroundController::Active(const engine::Ref<engine::Animation>& animation) {
    const engine::Animation* live = animation.Get();
    return live && live->gameObject()->activeInHierarchy();
}

// A missing animation counts as not playing. StepChange relies on this: a transition without a
// dancer goes on to settling in the next step instead of waiting forever.
bool BackgroundController::Playing(const engine::Ref<engine::Animation>& animation) {
    engine::Animation* live = animation.Get();
    return live && live->isPlaying();
}

void BackgroundController::Play(const engine::Ref<engine::Animation>& animation, const char* clip) {
    if (engine::Animation* live = animation.Get()) live->Play(clip);
}

// The two bars are exclusive. A scene may set none or only the base bar, hence the size checks.
void BackgroundController::ShowBars(bool disco) {
    if (!m_BottomUIBar.empty()) Show(m_BottomUIBar[0], !disco);
    if (m_BottomUIBar.size() > 1) Show(m_BottomUIBar[1], disco);
}

void BackgroundController::Awake() {
    // Room for eight timers up front, so the first ones added later need no allocation.
    extraBallDances_.reserve(8);
    m_bIsAnimPlaying = false;
    SetBackground(GameScence::None);
}

void BackgroundController::SetBackground(GameScence initGameScence) {
    m_eumGameScence =
        initGameScence == GameScence::None ? GameScence::BigWinGameScenceChangeToBaseGame : initGameScence;
    // Neither transition dancer belongs to a stage at rest, so both are hidden before the stage
    // itself is chosen.
    Show(m_BaseToFreeFennickAnim, false);
    Show(m_FreeToBaseFennickAnim, false);
    switch (m_eumGameScence) {
        case GameScence::BigWinGameScenceChangeToBaseGame:
            Show(m_BaseGameFennickAnim, true);
            Show(m_FreeGameFennickAnim, false);
            Show(m_BallObject, false);
            Show(m_PossibleWinObject, false);
            ShowBars(false);
            // The new timer starts at zero, so its dance is due in the next Update.
            if (m_bIsExtraBallMode) extraBallDances_.push_back(0);
            break;
        case GameScence::BaseGameScneceChangeToBigWin:
            Play(m_BaseGameBGAnim, "BaseGameBG_Ani_Out");
            Show(m_BaseGameFennickAnim, false);
            Show(m_FreeGameFennickAnim, true);
            Show(m_BallObject, true);
            Show(m_PossibleWinObject, true);
            ShowBars(true);
            break;
        default: engine::Log::Error(kLog, "Impossible Error For ChangeScence Type!"); break;
    }
}

// A refused request is dropped, not queued, so a caller that still wants the stage must ask again.
// The refusal lasts through the settling second too, because m_bIsAnimPlaying is cleared only at
// its end.
void BackgroundController::ChangeScence(GameScence r_eumGameScence, bool isLastPossible) {
    if (r_eumGameScence == m_eumGameScence || m_bIsAnimPlaying) return;
    m_eumGameScence = r_eumGameScence;
    m_IsLastPossible = isLastPossible;
    if (r_eumGameScence == GameScence::BigWinGameScenceChangeToBaseGame)
        StartChangeToBase();
    else if (r_eumGameScence == GameScence::BaseGameScneceChangeToBigWin)
        StartChangeToDisco();
    else
        engine::Log::Error(kLog, "Impossible Error For ChangeScence Type!");
}

void BackgroundController::StartChangeToDisco() {
    engine::Log::Info(kLog, "PlayChangeToFree");
    m_bIsAnimPlaying = true;
    Show(m_BaseGameFennickAnim, false);
    Show(m_BaseToFreeFennickAnim, true);
    Show(m_FreeToBaseFennickAnim, false);
    Show(m_BallObject, true);
    Show(m_PossibleWinObject, true);
    ShowBars(true);
    Play(m_BaseToFreeFennickAnim, kTransition);
    Play(m_BaseGameBGAnim, "BaseGameBG_Ani_Out");
    if (engine::Animation* ball = m_BallTransition.Get()) ball->Play();
    // Without a manager the stage still changes, only silently.
    if (BingoAudioManager* sounds = BingoAudioManager::Instance())
        sounds->PlayBGM(BingoAudioManager::BGMListEnum::Sound_Trans, false);
    // The short transition track starts now, and StepChange fades in the looping disco music once
    // this delay has run out.
    discoMusicLeft_ = kDiscoMusicAfter;
    // StepChange polls this dancer, and the change cannot go on until her clip has ended.
    moving_ = m_BaseToFreeFennickAnim;
    change_ = Change::Transition;
}

void BackgroundController::StartChangeToBase() {
    engine::Log::Info(kLog, "PlayChangeToBase");
    m_bIsAnimPlaying = true;
    Show(m_FreeGameFennickAnim, false);
    Show(m_BaseToFreeFennickAnim, false);
    Show(m_FreeToBaseFennickAnim, true);
    Show(m_BallObject, false);
    Show(m_PossibleWinObject, false);
    ShowBars(false);
    Play(m_FreeToBaseFennickAnim, kTransition);
    Play(m_BaseGameBGAnim, "BaseGameBG_Ani_In");
    if (engine::Animation* ball = m_BallTransition.Get()) ball->Play();
    // The disco music still waiting to fade in would play over the base stage.
    discoMusicLeft_ = -1;
    if (BingoAudioManager* sounds = BingoAudioManager::Instance())
        sounds->PlayBGM(BingoAudioManager::BGMListEnum::Sound_ExtraBallBG, true);
    moving_ = m_FreeToBaseFennickAnim;
    change_ = Change::Transition;
}

// A second call must not add a timer, or the dance would be tried twice in each period.
void BackgroundController::ChangeExtraBallMode() {
    if (m_bIsExtraBallMode) return;
    m_bIsExtraBallMode = true;
    extraBallDances_.push_back(0);
}

// Asked for while the base dancer is hidden, the pose is lost; it is not kept for her return.
void BackgroundController::ShowFennickWinningAni() {
    if (Active(m_BaseGameFennickAnim)) Play(m_BaseGameFennickAnim, "BaseGameFennick_Ani02");
}

void BackgroundController::PlayFreeGameWinningAni(uint8_t cType) {
    if (cType >= danceLeft_.size()) return;
    // Each call dances from its own start; running side by side, the latest end is the one seen.
    danceLeft_[cType] = std::max(danceLeft_[cType], kDanceLength[cType]);
    lastDance_ = cType;
    ++dancesStarted_[cType];
}

// When the last started dance has ended, the lowest numbered one still running is reported. With
// Blackout started and BigI right after it, this gives BigI for 10 seconds and then Blackout for
// the rest of its 20.
int32_t BackgroundController::CurrentDance() const {
    if (lastDance_ >= 0 && danceLeft_[static_cast<size_t>(lastDance_)] > 0) return lastDance_;
    for (size_t k = 0; k < danceLeft_.size(); ++k)
        if (danceLeft_[k] > 0) return static_cast<int32_t>(k);
    return -1;
}

const char* BackgroundController::BlackoutFloorClip() const {
    // lastFloor_ counts from 1 so that 0 can mean that no floor was shown yet.
    return lastFloor_ > 0 ? kFloorClips[static_cast<size_t>(lastFloor_ - 1)] : "";
}

void BackgroundController::Update() {
    const float dt = engine::Time::deltaTime();
    // The change steps first: the disco dancer it shows is then already active for the winning
    // dances in the same frame.
    StepChange(dt);
    StepExtraBallDances(dt);
    StepWinningDances(dt);
}

void BackgroundController::StepChange(float dt) {
    // A negative value means that nothing is pending, so the music starts once, in the frame that
    // crosses below zero. With frames of 0.5 seconds, 6 seconds reach exactly 0 after twelve and
    // fire on the thirteenth.
    if (discoMusicLeft_ >= 0 && (discoMusicLeft_ -= dt) < 0) {
        using Music = BingoAudioManager::BGMListEnum;
        if (BingoAudioManager* sounds = BingoAudioManager::Instance())
            sounds->PlayBGMByFadeIn(m_IsLastPossible ? Music::Sound_LastPossible : Music::Sound_TransBG, true);
    }
    switch (change_) {
        case Change::Transition:
            if (Playing(moving_)) return;
            if (m_eumGameScence == GameScence::BaseGameScneceChangeToBigWin)
                Show(m_FreeGameFennickAnim, true);
            else
                Show(m_BaseGameFennickAnim, true);
            // The new dancer is visible from here on, but m_bIsAnimPlaying stays set until this
            // time is over.
            settleLeft_ = kSettleAfterTransition;
            change_ = Change::Settling;
            return;
        case Change::Settling:
            if ((settleLeft_ -= dt) > 0) return;
            m_bIsAnimPlaying = false;
            change_ = Change::None;
            return;
        case Change::None: return;
    }
}

void BackgroundController::StepExtraBallDances(float dt) {
    if (!m_bIsExtraBallMode) return;
    // The timers are independent. Two that started 3 seconds apart come due at 0, 3, 8 and 11
    // seconds, and so on.
    for (float& left : extraBallDances_) {
        if ((left -= dt) > 0) continue;
        // A dancer who is hidden or still busy, for instance with the winning pose, misses this
        // turn. The timer below restarts either way, so the dance is not made up for.
        if (Active(m_BaseGameFennickAnim) && !Playing(m_BaseGameFennickAnim))
            Play(m_BaseGameFennickAnim, "BaseGameFennick_Ani01");
        left = kExtraBallDanceEvery;
    }
}

void BackgroundController::StepWinningDances(float dt) {
    bool dancing = false;
    // The running dances count down together, whether the disco dancer is visible or not.
    for (size_t k = 0; k < danceLeft_.size(); ++k) {
        if (danceLeft_[k] <= 0) continue;
        dancing = true;
        danceLeft_[k] -= dt;
    }
    if (!dancing) return;
    // Restarting the clip whenever it has ended keeps her moving until the last timer runs out.
    if (Active(m_FreeGameFennickAnim) && !Playing(m_FreeGameFennickAnim)) Play(m_FreeGameFennickAnim, kDiscoDance);
    // The floor changes only between clips, so a dance that starts in the middle of one waits for
    // its end.
    if (!Active(m_FreeGameBGAnim) || Playing(m_FreeGameBGAnim)) return;
    // The Blackout dance walks the four floor clips in turn; the others hold one floor each.
    const int32_t dance = CurrentDance();
    // The last timer may have run out in the loop above, in this same frame, and then no dance is
    // left to choose a floor for.
    if (dance < 0) return;
    if (dance == static_cast<int32_t>(WinningDance::Blackout)) {
        // Counter 0 gives floor 1 and counter 5 gives floor 2. The counter is not reset, so the
        // next Blackout dance goes on with the floor after the last one.
        lastFloor_ = floorCounter_ % 4 + 1;
        ++floorCounter_;
        Play(m_FreeGameBGAnim, kFloorClips[static_cast<size_t>(lastFloor_ - 1)]);
    } else {
        Play(m_FreeGameBGAnim, kFloorClips[static_cast<size_t>(dance)]);
    }
}

std::string BackgroundController::Describe() const {
    std::string line =
        m_eumGameScence == GameScence::BaseGameScneceChangeToBigWin ? "on the disco stage" : "on the base stage";
    if (m_bIsAnimPlaying)
        line = m_eumGameScence == GameScence::BaseGameScneceChangeToBigWin ? "moving to the disco stage"
                                                                           : "moving back to the base stage";
    if (m_eumGameScence == GameScence::BaseGameScneceChangeToBigWin && m_IsLastPossible)
        line += " (one ball from a bingo)";
    // A long dance takes precedence over what the base dancer does; her pose or extra-ball dance
    // is described only when none is running.
    if (const int32_t dance = CurrentDance(); dance >= 0) {
        const auto k = static_cast<size_t>(dance);
        // Adding 0.999 before the cut rounds up: 9.2 seconds read as 10, and exactly 10 still
        // reads as 10.
        line += ", dancing the " + std::string(kDanceNames[k]) + " dance (" +
                std::to_string(static_cast<int32_t>(danceLeft_[k] + 0.999f)) + " s left)";
    } else if (Playing(m_BaseGameFennickAnim) && Active(m_BaseGameFennickAnim)) {
        // Playing has just answered true, which it does only for a live animation, so the pointer
        // needs no check.
        engine::Animation* base = m_BaseGameFennickAnim.Get();
        if (base->IsPlaying("BaseGameFennick_Ani02"))
            line += ", striking a winning pose";
        else if (base->IsPlaying("BaseGameFennick_Ani01"))
            line += ", doing the extra-ball dance";
    } else if (m_bIsExtraBallMode && m_eumGameScence == GameScence::BigWinGameScenceChangeToBaseGame) {
        line += ", waiting for the next extra-ball dance";
    }
    return line;
}

}  // namespace Korvane::Bingo::Fennick
