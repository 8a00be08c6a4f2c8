/*
 * Checks the small panel parts one at a time on objects built by hand: the top bar's place per
 * scene, the splash fade, the text that shrinks to fit and the count with its sounds. Each test
 * sets up the part, runs frames where it needs them and reads the result from the object the part
 * acts on.
 */
#include "bingo/common/panels/CountSounds.h"
#include "bingo/common/panels/SplashController.h"
#include "bingo/common/panels/TextMeshFitSize.h"
#include "bingo/common/panels/UITopController.h"
#include "bingo/common/tests/CommonTestSupport.h"

#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"

using namespace engine;
using namespace Korvane::Bingo::Common;

namespace {

class PanelsTest : public commontest::CommonFixture {};

TEST_F(PanelsTest, TopBarMovesAsideOnceForTheBonusScene) {
    GameObject* bar = GameObject::Create("UI_Top");
    bar->transform()->SetPosition(Vector3(10, 20, 0));
    auto* top = bar->AddComponent<Korvane::Bingo::Common::UITopController>();
    Engine::RunFrames(1);
    top->SetScene(1);
    // The repeated call must not shift the bar again: x stays at 10 + 1600 = 1610 and does not
    // reach 3210. Scene 2 keeps that place and scene 0 brings the bar back.
    top->SetScene(1);
    EXPECT_EQ(bar->transform()->position(), Vector3(1610, 20, 0));
    top->SetScene(2);
    EXPECT_EQ(bar->transform()->position(), Vector3(1610, 20, 0));
    top->SetScene(0);
    EXPECT_EQ(bar->transform()->position(), Vector3(10, 20, 0));
}

TEST_F(PanelsTest, SplashFadesInOverTwoSeconds) {
    GameObject* cover = GameObject::Create("Splash");
    auto material = std::make_shared<Material>();
    // The cover starts fully transparent, so an alpha of 1 at the end can only come from the fade.
    material->SetColor("_Color", Color(0, 0, 0, 0));
    cover->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    auto* splash = GameObject::Create("SplashController")->AddComponent<SplashController>();
    splash->Splash = cover;
    // Done also holds before a fade was ever started, so it means that none is running.
    EXPECT_TRUE(splash->IsDone());
    splash->FadeIn();
    Engine::RunFor(1.75);
    EXPECT_FALSE(splash->IsDone());
    Engine::RunFor(0.25);
    EXPECT_TRUE(splash->IsDone());
    EXPECT_EQ(cover->GetComponent<Renderer>()->material()->GetColor("_Color").a, 1.0f);
}

TEST_F(PanelsTest, LongTextsShrinkToTheWidthOfFourCharacters) {
    GameObject* object = GameObject::Create("Label");
    auto* label = object->AddComponent<TextMesh>();
    label->characterSize = 12;
    auto* fit = object->AddComponent<TextMeshFitSize>();
    fit->the_TextMesh = label;
    struct Case {
        const char* text;
        float size;
    };
    // Eight characters in the width of four halve the size, 12 * 4 / 8 = 6. The empty text comes
    // after the shrunken one on purpose: it gets 12 again, so the size is worked out from the
    // original and not from the last result.
    for (const Case& c : {Case{"1234", 12}, Case{"12345678", 6}, Case{"", 12}}) {
        label->text = c.text;
        Engine::RunFrames(1);
        EXPECT_FLOAT_EQ(label->characterSize, c.size) << c.text;
    }

    // The width per character comes from the text's renderer.
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->drawMode = SpriteDrawMode::Sliced;
    // A width of 8 over the four characters of "1234" makes 2 per character.
    renderer->SetSize({8, 2});
    label->text = "1234";
    {
        LogCapture capture;
        fit->ShowBounds();
        EXPECT_FLOAT_EQ(fit->ABoundsSize, 2.0f);
        EXPECT_TRUE(capture.Contains("Size  X = 8"));
        EXPECT_TRUE(capture.Contains("Size Y = 2"));
    }
    // There is no character to divide the width by here, so the bounds are still returned but the
    // width per character is kept.
    label->text = "";
    EXPECT_EQ(fit->BoundOfTextMesh().size.x, 8.0f);
    EXPECT_FLOAT_EQ(fit->ABoundsSize, 2.0f);  // an empty text leaves it

    auto* count = object->AddComponent<CountSounds>();
    count->sounds = {AudioClip::Create("one", 100, 1, 44100), AudioClip::Create("two", 100, 1, 44100)};
    Engine::RunFrames(1);
    count->ChangeValue(2);
    EXPECT_EQ(label->text, "2");
    // With two sounds, 2 is the highest value shown; 0 and 3 fall outside and leave the label as
    // it was.
    count->ChangeValue(0);
    count->ChangeValue(3);
    EXPECT_EQ(label->text, "2");
}

}  // namespace
