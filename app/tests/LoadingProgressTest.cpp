/*
 * Checks that the bar poses its clip at the given percentage each frame, and that naming a target
 * scene makes it work out the percentage itself. The clip is linear from 0 to 1 over one second,
 * so the x scale read by Width equals the progress shown.
 */
#include "app/LoadingProgress.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/tests/UiTestSupport.h"

namespace {

// A bar whose clip scales it from nothing at time 0 to full width at time 1.
class LoadingProgressTest : public enginetest::UiFixture {
protected:
    // Runs for both tests, so the bar is destroyed only if one was made. The builder is removed so
    // that the scene does not count as loadable in a later test.
    void TearDown() override {
        if (bar) engine::Object::DestroyImmediate(bar);
        engine::SceneManager::UnregisterBuilder("LoadingProgressScene");
        enginetest::UiFixture::TearDown();
    }
    LoadingProgress* MakeBar() {
        bar = engine::GameObject::Create("Bar");
        auto* progress = bar->AddComponent<LoadingProgress>();
        progress->clip = std::make_shared<engine::AnimationClip>("Grow", 1.0f);
        progress->clip->SetCurve("", "engine.Transform", "m_LocalScale.x", engine::AnimationCurve::Linear(0, 0, 1, 1));
        return progress;
    }
    float Width() const { return bar->transform()->localScale().x; }
    engine::GameObject* bar = nullptr;
};

TEST_F(LoadingProgressTest, TheClipFollowsTheGivenProgressEachFrame) {
    LoadingProgress* progress = MakeBar();
    progress->percentage = 0.25f;
    engine::Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(Width(), 0.25f);
    progress->percentage = 0.75f;
    engine::Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(Width(), 0.75f);
}

TEST_F(LoadingProgressTest, ATargetSceneIsFullyLoadedOnceTheSceneManagerCanLoadIt) {
    LoadingProgress* progress = MakeBar();
    progress->targetScene = "LoadingProgressScene";
    // Set by hand only to show that it is overwritten: with a target scene that has no builder
    // yet, the next frame puts it back to 0.
    progress->percentage = 0.5f;
    engine::Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(progress->percentage, 0);
    EXPECT_FLOAT_EQ(Width(), 0);

    // An empty builder is enough: the scene only has to be loadable, it is never loaded here. The
    // next frame then takes the percentage from 0 straight to 1.
    engine::SceneManager::RegisterBuilder("LoadingProgressScene", [](engine::Scene&) {});
    engine::Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(progress->percentage, 1);
    EXPECT_FLOAT_EQ(Width(), 1);
}

}  // namespace
