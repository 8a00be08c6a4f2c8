#include "bingo/common/client/PBController.h"
#include "bingo/common/tests/CommonTestSupport.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using Korvane::Bingo::Client::PBController;
using Korvane::Bingo::Halvane::BingoAudioManager;

namespace {

constexpr float kSoundFrame = 1.0f / 64;

std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    return AudioClip::Create(name, static_cast<int32_t>(seconds * 44100), 2, 44100);
}

class AudioManager : public commontest::CommonFixture {
protected:
    AudioManager() {
        frameSeconds = kSoundFrame;
        fixedStepSeconds = kSoundFrame;
    }
    void SetUp() override {
        CommonFixture::SetUp();
        PBController::SetMachineLock(false);
        GameObject* holder = GameObject::Create("BingoAudioManager");
        sounds = holder->AddComponent<BingoAudioManager>();
        sounds->BGMClipArray = {Clip("Sound_BaseLastPossible", 10), Clip("Sound_BaseScoring", 10)};
        sounds->AudioEffectClipArray = {Clip("Sound_BaseButtonClick", 5)};
        sounds->PatternClipClipArray = {Clip("Sound_WinPattern01", 1)};
        sounds->BonusAudioEffectClipArray = {Clip("Sound_BonusTransition", 5)};
        Engine::RunFrames(1);
    }
    void TearDown() override {
        PBController::SetMachineLock(false);
        CommonFixture::TearDown();
    }
    // The volume of the one battle channel that plays.
    float PlayingBattleVolume() const {
        float volume = -1;
        const Transform* root = sounds->transform();
        for (int32_t i = 0; i < root->childCount(); ++i)
            if (const auto* source = root->GetChild(i)->gameObject()->GetComponent<AudioSource>();
                source && source->isPlaying())
                volume = source->volume();
        return volume;
    }
    BingoAudioManager* sounds = nullptr;
};

}  // namespace

// The pools hold thirty sounds each; a thirty-first is dropped with an error and the others play
// on. A value outside a clip list plays nothing and says so.
TEST_F(AudioManager, AFullPoolDropsTheNextSoundAndABadValuePlaysNothing) {
    EXPECT_EQ(BingoAudioManager::Instance(), sounds);
    const int32_t click = static_cast<int32_t>(BingoAudioManager::AudioEffectEnum::Sound_BaseChangeCard);
    for (size_t i = 0; i < BingoAudioManager::kPool; ++i) sounds->PlayAudioEffect(click);
    EXPECT_TRUE(traceErrors.empty());
    sounds->PlayAudioEffect(click);
    ASSERT_EQ(traceErrors.size(), 1u);
    EXPECT_EQ(sounds->PlayingEffects().size(), BingoAudioManager::kPool);
    sounds->PlayBonusAudioEffect(0);
    EXPECT_EQ(sounds->PlayingEffects().size(), BingoAudioManager::kPool + 1);
    for (int32_t bad : {-1, 1, 40}) {
        sounds->PlayBonusAudioEffect(bad);
        sounds->PlayPattern(bad);
    }
    sounds->PlayBGM(8, true);
    EXPECT_EQ(traceErrors.size(), 1u + 7u);
    for (const std::string& e : traceErrors) EXPECT_EQ(e, "AudioManagerError Please Check It");
    sounds->StopAllAudioEffect();
    sounds->StopAllBonusAudioEffect();
    EXPECT_TRUE(sounds->PlayingEffects().empty());
}

// The track that plays goes on when asked again; a jingle ducks the music to 0.1 until the frame
// after it ends; a resume without a pause does nothing.
TEST_F(AudioManager, TheMusicGoesOnWhenAskedAgainAndStepsBackForAJingle) {
    sounds->PlayBGM(0, true);
    Engine::RunFor(1);
    sounds->PlayBGM(0, false);
    EXPECT_TRUE(sounds->BGMIsPlaying());
    Engine::RunFor(9.5);
    EXPECT_TRUE(sounds->BGMIsPlaying()) << "not restarted, still looping";
    sounds->ResumePauseBGM(false);
    EXPECT_TRUE(sounds->BGMIsPlaying());

    sounds->PlayPattern(0);
    Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(sounds->BGMVolume(), BingoAudioManager::kDuckedVolume);
    Engine::RunFor(1.0);
    Engine::RunFrames(1);
    EXPECT_FALSE(sounds->PatternIsPlaying());
    EXPECT_FLOAT_EQ(sounds->BGMVolume(), 1.0f);

    sounds->PlayBGM(1, true);
    EXPECT_EQ(sounds->BGMClip()->name(), "Sound_BaseScoring");
    sounds->StopBGM();
    EXPECT_FALSE(sounds->BGMIsPlaying());
}

// A fade-in starts the new track on the second channel: it rises by the frame's time, while the
// old one stays a frame's step below its ducking level (so under a jingle), and at full volume
// the channels trade places, the old track stopped. Stopping stops both channels.
TEST_F(AudioManager, AFadeInRaisesTheNewTrackOverASecondAndThenTakesItsPlace) {
    sounds->PlayBGM(0, true);
    Engine::RunFrames(1);
    sounds->PlayBGMByFadeIn(1, true);
    EXPECT_TRUE(sounds->IsFadeInBGM());
    EXPECT_EQ(sounds->BGMClip()->name(), "Sound_BaseLastPossible");
    Engine::RunFor(0.5);
    EXPECT_NEAR(sounds->NextBGMVolume(), 0.5f, 2 * kSoundFrame);
    EXPECT_FLOAT_EQ(sounds->BGMVolume(), 1.0f - kSoundFrame) << "the ducking sets it again each frame";
    Engine::RunFor(0.5 + 2 * kSoundFrame);
    EXPECT_FALSE(sounds->IsFadeInBGM());
    EXPECT_EQ(sounds->BGMClip()->name(), "Sound_BaseScoring");
    EXPECT_TRUE(sounds->BGMIsPlaying());
    EXPECT_FLOAT_EQ(sounds->BGMVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sounds->NextBGMVolume(), 0.0f) << "the old channel rests silent";

    sounds->PlayPattern(0);
    sounds->PlayBGMByFadeIn(0, true);
    Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(sounds->BGMVolume(), BingoAudioManager::kDuckedVolume - kSoundFrame);
    sounds->StopBGM();
    EXPECT_FALSE(sounds->IsFadeInBGM());
    EXPECT_FALSE(sounds->BGMIsPlaying());
    EXPECT_FLOAT_EQ(sounds->NextBGMVolume(), 0.0f);
    Engine::RunFor(2);
    EXPECT_FALSE(sounds->BGMIsPlaying()) << "a stopped fade brings nothing back";
    EXPECT_TRUE(traceErrors.empty());
}

// A battle effect with a fade-in starts silent and reaches full volume in a second; it is kept
// while it plays and let go once it has ended.
TEST_F(AudioManager, ABattleEffectFadesInAndIsLetGoWhenItEnds) {
    sounds->PlayBonusAudioEffect(0, true);
    Engine::RunFrames(1);
    ASSERT_EQ(sounds->PlayingEffects().size(), 1u);
    EXPECT_EQ(sounds->FadingInBonusEffects(), 1u);
    float volume = PlayingBattleVolume();
    EXPECT_GT(volume, 0.0f);
    EXPECT_LT(volume, 0.1f);
    Engine::RunFor(1.5);
    volume = PlayingBattleVolume();
    EXPECT_FLOAT_EQ(volume, 1.0f);
    EXPECT_EQ(sounds->FadingInBonusEffects(), 1u);
    Engine::RunFor(4);
    EXPECT_TRUE(sounds->PlayingEffects().empty());
    EXPECT_EQ(sounds->FadingInBonusEffects(), 0u);
}

// A locked machine pauses the music, the jingle and every sound, and the unlock plays them on
// from where they stood.
TEST_F(AudioManager, ALockPausesEverySoundAndTheUnlockPlaysThemOn) {
    sounds->PlayBGM(0, true);
    sounds->PlayPattern(0);
    sounds->PlayAudioEffect(0);
    sounds->PlayBonusAudioEffect(0);
    Engine::RunFor(0.5);
    PBController::SetMachineLock(true);
    EXPECT_FALSE(sounds->BGMIsPlaying());
    EXPECT_FALSE(sounds->PatternIsPlaying());
    EXPECT_TRUE(sounds->PlayingEffects().empty());
    Engine::RunFor(10);
    PBController::SetMachineLock(false);
    EXPECT_TRUE(sounds->BGMIsPlaying());
    EXPECT_TRUE(sounds->PatternIsPlaying());
    EXPECT_EQ(sounds->PlayingEffects().size(), 2u);
    Engine::RunFor(0.5 + 2 * kSoundFrame);
    EXPECT_FALSE(sounds->PatternIsPlaying()) << "the jingle's second ends half a second on";
}

// A newer manager replaces the older one; without any, the scene's sounds are not played.
TEST_F(AudioManager, TheNewestManagerWinsAndNoneIsNoSound) {
    GameObject* second = GameObject::Create("BingoAudioManager");
    auto* newer = second->AddComponent<BingoAudioManager>();
    Engine::RunFrames(1);
    EXPECT_EQ(BingoAudioManager::Instance(), newer);
    Object::Destroy(second);
    Engine::RunFrames(1);
    EXPECT_EQ(BingoAudioManager::Instance(), nullptr);
}

// ManagerInit leaves one empty slot per name of each list: the mini-game sounds lie between the
// base and the blackout sounds, the jingles of patterns 0 to 20 before the mega-bingo one, and a
// clip put in the last named slot of each list plays.
TEST_F(AudioManager, ManagerInitGivesEachNamedSoundItsOwnEmptySlot) {
    using Effect = BingoAudioManager::AudioEffectEnum;
    using Pattern = BingoAudioManager::PatternAudio;
    sounds->ManagerInit();
    EXPECT_EQ(sounds->BGMClipArray.size(), 8u);
    EXPECT_EQ(sounds->AudioEffectClipArray.size(), 29u);
    EXPECT_EQ(sounds->PatternClipClipArray.size(), 23u);
    EXPECT_EQ(sounds->BonusAudioEffectClipArray.size(), 27u);
    for (const auto* list : {&sounds->BGMClipArray, &sounds->AudioEffectClipArray, &sounds->PatternClipClipArray,
                             &sounds->BonusAudioEffectClipArray})
        for (const auto& clip : *list) EXPECT_EQ(clip, nullptr);
    const std::pair<Effect, int32_t> effects[] = {{Effect::Sound_BaseBuyExtraBall, 10},
                                                  {Effect::Sound_MiniAngelArcheryNormal, 11},
                                                  {Effect::Sound_MiniReadyToZorbaneBGM, 24},
                                                  {Effect::Sound_MegaBingoBoard, 25}};
    for (const auto& [effect, slot] : effects) EXPECT_EQ(static_cast<int32_t>(effect), slot);
    EXPECT_EQ(static_cast<int32_t>(Pattern::Sound_WinPattern21) + 1, static_cast<int32_t>(Pattern::Sound_MegaBingo));
    const auto zorbane = Clip("Sound_MiniReadyToZorbaneBGM", 2);
    sounds->AudioEffectClipArray[static_cast<size_t>(Effect::Sound_MiniReadyToZorbaneBGM)] = zorbane;
    sounds->PlayAudioEffect(static_cast<int32_t>(Effect::Sound_MiniReadyToZorbaneBGM));
    EXPECT_EQ(sounds->PlayingEffects(), (std::vector<std::shared_ptr<AudioClip>>{zorbane}));
    sounds->PatternClipClipArray[static_cast<size_t>(Pattern::Sound_WinPattern21)] = Clip("Sound_WinPattern21", 1);
    sounds->PlayPattern(static_cast<int32_t>(Pattern::Sound_WinPattern21));
    EXPECT_TRUE(sounds->PatternIsPlaying());
    EXPECT_TRUE(traceErrors.empty());
}
