/*
 * Runs the dancer's stages, her director, the doll and the music on hand-built objects, and checks
 * what they show and play. The fixture hangs the objects under one root and gives the clips set
 * lengths, from which the expected times can be worked out. A test makes a request, ticks the
 * engine in 50 ms steps with Run or Until, and reads the controllers back. Objects created outside
 * that root must be destroyed by the test itself.
 */
#include "bingo/fennick/client/views/BackgroundController.h"
#include "bingo/fennick/client/views/BingoAudioManager.h"
#include "bingo/fennick/client/views/DancerDirector.h"
#include "bingo/fennick/client/views/FennickDollController.h"
#include "bingo/fennick/model/EnumPatternID.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Korvane::Bingo::Fennick::BackgroundController;
using Korvane::Bingo::Fennick::BingoAudioManager;
using Korvane::Bingo::Fennick::DancerDirector;
using RIZori::Fennick::EnumPatternID;
using Stage = BackgroundController::GameScence;

namespace {

constexpr float kFrame = 0.05f;
constexpr float kTransitionClip = 1.5f;

// The dancer's stages built as the scene holds them, on frames of 50 ms.
class Dancer : public enginetest::EngineFixture {
protected:
    Dancer() : EngineFixture(kFrame) {}
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::GameObject::Create("Background");
        sounds = Child("BingoAudioManager")->AddComponent<BingoAudioManager>();
        // The transition track is given 7 s, longer than the roughly six seconds until the disco
        // music starts, so there is still music to fade out at that point.
        sounds->BGMClipArray = {nullptr,
                                nullptr,
                                Clip("Sound_LastPossible", 8),
                                Clip("sound_BaseGameExtraBallBGM", 8),
                                Clip("Sound_Trans", 7),
                                Clip("Sound_TransBG", 8)};
        background = root->AddComponent<BackgroundController>();
        background->m_BaseGameBGAnim = Stage_("BaseStage", {{"BaseGameBG_Ani_Out", 1}, {"BaseGameBG_Ani_In", 1}});
        background->m_BaseGameFennickAnim =
            Stage_("BaseDancer", {{"BaseGameFennick_Ani01", 3}, {"BaseGameFennick_Ani02", 2}});
        background->m_BaseToFreeFennickAnim = Stage_("DancerToDisco", {{"Transition_Ani_24FPS", kTransitionClip}});
        background->m_FreeGameBGAnim = Stage_("DiscoFloor", {{"FreeDiscoFloorAni_001", 2.5f},
                                                             {"FreeDiscoFloorAni_002", 2.5f},
                                                             {"FreeDiscoFloorAni_003", 2.5f},
                                                             {"FreeDiscoFloorAni_004", 2.5f}});
        background->m_FreeGameFennickAnim = Stage_("DiscoDancer", {{"FreeGameFennick_Ani01", 4}});
        background->m_FreeToBaseFennickAnim = Stage_("DancerToBase", {{"Transition_Ani_24FPS", kTransitionClip}});
        background->m_BallObject = Child("DiscoBall");
        background->m_PossibleWinObject = Child("DiscoPossibleWin");
        background->m_BottomUIBar = {Child("BaseBar"), Child("DiscoBar")};
        // Asking for None leaves the base stage up; the first test checks that starting state
        // before it requests anything.
        background->SetBackground(Stage::None);
    }
    void TearDown() override {
        // Everything made with Child is parented to root, so destroying root takes it all down,
        // and this happens while the engine fixture is still set up.
        engine::Object::DestroyImmediate(root);
        EngineFixture::TearDown();
    }
    engine::GameObject* Child(const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(root->transform(), false);
        return child;
    }
    // Builds one animated part of the scene under root. Clips are registered under their own
    // names, which IsPlaying is later asked about, and automatic play is off so that nothing runs
    // until it is started.
    engine::Animation* Stage_(const std::string& name, const std::vector<std::pair<std::string, float>>& clips) {
        engine::Animation* animation = Child(name)->AddComponent<engine::Animation>();
        animation->playAutomatically = false;
        for (const auto& [clip, length] : clips)
            animation->AddClip(std::make_shared<engine::AnimationClip>(clip, length), clip);
        return animation;
    }
    static void Run(float seconds) {
        // Rounded rather than cut off, because a float quotient can land just under a whole
        // number: Run(0.5f) must give ten ticks, not nine.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) engine::Engine::Tick();
    }
    // Seconds until the condition holds, on the frame clock; -1 after `limit`.
    static float Until(const std::function<bool()>& condition, float limit = 30) {
        const float start = engine::Time::time();
        // The condition is tested before the first tick, so one that already holds returns 0
        // without moving the clock. A check for a result above 0 therefore rejects both that case
        // and the -1 of a timeout.
        while (!condition()) {
            if (engine::Time::time() - start > limit) return -1;
            engine::Engine::Tick();
        }
        return engine::Time::time() - start;
    }
    static bool Shown(const engine::Ref<engine::Animation>& animation) { return animation->gameObject()->activeSelf(); }
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, int seconds) {
        return engine::AudioClip::Create(name, seconds * 44100, 2, 44100, false);
    }
    // The music the manager's current channel plays, "" when silent.
    std::string MusicClip() const { return sounds->m_BGMIsPlaying() ? sounds->BGMClip()->name() : ""; }
    // The music channel that plays `name`, or null.
    engine::AudioSource* MusicSource(const std::string& name) const {
        // During a fade two channels can play at once, and MusicClip sees just the manager's
        // current one, so this searches the audio sources under the manager by clip name.
        for (engine::AudioSource* source : sounds->gameObject()->GetComponentsInChildren<engine::AudioSource>())
            if (source->isPlaying() && source->clip() && source->clip()->name() == name) return source;
        return nullptr;
    }

    engine::GameObject* root = nullptr;
    BingoAudioManager* sounds = nullptr;
    BackgroundController* background = nullptr;
};

}  // namespace

// The change to the disco stage runs its transition clip and then one settling second; a request
// for the base stage meanwhile is dropped; a request for the stage shown does nothing, whatever
// its last-possible flag; the disco music follows the change six seconds in.
TEST_F(Dancer, TheDiscoStageComesThroughItsTransitionAndDropsRequestsMeanwhile) {
    // The stage values are named after changes but also stand for the stage at rest:
    // ChangeToBaseGame is the base stage, ChangeToBigWin the disco stage.
    EXPECT_EQ(background->Stage(), Stage::BigWinGameScenceChangeToBaseGame);
    EXPECT_TRUE(Shown(background->m_BaseGameFennickAnim));
    EXPECT_FALSE(Shown(background->m_FreeGameFennickAnim));
    EXPECT_TRUE(background->m_BottomUIBar[0]->activeSelf());
    EXPECT_FALSE(background->m_BottomUIBar[1]->activeSelf());

    // No tick separates this request from the checks that follow, so the bar, the ball, the music
    // and the hidden base dancer must all change within the call itself.
    background->ChangeScence(Stage::BaseGameScneceChangeToBigWin, true);
    EXPECT_TRUE(background->bIsAnimPlaying());
    EXPECT_FALSE(Shown(background->m_BaseGameFennickAnim));
    EXPECT_TRUE(background->m_BallObject->activeSelf());
    EXPECT_TRUE(background->m_BottomUIBar[1]->activeSelf());
    EXPECT_EQ(MusicClip(), "Sound_Trans");
    EXPECT_NE(background->Describe().find("moving to the disco stage"), std::string::npos);
    Run(0.5f);
    background->ChangeScence(Stage::BigWinGameScenceChangeToBaseGame, false);
    EXPECT_EQ(background->Stage(), Stage::BaseGameScneceChangeToBigWin) << "dropped while the change runs";

    // Half a second has already run, so with a 1.5 s clip and one settling second this wait comes
    // to about 2 s; the sum is compared to 2.5.
    const float settled = Until([&] { return !background->bIsAnimPlaying(); });
    // Within the frames the clip's end and the settling second are noticed in.
    EXPECT_NEAR(0.5f + settled, kTransitionClip + BackgroundController::kSettleAfterTransition, 3 * kFrame);
    EXPECT_TRUE(Shown(background->m_FreeGameFennickAnim));
    EXPECT_EQ(background->Describe(), "on the disco stage (one ball from a bingo)");

    background->ChangeScence(Stage::BaseGameScneceChangeToBigWin, false);
    EXPECT_FALSE(background->bIsAnimPlaying());
    EXPECT_TRUE(background->bIsLastPossible()) << "the stage shown keeps its flag";

    // The six seconds count from the request, not from the settling: about 2.5 s are gone, which
    // leaves some 3.5 s to wait here.
    const float music = Until([&] { return MusicSource("Sound_LastPossible") != nullptr; });
    EXPECT_NEAR(0.5f + settled + music, BackgroundController::kDiscoMusicAfter, 3 * kFrame);
    EXPECT_TRUE(MusicSource("Sound_LastPossible")->loop);
    EXPECT_EQ(MusicClip(), "Sound_Trans") << "the disco music fades in over the transition music";
    // MusicClip reports the outgoing track until the fade is over, so the change of name marks the
    // end of the fade, about one second after the new track began.
    const float faded = Until([&] { return MusicClip() == "Sound_LastPossible"; });
    EXPECT_NEAR(faded, 1.0f, 2 * kFrame);
    EXPECT_EQ(MusicSource("Sound_Trans"), nullptr) << "the faded-out music stops";

    // The way back switches the music in the request itself, without the delay the disco music
    // has.
    background->ChangeScence(Stage::BigWinGameScenceChangeToBaseGame, false);
    EXPECT_EQ(MusicClip(), "sound_BaseGameExtraBallBGM") << "back on the base stage the extra-ball music plays";
    EXPECT_TRUE(MusicSource("sound_BaseGameExtraBallBGM")->loop);
    EXPECT_GT(Until([&] { return !background->bIsAnimPlaying(); }), 0);
    EXPECT_TRUE(Shown(background->m_BaseGameFennickAnim));
    EXPECT_FALSE(background->m_BallObject->activeSelf());
    EXPECT_EQ(background->Describe(), "on the base stage");
}

// The first extra-ball phase starts the dance, which plays every eight seconds; a second call
// starts nothing new.
TEST_F(Dancer, TheExtraBallDanceRepeatsEveryEightSeconds) {
    background->ChangeExtraBallMode();
    background->ChangeExtraBallMode();
    std::vector<float> starts;
    bool was = false;
    // Twenty-five seconds hold the starts near 0, 8, 16 and 24 s, hence four. The clip lasts 3 s
    // and has stopped well before the next start, so a repeat shows up as a change from not
    // playing to playing.
    for (float t = 0; t < 25; t += kFrame) {
        engine::Engine::Tick();
        const bool now = background->m_BaseGameFennickAnim->IsPlaying("BaseGameFennick_Ani01");
        if (now && !was) starts.push_back(engine::Time::time());
        was = now;
    }
    ASSERT_EQ(starts.size(), 4u);
    for (size_t k = 1; k < starts.size(); ++k)
        EXPECT_NEAR(starts[k] - starts[k - 1], BackgroundController::kExtraBallDanceEvery, 2 * kFrame);
}

// A Blackout win walks the floor clips 001, 002, 003, 004, 001, ... for twenty seconds on the
// disco stage, the dancer dancing all along; any dance past Blackout does nothing.
TEST_F(Dancer, TheBlackoutDanceWalksTheFourFloorsForTwentySeconds) {
    // SetBackground puts the stage up at once, with no transition to wait for, unlike
    // ChangeScence.
    background->SetBackground(Stage::BaseGameScneceChangeToBigWin);
    // Dance 2 is Blackout, the last one; 3 is ignored and CurrentDance stays at -1, its value
    // while no dance runs.
    background->PlayFreeGameWinningAni(3);
    EXPECT_EQ(background->CurrentDance(), -1);
    background->PlayFreeGameWinningAni(2);
    std::vector<std::string> floors;
    std::string last;
    float end = -1;
    int32_t dances = 0;
    bool dancing = false;
    for (float t = 0; t < 25; t += kFrame) {
        engine::Engine::Tick();
        // Records a floor only when the name changes: a 2.5 s floor spans about 50 ticks but adds
        // one entry. Because `last` starts empty, an empty name before the first floor adds
        // nothing.
        if (background->BlackoutFloorClip() != last) floors.push_back(last = background->BlackoutFloorClip());
        if (end < 0 && background->CurrentDance() < 0) end = engine::Time::time();
        const bool now = background->m_FreeGameFennickAnim->IsPlaying("FreeGameFennick_Ani01");
        // Adds one on the tick where the clip goes from stopped to playing, so a repeat counts
        // only if a tick in between saw it stopped.
        dances += now && !dancing;
        dancing = now;
    }
    ASSERT_GE(floors.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(floors.begin(), floors.begin() + 6),
              (std::vector<std::string>{"FreeDiscoFloorAni_001", "FreeDiscoFloorAni_002", "FreeDiscoFloorAni_003",
                                        "FreeDiscoFloorAni_004", "FreeDiscoFloorAni_001", "FreeDiscoFloorAni_002"}));
    // 20 / 2.5 = 8. The loop runs about five seconds past the dance, so the count also shows that
    // the floor name does not change after the end.
    EXPECT_EQ(floors.size(), 8u) << "twenty seconds of 2.5 s floors";
    // `end` is a reading of the engine clock, not a duration, so the dance must be requested
    // before the test runs any tick; frames run ahead of the request would shift it.
    EXPECT_NEAR(end, kFrame + BackgroundController::kDanceLength[2], 2 * kFrame);
    EXPECT_EQ(dances, 5) << "the dancer's four-second clip again and again while the dance lasts";
}

// The director leaves the dancer to the cards that present the wins: the patterns a ball won, big
// or small, neither pose her nor start a dance from here, on either stage.
TEST_F(Dancer, TheWonPatternsOfABallLeaveTheDancerToTheCards) {
    // This object is not under root, so TearDown does not remove it and the test destroys it at
    // its end. The checks are EXPECTs, which let a failing run still get there.
    engine::GameObject* controller = engine::GameObject::Create("PBController");
    auto* director = controller->AddComponent<DancerDirector>();
    director->background = background;
    // The expected text is that of a stage where nothing is going on, so a pose or dance that
    // showed in Describe would fail its row.
    const struct {
        std::vector<EnumPatternID> won;
        Stage stage;
        std::string shown;
    } cases[] = {
        {{EnumPatternID::BottomOneLine, EnumPatternID::Checker},
         Stage::BigWinGameScenceChangeToBaseGame,
         "on the base stage"},
        {{EnumPatternID::Flihgt1}, Stage::BigWinGameScenceChangeToBaseGame, "on the base stage"},
        {{EnumPatternID::LuckyHat, EnumPatternID::TopTwoLine},
         Stage::BigWinGameScenceChangeToBaseGame,
         "on the base stage"},
        {{EnumPatternID::Tower}, Stage::BaseGameScneceChangeToBigWin, "on the disco stage"},
        {{EnumPatternID::BigI}, Stage::BaseGameScneceChangeToBigWin, "on the disco stage"},
        {{EnumPatternID::SuperSquare}, Stage::BaseGameScneceChangeToBigWin, "on the disco stage"},
        {{EnumPatternID::DoubleH, EnumPatternID::Blackout}, Stage::BaseGameScneceChangeToBigWin, "on the disco stage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        background->SetBackground(c.stage);
        std::vector<int32_t> ids;
        for (EnumPatternID id : c.won) ids.push_back(static_cast<int32_t>(id));
        director->ReactToWins(ids);
        engine::Engine::Tick();
        EXPECT_EQ(background->Describe(), c.shown);
    }
    for (auto dance : {BackgroundController::WinningDance::BigI, BackgroundController::WinningDance::SuperSquare,
                       BackgroundController::WinningDance::Blackout})
        EXPECT_EQ(background->DancesStarted(dance), 0);
    engine::Object::DestroyImmediate(controller);
}

// The music keeps playing when asked for again, ducks to 0.1 while a pattern jingle plays whatever
// the volume asked, and is back at full volume in the first frame after the jingle ends; a fade-in
// of the track that holds the channel restarts it in place.
// The doll's clips chain through their event keys: a start clip ends on its loop's trigger, an end
// clip on "Idle", and an idle repeats, now and then with its eyes closed.
TEST_F(Dancer, TheDollEatsAtAPoseHoldsThroughALongDanceAndIdlesAfterItLetsGo) {
    // The event keys carry the name of the clip to go to next. EatLoop and HoldLoop have none, so
    // they last until another call, while the start and end clips hand over at 0.45 s, inside the
    // ten ticks of Run(0.5f).
    constexpr const char* kDoll = R"({"name": "doll", "animations": [
        {"name": "Idle", "duration": 2, "events": [{"time": 1.9, "name": "Idle"}]},
        {"name": "Idle_CloseEyes", "duration": 2, "events": [{"time": 1.9, "name": "Idle"}]},
        {"name": "EatStart", "duration": 0.5, "events": [{"time": 0.45, "name": "EatLoop"}]},
        {"name": "EatLoop", "duration": 1},
        {"name": "HoldStart", "duration": 0.5, "events": [{"time": 0.45, "name": "HoldLoop"}]},
        {"name": "HoldLoop", "duration": 1},
        {"name": "HoldEnd", "duration": 0.5, "events": [{"time": 0.45, "name": "Idle"}]}]})";
    engine::GameObject* figure = Child("Doll");
    auto* bones = figure->AddComponent<engine::SkeletonAnimation>();
    bones->skeletonDataAsset = engine::skeleton::SkeletonData::FromJson(kDoll, "doll.json");
    bones->SetAnimationName("Idle");
    bones->loop = true;
    bones->Initialize(false);
    auto* doll = figure->AddComponent<Korvane::Bingo::Fennick::FennickDollController>();
    engine::Engine::Tick();
    EXPECT_EQ(doll->m_CurrentPlayingAnimation, "Idle");

    engine::GameObject* controller = engine::GameObject::Create("PBController");
    auto* director = controller->AddComponent<DancerDirector>();
    director->background = background;
    director->doll = doll;
    director->ReactToWins({static_cast<int32_t>(EnumPatternID::Flihgt1)});
    EXPECT_EQ(doll->m_CurrentPlayingAnimation, "EatStart");
    EXPECT_FALSE(doll->isFreeToAnimation);
    Run(0.5f);
    EXPECT_EQ(doll->m_CurrentPlayingAnimation, "EatLoop");
    Run(3);
    EXPECT_EQ(doll->m_CurrentPlayingAnimation, "EatLoop") << "the candy is eaten until the round lets go";

    // A SuperSquare win replaces eating with holding at once and sets the matching ground speed;
    // the reverse is refused, as the following Flihgt1 shows.
    director->ReactToWins({static_cast<int32_t>(EnumPatternID::SuperSquare)});
    EXPECT_EQ(doll->m_CurrentPlayingAnimation, "HoldStart");
    EXPECT_FLOAT_EQ(doll->m_CurrentBackGroundSpeed, doll->m_SuperSquareGroundSpeed);
    director->ReactToWins({static_cast<int32_t>(EnumPatternID::Flihgt1)});
    EXPECT_EQ(doll->m_CurrentPlayingAnimation, "HoldStart") << "a pose does not take the held candy";
    Run(0.5f);
    EXPECT_EQ(doll->m_CurrentPlayingAnimation, "HoldLoop");

    // Letting go has to be asked for, since HoldLoop does not end by itself; false leads through
    // HoldEnd, whose key names Idle.
    doll->PlayCandyHold(false);
    EXPECT_EQ(doll->m_CurrentPlayingAnimation, "HoldEnd");
    Run(0.5f);
    // Only the prefix is compared, because the idle reached may be Idle or Idle_CloseEyes.
    EXPECT_TRUE(doll->m_CurrentPlayingAnimation.starts_with("Idle")) << doll->m_CurrentPlayingAnimation;
    engine::Object::DestroyImmediate(controller);
}

TEST_F(Dancer, TheMusicDucksUnderAJingleAndATrackAskedAgainGoesOn) {
    using Music = BingoAudioManager::BGMListEnum;
    sounds->PatternClipClipArray = {Clip("Sound_WinPattern01", 2)};
    sounds->PlayBGM(Music::Sound_TransBG, true);
    Run(1);
    sounds->PlayBGM(Music::Sound_TransBG, true);
    EXPECT_NEAR(MusicSource("Sound_TransBG")->time(), 1.0f, 2 * kFrame) << "not restarted";

    sounds->PlayPattern(BingoAudioManager::PatternAudio::Sound_WinPattern01);
    Run(kFrame);
    // Full volume is asked for while the jingle plays, and the tick after it must still find the
    // ducked level; the full level is expected only once the jingle is over.
    sounds->SetBGMVolume(1);
    Run(kFrame);
    EXPECT_FLOAT_EQ(sounds->BGMVolume(), BingoAudioManager::kDuckedVolume);
    EXPECT_GT(Until([&] { return !sounds->PatternIsPlaying(); }), 0);
    Run(kFrame);
    EXPECT_FLOAT_EQ(sounds->BGMVolume(), 1.0f);

    sounds->StopBGM();
    EXPECT_EQ(MusicClip(), "");
    sounds->PlayBGMByFadeIn(Music::Sound_TransBG, true);
    EXPECT_EQ(MusicClip(), "Sound_TransBG") << "the held track restarts without a fade";
    sounds->PlayBGMByFadeIn(Music::Sound_Scoring, true);
    // Two seconds outlast the one-second fade measured in the first test, so a switch of track
    // would have shown by now.
    Run(2);
    EXPECT_EQ(MusicClip(), "Sound_TransBG") << "a track without a clip changes nothing";

    // A pause holds the music and the jingle where they are; the resume goes on from there.
    sounds->PlayPattern(BingoAudioManager::PatternAudio::Sound_WinPattern01);
    // The position is noted before the pause, and no tick runs between the resume and the last
    // check. Music that ran on through the pause would be a second ahead, far beyond the one-frame
    // tolerance.
    const float at = MusicSource("Sound_TransBG")->time();
    sounds->PauseResumeAllAudio(true);
    EXPECT_FALSE(sounds->m_BGMIsPlaying());
    EXPECT_FALSE(sounds->PatternIsPlaying());
    Run(1);
    sounds->PauseResumeAllAudio(false);
    EXPECT_TRUE(sounds->PatternIsPlaying());
    EXPECT_NEAR(MusicSource("Sound_TransBG")->time(), at, kFrame);
}
