/*
 * Runs the text effects on small hand-built scenes, frame by frame, and checks what they leave on
 * labels, renderers and materials. The world-space tests build a sprite button and TextMesh
 * labels, change the button's texture, offset or enabled flag, and tick so the state component can
 * copy the change over. The UI tests place Text objects and read back the generated character
 * data, the update count or the material. The number of ticks between a change and its check is
 * part of what is tested, so adding or dropping a frame changes the meaning of a test.
 */
#include "ui/effects/AddAnimNumber.h"
#include "ui/effects/CurvedTMP.h"
#include "ui/effects/RichTextVertexColor.h"
#include "ui/effects/TMPTextProSubMeshState.h"
#include "ui/effects/TMPTextState.h"
#include "ui/effects/TMPTextStateForAutoStop.h"
#include "ui/effects/TMP_SimpleDistortionSetter.h"
#include "ui/effects/TMP_UGUI_LightSweepSetter.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tests/UiTestSupport.h"

#include <array>

using namespace engine;

namespace {

class TextEffectsTest : public enginetest::UiFixture {
protected:
    // A world-space label: its text and its mesh renderer.
    static engine::TextMesh* WorldLabel(const char* name, engine::GameObject* parent) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent->transform(), false);
        object->AddComponent<MeshRenderer>();
        return object->AddComponent<TextMesh>();
    }
    // A sprite button: its renderer and the sheet material whose offset picks the sprite.
    static MeshRenderer* SpriteButton(const char* texture) {
        // The texture's name matters as well as its offset: the auto/stop test below tells its two
        // buttons apart by it.
        auto* renderer = GameObject::Create("Button")->AddComponent<MeshRenderer>();
        auto sheet = std::make_shared<Material>();
        auto image = std::make_shared<Texture2D>(64, 64);
        image->name = texture;
        sheet->SetMainTexture(image);
        renderer->SetSharedMaterial(sheet);
        return renderer;
    }
};

TEST_F(TextEffectsTest, ALabelFollowsItsButtonsVisibilityAndPressedSprite) {
    MeshRenderer* button = SpriteButton("Button_Play");
    TextMesh* label = WorldLabel("Label", nullptr);
    auto* state = button->gameObject()->AddComponent<TMPTextState>();
    state->followTextState = label->gameObject();
    state->isButton = true;
    state->normalColor = Color::white();
    state->pressColor = Color(1, 0, 0, 1);
    state->_normalMat = std::make_shared<Material>();
    state->_pressMat = std::make_shared<Material>();
    auto* labelRenderer = label->GetComponent<MeshRenderer>();

    // The sheet's offset has not been touched yet, so this frame must give the normal colour and
    // material.
    Engine::Tick();
    EXPECT_EQ(label->color, Color::white());
    EXPECT_EQ(labelRenderer->sharedMaterial(), state->_normalMat);
    button->material()->SetMainTextureOffset({0.5f, 0});  // the pressed sprite
    // Offset and visibility change before the same tick, so one frame has to carry both to the
    // label. The colour and material must still switch although the button's renderer is now off.
    button->SetEnabled(false);
    Engine::Tick();
    EXPECT_EQ(label->color, Color(1, 0, 0, 1));
    EXPECT_EQ(labelRenderer->sharedMaterial(), state->_pressMat);
    EXPECT_FALSE(labelRenderer->enabled());
}

TEST_F(TextEffectsTest, TheAutoStopButtonShowsTheLabelOfItsTexture) {
    MeshRenderer* button = SpriteButton("Button_Auto");
    TextMesh* autoLabel = WorldLabel("Auto", nullptr);
    TextMesh* stopLabel = WorldLabel("Stop", nullptr);
    auto* state = button->gameObject()->AddComponent<TMPTextStateForAutoStop>();
    state->followTextState1 = autoLabel->gameObject();
    state->followTextState2 = stopLabel->gameObject();
    state->isButton = true;
    state->pressColor2 = Color(0, 0, 1, 1);
    state->_pressMat2 = std::make_shared<Material>();

    Engine::Tick();
    // The name "Button_Auto" gives type 1, which shows the first label and hides the second.
    EXPECT_EQ(state->buttonType(), 1);
    EXPECT_TRUE(autoLabel->gameObject()->activeSelf());
    EXPECT_FALSE(stopLabel->gameObject()->activeSelf());

    const std::shared_ptr<Material> sheet = button->material();
    auto stop = std::make_shared<Texture2D>(64, 64);
    stop->name = "Button_Stop";
    sheet->SetMainTexture(stop);
    // The pressed sprite is picked here by the y offset, while the test above uses x. Texture and
    // offset change together, so the stop label must appear already in its pressed colour and
    // material.
    sheet->SetMainTextureOffset({0, 0.5f});
    Engine::Tick();
    EXPECT_EQ(state->buttonType(), 2);
    EXPECT_FALSE(autoLabel->gameObject()->activeSelf());
    EXPECT_TRUE(stopLabel->gameObject()->activeSelf());
    EXPECT_EQ(stopLabel->color, Color(0, 0, 1, 1));
    EXPECT_EQ(stopLabel->GetComponent<MeshRenderer>()->sharedMaterial(), state->_pressMat2);

    // A texture of neither name leaves both labels as they are.
    auto other = std::make_shared<Texture2D>(64, 64);
    other->name = "Button_Spin";
    sheet->SetMainTexture(other);
    Engine::Tick();
    // Type 0 stands for an unrecognised name. The stop label was the one showing, so it must still
    // be the one showing.
    EXPECT_EQ(state->buttonType(), 0);
    EXPECT_TRUE(stopLabel->gameObject()->activeSelf());
    EXPECT_FALSE(autoLabel->gameObject()->activeSelf());
}

TEST_F(TextEffectsTest, SubMeshesFollowTheLabelAtOnceAndItsTextOneFrameLater) {
    TextMesh* label = WorldLabel("Label", nullptr);
    label->text = "10";
    // The child's renderer plays the part of a sub-mesh: it hangs below the label that carries the
    // component.
    auto* glyphs = WorldLabel("Glyphs", label->gameObject())->GetComponent<MeshRenderer>();
    auto* own = label->GetComponent<MeshRenderer>();
    label->gameObject()->AddComponent<TMPTextProSubMeshState>();
    Engine::Tick();
    // Only the label's own renderer is switched off; the child must have followed by the end of
    // the very next frame.
    own->SetEnabled(false);
    Engine::Tick();
    EXPECT_FALSE(glyphs->enabled());

    own->SetEnabled(true);
    Engine::Tick();
    // The child has to be on again before it is switched off by hand, otherwise the check after
    // the text change would prove nothing.
    ASSERT_TRUE(glyphs->enabled());
    glyphs->SetEnabled(false);  // a sub-mesh the new text has not refreshed yet
    label->text = "20";
    // The frame that first sees "20" leaves the child off, and the one after it switches the child
    // back on. Two separate ticks are needed to pin down that delay.
    Engine::Tick();
    EXPECT_FALSE(glyphs->enabled());
    Engine::Tick();
    EXPECT_TRUE(glyphs->enabled());
}

TEST_F(TextEffectsTest, TheVertexSweepLightsEachCharacterInThreeStepsAndWraps) {
    // The frame counts below depend on this step, so changing it means recounting them.
    Engine::UseManualClock(0.03f);  // one sweep step a frame
    auto* label = PlaceWith<Text>("Title", root(), {0, 0}, {200, 40});
    VertexGradient gradient;
    // Each corner gets its own colour, so a check can tell which corners the sweep has whitened
    // and which have their gradient colour.
    gradient.bottomRight = Color(1, 0, 0, 1);
    gradient.topRight = Color(0, 1, 0, 1);
    gradient.topLeft = Color(0, 0, 1, 1);
    gradient.bottomLeft = Color(0, 0, 0, 1);
    label->SetColorGradient(gradient);
    label->gameObject()->AddComponent<RichTextVertexColor>();
    // The colours are numbered in the order of a character's corner array: bottom right, top
    // right, top left, bottom left. The letter w marks a corner that is white.
    const Color32 c1{255, 0, 0, 255}, c2{0, 255, 0, 255}, c3{0, 0, 255, 255}, c4{0, 0, 0, 255}, w{255, 255, 255, 255};
    using Quad = std::array<Color32, 4>;
    auto colors = [&](int character) { return label->textInfo().characterInfo[static_cast<size_t>(character)].colors; };

    Engine::Tick();  // an empty label: the sweep looks again after 0.25 s
    label->SetText("AB");
    // Eight frames of 0.03 s make 0.24 s, just short of the 0.25 s wait, so the new text is still
    // all white. The ninth frame reaches 0.27 s and makes the first step.
    Engine::RunFrames(8);
    EXPECT_EQ(colors(0), (Quad{w, w, w, w}));
    Engine::Tick();
    // First step on the first character: only its first corner is white. The rows below continue
    // from this state, so the test stops if it is not reached.
    ASSERT_EQ(colors(0), (Quad{w, c2, c3, c4}));
    // One row per frame, with the first character's corners and then the second's. A character
    // passes through three steps, and when the sweep moves on within the text, the one it leaves
    // returns to its full gradient. After the wrap in the last row the second character is still
    // in its third step.
    const Quad expected[][2] = {
        {{c1, w, w, c4}, {w, w, w, w}},       // A, second step
        {{c1, c2, w, w}, {w, w, w, w}},       // A, third step
        {{c1, c2, c3, c4}, {w, c2, c3, c4}},  // on to B; A rests
        {{c1, c2, c3, c4}, {c1, w, w, c4}},  {{c1, c2, c3, c4}, {c1, c2, w, w}},
        {{w, c2, c3, c4}, {c1, c2, w, w}},  // wrapped to A; B keeps its last step
    };
    for (const auto& step : expected) {
        Engine::Tick();
        EXPECT_EQ(colors(0), step[0]);
        EXPECT_EQ(colors(1), step[1]);
    }
}

TEST_F(TextEffectsTest, CurvedTextBendsAlongItsCurveAndAgainOnlyWhenWhatItWatchesChanges) {
    auto* label = PlaceWith<Text>("Title", root(), {0, 0}, {200, 40});
    label->SetFontSize(10);  // five units a character
    label->SetText("ABCDE");
    auto* curved = label->gameObject()->AddComponent<CurvedTMP>();
    EXPECT_FLOAT_EQ(curved->CurveScale, 10);
    // Adding the component has already bent the text once, before a frame has run. The later
    // counts build on this 1.
    ASSERT_EQ(label->vertexDataUpdates(), 1);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const TextCharacterInfo& character = label->textInfo().characterInfo[static_cast<size_t>(i)];
        // Characters are 5 units wide, so the middles lie at 2.5, 7.5, 12.5, 17.5 and 22.5.
        // Divided by the text width of 25 they sample the curve at 0.1, 0.3, 0.5, 0.7 and 0.9.
        const float midX = 2.5f + 5.0f * static_cast<float>(i);
        // The middle of the character's baseline rides on the curve.
        const Vector3 baseMiddle = (character.vertices[0] + character.vertices[3]) * 0.5f;
        EXPECT_NEAR(baseMiddle.x, midX, 1e-3f);
        // The curve's value is multiplied by CurveScale, which is 10 here, to give the height.
        EXPECT_NEAR(baseMiddle.y, curved->VertexCurve.Evaluate(midX / 25.0f) * 10, 1e-3f);
    }
    // The rising side of the first hump turns the first character up to the left, so its left
    // edge sinks.
    EXPECT_LT(label->textInfo().characterInfo[0].vertices[0].y, label->textInfo().characterInfo[0].vertices[3].y);

    std::vector<Keyframe> keys = curved->VertexCurve.keys();
    keys[3].value = 5;  // not the key it watches
    curved->VertexCurve.set_keys(keys);
    // Several frames pass so that a late rebuild would be caught too; the count must stay at 1.
    Engine::RunFrames(3);
    EXPECT_EQ(label->vertexDataUpdates(), 1);
    // From here on the scale, the text and the colour change one at a time, and each change must
    // cost exactly one rebuild in the following frame.
    curved->CurveScale = 20;
    Engine::RunFrames(1);
    EXPECT_EQ(label->vertexDataUpdates(), 2);
    label->SetText("ABC");
    Engine::RunFrames(1);
    EXPECT_EQ(label->vertexDataUpdates(), 3);
    EXPECT_EQ(label->textInfo().characterCount(), 3);
    label->SetColor(Color(1, 1, 0, 1));
    Engine::RunFrames(1);
    EXPECT_EQ(label->vertexDataUpdates(), 4);
    // The colour must reach the vertices as well, so a rebuild has to start from the label's new
    // colour and not from stored corners.
    EXPECT_EQ(label->textInfo().characterInfo[0].colors[0], Color32(255, 255, 0, 255));
}

TEST_F(TextEffectsTest, CountingShowsWholeNumbersWhileSwitchedOn) {
    auto* label = PlaceWith<Text>("Reward", root(), {0, 0}, {100, 30});
    auto* counter = label->gameObject()->AddComponent<AddAnimNumber>();
    counter->text = label;
    counter->speed = 3;
    // The switch is case-sensitive: "True" does not start the count, and the label stays empty.
    counter->SetAddNumBool("True");
    Engine::Tick();
    EXPECT_EQ(label->text(), "");
    counter->SetAddNumBool("true");
    // At speed 3 each frame adds 0.75, which means 0.25 s a frame. The sum of 2.25 is shown
    // without its fraction.
    Engine::RunFrames(3);  // 0.75, 1.5, 2.25
    EXPECT_EQ(label->text(), "2");
    counter->SetAddNumBool("false");
    // Four more frames would have added 3, so an unchanged "2" shows that the count has stopped.
    Engine::RunFrames(4);
    EXPECT_EQ(label->text(), "2");
}

TEST_F(TextEffectsTest, SharedSweepReachesEveryLabelOnTheMaterialAndOwnSweepOnlyItsLabel) {
    auto shared = std::make_shared<Material>(Shader::Find("TMP/Sweep"));
    auto* a = PlaceWith<Text>("A", root(), {0, 0}, {100, 30});
    auto* b = PlaceWith<Text>("B", root(), {0, 40}, {100, 30});
    auto* c = PlaceWith<Text>("C", root(), {0, 80}, {100, 30});
    // The three labels start on one material object, so a value written to it is visible through
    // each of them.
    for (Text* t : {a, b, c}) t->SetMaterial(shared);
    a->gameObject()->AddComponent<TMP_LightSweepSetter>()->mainPercentage = 0.5f;
    Engine::Tick();
    // The setter sits on the first label, yet the value is read through the second, which shows
    // that it went into the shared material.
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_MainPercentage"), 0.5f);
    c->gameObject()->AddComponent<TMP_UGUI_LightSweepSetter>()->mainPercentage = 0.9f;
    Engine::Tick();
    EXPECT_FLOAT_EQ(c->material()->GetFloat("_MainPercentage"), 0.9f);
    // The third label's 0.9 must not leak back: the second one still reads 0.5 from the shared
    // material.
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_MainPercentage"), 0.5f);
}

}  // namespace
