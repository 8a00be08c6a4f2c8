/*
 * Drives the sound service through a mixer controller placed in a scene, and checks mixer levels,
 * pool sizes and the state of the audio sources. A test gets its service from the controller that
 * MakeMixer activates. The player's switches are read from a preferences store opened in SetUp; a
 * change made after activation is applied by a broadcast. Engine time moves only through RunFor,
 * so clip lengths decide when sources end and go back to the idle list. The last test runs the
 * sound commands over the same service.
 */
#include "app/PlayerPrefsSetting.h"
#include "core/IListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/services/sound/PlaySoundCmd.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/services/sound/SwitchMainBGMCmd.h"
#include "slot/framework/services/sound/SwitchScrollingBGMCmd.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/tests/SoundTestSupport.h"

namespace {

using Korvane::MixerController;
using Korvane::SoundService;
using Channel = Sound::Channel;

using slottest::Clip;
using slottest::GameMixer;

class SoundServiceTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        // A fresh folder keeps switches stored by one test out of the next. If opening fails, the
        // test body is skipped but TearDown still runs, with host still null.
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("slotsound") / "prefs.sqlite"));
    }
    void TearDown() override {
        // The mixer goes first, while the fixture and the preferences are still there; the
        // preferences close last.
        if (host) engine::Object::DestroyImmediate(host);
        SlotSceneFixture::TearDown();
        engine::PlayerPrefs::Close();
    }

    // A game scene's mixer holding "win" (1 s), "coin" (0.5 s), "bgm" and "scroll" (4 s each).
    MixerController* MakeMixer() {
        host = engine::GameObject::Create("Mixer");
        // The controller stays off until its mixer and settings are filled in. Callers read
        // soundService straight after this method returns, so activation must have set it up by
        // then.
        host->SetActive(false);
        auto* controller = host->AddComponent<MixerController>();
        controller->mixer = GameMixer();
        auto setting = std::make_shared<Korvane::SoundSetting>();
        // The null entry makes the controller log a warning on activation and leaves four usable
        // clips out of five entries.
        setting->audioClips = {Clip("win", 1), nullptr, Clip("coin", 0.5f), Clip("bgm", 4), Clip("scroll", 4)};
        controller->soundSetting = {setting};
        host->SetActive(true);
        return controller;
    }
    float Level(MixerController* controller, Channel channel) {
        // A value no test expects: if the channel is not exposed under its name, it stays and the
        // comparison fails.
        float value = 1234;
        controller->mixer->GetFloat(Sound::NameOf(channel), value);
        return value;
    }
    static std::string Group(const std::shared_ptr<SoundBehavior>& handle) {
        auto& group = handle->audioSource()->outputAudioMixerGroup;
        // A source without a group gives an empty name instead of a null access.
        return group ? group->name() : "";
    }

    engine::GameObject* host = nullptr;
};

TEST_F(SoundServiceTest, ChannelLevelsFollowThePlayersSwitches) {
    struct Case {
        bool music, effects;
        float bgm, fx;          // levels after Init
        float bgmAfterRestore;  // after a duck to -5 and a restore to 0
        // Master takes the new level only when both switches are on; in the other three rows it
        // stays at 0.
        float master;           // after SetChannelValue(Master, -10)
    } cases[] = {
        {true, true, 0, 0, 0, -10},
        {false, true, -80, 0, -80, 0},
        {true, false, 0, -80, 0, 0},
        {false, false, -80, -80, -80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << " effects " << c.effects);
        // The switches are set before the mixer is made, because the levels after activation are
        // taken from them.
        PlayerPrefsSetting::SetBGM(c.music);
        PlayerPrefsSetting::SetSound(c.effects);
        MixerController* controller = MakeMixer();
        auto service = controller->soundService;
        ASSERT_TRUE(service);
        EXPECT_EQ(Level(controller, Channel::BGM), c.bgm);
        EXPECT_EQ(Level(controller, Channel::Effets), c.fx);
        EXPECT_EQ(Level(controller, Channel::SuperSound), c.fx);
        // With music on, the level goes to -5 and back to 0. With music off, both calls are
        // ignored and it stays at -80, so a restore after a duck cannot bring muted music back.
        service->SetChannelValue(Channel::BGM, -5);
        service->SetChannelValue(Channel::BGM, 0);
        EXPECT_EQ(Level(controller, Channel::BGM), c.bgmAfterRestore);
        service->SetChannelValue(Channel::Master, -10);
        EXPECT_EQ(Level(controller, Channel::Master), c.master);
        service->SetChannelValue(Channel::Sound, -20);
        EXPECT_EQ(Level(controller, Channel::Sound), -20) << "the Sound channel is always set";
        service->SetglobalVolume(-30);
        EXPECT_EQ(Level(controller, Channel::Master), -30) << "the global volume ignores the switches";
        engine::Object::DestroyImmediate(host);
        // Cleared so that TearDown does not destroy the same object twice.
        host = nullptr;
    }

    // The lobby's settings panel flips a switch while the game runs.
    PlayerPrefsSetting::SetBGM(true);
    PlayerPrefsSetting::SetSound(true);
    MixerController* controller = MakeMixer();
    PlayerPrefsSetting::SetSound(false);
    // Storing the preference alone does not move the mixer; the broadcast makes the service read
    // it again. Effects drop from 0 to -80, while music keeps its 0.
    EXPECT_TRUE(Shared<IListener>()->Broadcast(SoundService::UPDATE_SOUND_SETTING));
    EXPECT_EQ(Level(controller, Channel::Effets), -80);
    EXPECT_EQ(Level(controller, Channel::BGM), 0);
}

TEST_F(SoundServiceTest, AMissingClipGivesTheSilentHandleAndOneWarning) {
    MixerController* controller = MakeMixer();
    auto service = controller->soundService;
    EXPECT_TRUE(
        log.Contains("[MixerController] SoundSetting have null reference, please refresh.", engine::LogLevel::Warning));
    EXPECT_EQ(controller->audioClipDic.size(), 4u);
    // Drops the warning from activation, so the counts below cover only the calls made here.
    log.Clear();

    auto silent = service->PlayFX("nope");
    EXPECT_EQ(silent, service->nullSoundBehavior);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("[SoundService] Clip not found : nope", engine::LogLevel::Warning));
    // The other play calls return the very same handle, so callers can use the result without a
    // null check.
    EXPECT_EQ(service->PlaySuperFX("nope"), silent);
    EXPECT_EQ(service->PlayBGM("nope"), silent);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u) << "one warning per call";
    log.Clear();
    EXPECT_EQ(service->PlayFX(""), silent);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << "an empty name is silent without a word";

    bool completed = false, faded = false;
    // The setters can be chained on the silent handle too. Its completion callback does not fire,
    // as nothing plays that could end, whereas the fade callback runs within the Fade call itself.
    silent->SetVolume(0.5f).SetLoop(2).OnComplete([&](SoundBehavior&) { completed = true; });
    silent->Fade(0, 1, 1, [&](SoundBehavior&) { faded = true; });
    EXPECT_TRUE(faded) << "a fade on a handle that does not play ends at once";
    engine::Engine::RunFor(2);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(silent->audioSource()->isPlaying());
    EXPECT_TRUE(controller->fxPool.empty());
    EXPECT_FALSE(service->IsPlayBGM());
}

TEST_F(SoundServiceTest, EffectSourcesArePooledStoppedByChannelAndRecycled) {
    MixerController* controller = MakeMixer();
    auto service = controller->soundService;
    // The controller has sources of its own from the start, so the last check looks at growth and
    // not at a fixed total.
    const size_t sourcesAtStart = host->GetComponents<engine::AudioSource>().size();

    auto first = service->PlayFX("win");
    auto second = service->PlayFX("win");
    // The channel picks the mixer group, not the pool: this play is routed to BGM but still counts
    // as an effect, which makes three in fxPool. Super effects have a pool of their own.
    auto asMusic = service->PlayFX("win", Channel::BGM);
    auto super = service->PlaySuperFX("win");
    EXPECT_NE(first, second) << "two overlapping plays of one clip use two sources";
    EXPECT_EQ(Group(first), "Effets");
    EXPECT_EQ(Group(asMusic), "BGM");
    EXPECT_EQ(Group(super), "SuperSound");
    EXPECT_EQ(controller->fxPool.size(), 3u);
    EXPECT_EQ(controller->superSoundPool.size(), 1u);
    EXPECT_TRUE(service->IsPlayFX("win"));

    service->StopFX("win", Channel::Effets);
    EXPECT_FALSE(first->audioSource()->isPlaying());
    EXPECT_FALSE(second->audioSource()->isPlaying());
    EXPECT_TRUE(asMusic->audioSource()->isPlaying()) << "only the named channel stops";
    EXPECT_TRUE(super->audioSource()->isPlaying());
    // The two stopped plays are back; the other two sources are still in use.
    EXPECT_EQ(controller->idleSoundBehaviors.size(), 2u);

    // Stops ordinary effects on whatever channel they play, so the one routed to BGM ends as well.
    service->StopAllFX();
    EXPECT_FALSE(asMusic->audioSource()->isPlaying());
    EXPECT_EQ(Group(asMusic), "Effets") << "a returned source is routed back to the effects group";
    EXPECT_TRUE(super->audioSource()->isPlaying()) << "super effects are not ordinary effects";
    service->StopAllSuperFX();
    EXPECT_TRUE(controller->superSoundPool.empty());
    EXPECT_EQ(controller->idleSoundBehaviors.size(), 4u);

    // A natural end returns the source as well; after warm-up nothing new is made.
    auto coin = service->PlayFX("coin");
    // The play took one of the four idle sources instead of making a new one.
    EXPECT_EQ(controller->idleSoundBehaviors.size(), 3u);
    // Well past the half-second clip, so its end has been noticed and the source returned.
    engine::Engine::RunFor(1.5);
    EXPECT_FALSE(coin->audioSource()->isPlaying());
    EXPECT_EQ(controller->idleSoundBehaviors.size(), 4u);
    EXPECT_TRUE(controller->fxPool.empty());
    EXPECT_FALSE(service->IsPlayFX("coin"));
    // Four overlapping plays use up exactly the four idle sources, so the host still has only the
    // four added by the first plays.
    for (int i = 0; i < 4; ++i) service->PlayFX("coin");
    EXPECT_EQ(host->GetComponents<engine::AudioSource>().size(), sourcesAtStart + 4);
}

TEST_F(SoundServiceTest, MusicRestartsAtTheVolumeItsCallAsksAndTheScrollingMusicOnlyChangesVolume) {
    MixerController* controller = MakeMixer();
    auto service = controller->soundService;
    EXPECT_EQ(Group(controller->BGM_SoundBehavior()), "BGM");
    // The scrolling music is routed to the effects group, so its level follows the effects switch
    // and not the music switch.
    EXPECT_EQ(Group(controller->ScrollingBGM_SoundBehavior()), "Effets");

    auto bgm = service->InitBGM("bgm");
    EXPECT_EQ(bgm, service->GetBGMSoundBehavior());
    EXPECT_EQ(service->GetCurrentBGMName(), "bgm");
    service->MuteBGM("bgm");
    EXPECT_EQ(bgm->audioSource()->volume(), 0);
    service->PlayBGM("bgm");
    EXPECT_EQ(bgm->audioSource()->volume(), 0) << "PlayBGM keeps the muted volume";
    // Nine seconds is more than two rounds of the four-second clip, so music that is still playing
    // must have looped.
    engine::Engine::RunFor(9);
    EXPECT_TRUE(service->IsPlayBGM()) << "the music loops";
    // Unlike PlayBGM, InitBGM sets the volume back to 1, which undoes the mute.
    service->InitBGM("bgm");
    EXPECT_EQ(bgm->audioSource()->volume(), 1);
    service->StopBGM();
    EXPECT_FALSE(service->IsPlayBGM());
    EXPECT_EQ(service->GetCurrentBGMName(), "");

    auto scrolling = service->InitScrollingBGM("scroll");
    // Scrolling music starts silent but running; later calls only turn it up or down.
    EXPECT_EQ(scrolling->audioSource()->volume(), 0);
    EXPECT_TRUE(scrolling->audioSource()->isPlaying());
    engine::Engine::RunFor(1);
    // No engine time passes between the two readings, so the positions can be compared for exact
    // equality.
    const float position = scrolling->audioSource()->time();
    service->PlayScrollingBGM("scroll");
    EXPECT_EQ(scrolling->audioSource()->volume(), 1);
    EXPECT_EQ(scrolling->audioSource()->time(), position) << "not restarted";
    service->MuteScrollingBGM("scroll");
    EXPECT_EQ(scrolling->audioSource()->volume(), 0);
    EXPECT_EQ(service->GetCurrentSFXName(), "scroll");
}

TEST_F(SoundServiceTest, SoundCommandsStartTheirSoundsAndCompleteAtOnce) {
    MixerController* controller = MakeMixer();
    auto service = controller->soundService;

    Korvane::Slot::PlaySoundCmd play;
    // The empty name in the middle must not keep the clip after it from starting.
    play.fxNameList = {"win", "", "coin"};
    play.bgmName = "bgm";
    play.Setup();
    // Setup fetches the shared service, so it has to come before Execute.
    ASSERT_EQ(play.soundService, service);
    play.DoReset();
    play.Execute(nullptr);
    // Checked with no frame run in between: the command does not wait for its sounds to end.
    EXPECT_TRUE(play.isJobComplete());
    EXPECT_TRUE(service->IsPlayFX("win"));
    EXPECT_TRUE(service->IsPlayFX("coin"));
    EXPECT_EQ(service->GetCurrentBGMName(), "bgm");

    Korvane::Slot::SwitchMainBGMCmd main;
    main.mainBGM = "scroll";
    main.Setup();
    // Muted first, so the volume of 1 below shows that the command raises it as well as changing
    // the track.
    service->MuteBGM("bgm");
    main.DoReset();
    main.Execute(nullptr);
    EXPECT_TRUE(main.isJobComplete());
    EXPECT_EQ(service->GetCurrentBGMName(), "scroll");
    EXPECT_EQ(service->GetBGMSoundBehavior()->audioSource()->volume(), 1);

    Korvane::Slot::SwitchScrollingBGMCmd scroll;
    scroll.scrollingBGM = "win";
    scroll.Setup();
    scroll.DoReset();
    scroll.Execute(nullptr);
    EXPECT_TRUE(scroll.isJobComplete());
    EXPECT_EQ(service->GetCurrentSFXName(), "win");
    // The command starts the scrolling track silent, as InitScrollingBGM does.
    EXPECT_EQ(service->GetScrollingSoundBehavior()->audioSource()->volume(), 0);
}

}  // namespace
