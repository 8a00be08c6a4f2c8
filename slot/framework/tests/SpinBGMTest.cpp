#include "app/PlayerPrefsSetting.h"
#include "core/IListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/tests/SoundTestSupport.h"
#include "slot/framework/win/SpinBGMEvent.h"
#include "slot/framework/win/SpinBGMView.h"

namespace {

using Korvane::MixerController;
using Korvane::Slot::ReelEvent;
using Korvane::Slot::SpinBGMEvent;
using Korvane::Slot::SpinBGMView;

// A scene mixer with the spin track "spin" and another track "feature" (20 s each), and the spin
// music view: fade-in 0.5 s, fade-out 2 s after the reels stop, over 1 s.
class SpinBGMTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("spinbgm") / "prefs.sqlite"));
        PlayerPrefsSetting::SetBGM(true);
        PlayerPrefsSetting::SetSound(true);
        mixerHost = engine::GameObject::Create("Mixer");
        mixerHost->SetActive(false);
        mixer = mixerHost->AddComponent<MixerController>();
        mixer->mixer = slottest::GameMixer();
        auto setting = std::make_shared<Korvane::SoundSetting>();
        setting->audioClips = {slottest::Clip("spin", 20), slottest::Clip("feature", 20)};
        mixer->soundSetting = {setting};
        mixerHost->SetActive(true);
        service = mixer->soundService;
        ASSERT_TRUE(service);

        viewHost = engine::GameObject::Create("SpinBGM");
        viewHost->SetActive(false);
        view = viewHost->AddComponent<SpinBGMView>();
        view->bGMSoundName = "spin";
        view->fadeinDuration = 0.5f;
        view->fadeOutDelay = 2;
        view->fadeOutDuration = 1;
        viewHost->SetActive(true);
        bus = Shared<IListener>();
    }
    void TearDown() override {
        if (viewHost) engine::Object::DestroyImmediate(viewHost);
        if (mixerHost) engine::Object::DestroyImmediate(mixerHost);
        SlotSceneFixture::TearDown();
        engine::PlayerPrefs::Close();
    }
    engine::AudioSource* Source() const { return service->GetBGMSoundBehavior()->audioSource(); }
    float Volume() const { return Source()->volume(); }
    void Spin() { bus->Broadcast(ReelEvent::REQUEST_SPIN); }
    void AllReelsStop() { bus->Broadcast(ReelEvent::ON_ALL_REEL_STOP); }
    float BgmLevel() const {
        float level = 1234;
        mixer->mixer->GetFloat("BGM", level);
        return level;
    }

    engine::GameObject* mixerHost = nullptr;
    engine::GameObject* viewHost = nullptr;
    MixerController* mixer = nullptr;
    std::shared_ptr<Korvane::SoundService> service;
    engine::Ref<SpinBGMView> view;
    std::shared_ptr<IListener> bus;
};

TEST_F(SpinBGMTest, TheTrackFadesInOnASpinPlaysOnThroughQuickSpinsAndFadesOutAfterTheReelsRest) {
    Spin();
    EXPECT_EQ(service->GetCurrentBGMName(), "spin");
    EXPECT_TRUE(service->IsPlayBGM());
    engine::Engine::RunFor(0.25f);
    EXPECT_GT(Volume(), 0.0f);
    EXPECT_LT(Volume(), 1.0f) << "fading in over half a second";
    engine::Engine::RunFor(0.5f);
    EXPECT_EQ(Volume(), 1.0f);

    // The next spin comes before the fade-out: the track plays on untouched.
    AllReelsStop();
    engine::Engine::RunFor(1.5f);
    const float position = Source()->time();
    Spin();
    EXPECT_EQ(Volume(), 1.0f);
    EXPECT_FALSE(service->GetBGMSoundBehavior()->isFading());
    engine::Engine::RunFor(3);
    EXPECT_EQ(Volume(), 1.0f) << "the pending fade-out went with the spin";
    EXPECT_GT(Source()->time(), position) << "no restart";

    // Resting reels: after the delay the volume falls to 0 over the fade, and the clip plays on.
    AllReelsStop();
    engine::Engine::RunFor(1.75f);
    EXPECT_EQ(Volume(), 1.0f);
    engine::Engine::RunFor(0.5f);
    EXPECT_GT(Volume(), 0.0f);
    EXPECT_LT(Volume(), 1.0f);
    engine::Engine::RunFor(1);
    EXPECT_EQ(Volume(), 0.0f);
    EXPECT_TRUE(service->IsPlayBGM()) << "silent, not stopped";

    // A spin after the fade-out fades the same clip in again from silence.
    Spin();
    EXPECT_EQ(Volume(), 0.0f);
    engine::Engine::RunFor(0.5f);
    EXPECT_EQ(Volume(), 1.0f);

    // A spin while the fade-out runs: the volume drops to 0 and fades in.
    AllReelsStop();
    engine::Engine::RunFor(2.5f);
    ASSERT_GT(Volume(), 0.0f);
    ASSERT_LT(Volume(), 1.0f);
    Spin();
    EXPECT_EQ(Volume(), 0.0f);
    engine::Engine::RunFor(0.5f);
    EXPECT_EQ(Volume(), 1.0f);
    engine::Engine::RunFor(2);
    EXPECT_EQ(Volume(), 1.0f) << "the fade-out that ran before the spin does not come back";
}

TEST_F(SpinBGMTest, TheGamesOwnRequestsStartArmAndStopTheTrack) {
    bus->Broadcast(SpinBGMEvent::REQUEST_PLAY_BGM);
    engine::Engine::RunFor(0.5f);
    EXPECT_EQ(Volume(), 1.0f);
    bus->Broadcast(SpinBGMEvent::REQUEST_STOP_BGM_TIMER);
    engine::Engine::RunFor(3.5f);
    EXPECT_EQ(Volume(), 0.0f);

    // Stopped at once: the channel is silent, and the next spin starts the track from its start.
    bus->Broadcast(SpinBGMEvent::REQUEST_PLAY_BGM);
    engine::Engine::RunFor(2);
    AllReelsStop();
    bus->Broadcast(SpinBGMEvent::REQUEST_STOP_BGM);
    EXPECT_FALSE(service->IsPlayBGM());
    engine::Engine::RunFor(3);
    EXPECT_FALSE(service->IsPlayBGM()) << "the armed fade-out went with the stop";
    Spin();
    EXPECT_TRUE(service->IsPlayBGM());
    EXPECT_EQ(Source()->time(), 0.0f);
    EXPECT_EQ(Volume(), 0.0f);
    engine::Engine::RunFor(0.5f);
    EXPECT_EQ(Volume(), 1.0f);
}

TEST_F(SpinBGMTest, ASpinReplacesOtherMusicAndTheChannelFollowsThePlayersMusicSwitch) {
    service->InitBGM("feature");
    ASSERT_EQ(service->GetCurrentBGMName(), "feature");
    ASSERT_EQ(Volume(), 1.0f);
    Spin();
    EXPECT_EQ(service->GetCurrentBGMName(), "spin");
    EXPECT_EQ(Volume(), 0.0f) << "the new track fades in";
    engine::Engine::RunFor(0.5f);

    // The player switches the music off in the lobby's settings while the reels spin, then on.
    PlayerPrefsSetting::SetBGM(false);
    bus->Broadcast(Korvane::SoundService::UPDATE_SOUND_SETTING);
    EXPECT_EQ(BgmLevel(), -80.0f);
    EXPECT_LT(Source()->effectiveVolume(), 0.001f);
    Spin();
    EXPECT_EQ(BgmLevel(), -80.0f) << "a spin does not override the switch";
    PlayerPrefsSetting::SetBGM(true);
    bus->Broadcast(Korvane::SoundService::UPDATE_SOUND_SETTING);
    EXPECT_EQ(BgmLevel(), 0.0f);
    EXPECT_EQ(Source()->effectiveVolume(), 1.0f);
}

TEST_F(SpinBGMTest, ADisabledViewHearsNothing) {
    viewHost->SetActive(false);
    EXPECT_FALSE(bus->Broadcast(ReelEvent::REQUEST_SPIN));
    EXPECT_FALSE(service->IsPlayBGM());
    viewHost->SetActive(true);
    Spin();
    AllReelsStop();
    viewHost->SetActive(false);  // the armed fade-out goes with the view's routines
    engine::Engine::RunFor(4);
    EXPECT_EQ(Volume(), 1.0f);
}

}  // namespace
