/*
 * Checks how a streamed video ends: by finishing, failing, being stopped from outside or being
 * unloaded. Clips are registered with the platform layer, one lasting a second and one missing,
 * and a playback component on a separate panel plays them. The first three endings run the
 * callback, while StopAndUnload hides the skip panel without running it.
 */
#include "ui/effects/StreamVideoPlayer.h"

#include "engine/sdk/Platform.h"
#include "engine/tests/EngineTestSupport.h"

using namespace engine;

namespace {

class StreamVideoPlayerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdk::Platform::Reset();
        sdk::Platform::VideoClips().SetClip("intro.mp4", 1.0);
        sdk::Platform::VideoClips().SetMissing("broken.mp4");
        video = GameObject::Create("Video")->AddComponent<StreamVideoPlayer>();
        video->skipPanel = GameObject::Create("Skip");
        video->skipPanel->SetActive(false);
        GameObject* panel = GameObject::Create("Streaming");
        panel->AddComponent<VideoPlayback>();
        video->StreamingPanel = panel;
    }
    void TearDown() override {
        sdk::Platform::Reset();
        EngineFixture::TearDown();
    }
    StreamVideoPlayer* video = nullptr;
    int ended = 0;
};

TEST_F(StreamVideoPlayerTest, AFinishedVideoCallsBackAndHangsTheSkipPanel) {
    video->Play("intro.mp4", false, [this] { ++ended; });
    // Adding 100 instead of 1 makes a wrongly accepted second Play visible in the total.
    video->Play("intro.mp4", false, [this] { ended += 100; });  // ignored while playing
    EXPECT_TRUE(video->skipPanel->activeSelf());
    Engine::RunFor(2);
    EXPECT_EQ(ended, 1);
    // The callback has already run, yet the skip panel is still up; it disappears only in the
    // course of the next two seconds.
    EXPECT_TRUE(video->skipPanel->activeSelf());
    Engine::RunFor(2);
    EXPECT_FALSE(video->skipPanel->activeSelf());
}

TEST_F(StreamVideoPlayerTest, AFailingOrStoppedPlayerEndsLikeAFinishedOne) {
    video->Play("broken.mp4", false, [this] { ++ended; });
    Engine::RunFor(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(video->playing());
    Engine::RunFor(3);
    EXPECT_FALSE(video->skipPanel->activeSelf());

    video->StopAndUnload();
    // After the unload the player gets a new panel with its own playback before it plays again.
    GameObject* panel = GameObject::Create("Streaming2");
    panel->AddComponent<VideoPlayback>();
    video->StreamingPanel = panel;
    // No callback is passed, so the earlier one stays in force and brings the count to 2.
    video->Play("intro.mp4", true);
    Engine::RunFor(0.5);
    panel->GetComponent<VideoPlayback>()->Stop();
    Engine::RunFor(0.5);
    EXPECT_EQ(ended, 2);  // the callback kept from the first play
}

TEST_F(StreamVideoPlayerTest, StopAndUnloadEndsWithoutTheCallback) {
    video->Play("intro.mp4", false, [this] { ++ended; });
    Engine::RunFor(0.5);
    video->StopAndUnload();
    Engine::RunFor(0.25);
    // Unlike after a normal end, the panel is already gone after a quarter of a second.
    EXPECT_FALSE(video->skipPanel->activeSelf());
    EXPECT_EQ(ended, 0);
}

}  // namespace
