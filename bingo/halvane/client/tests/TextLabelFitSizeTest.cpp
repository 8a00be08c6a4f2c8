#include "bingo/halvane/client/views/TextLabelFitSize.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using Korvane::Bingo::Halvane::TextLabelFitSize;

using HalvaneTextFit = enginetest::EngineFixture;

// A text longer than the label's length shrinks by length / characters and grows back when it is
// short again; the size it started at is the label's own, whatever the default.
TEST_F(HalvaneTextFit, ALongTextShrinksToTheLabelsLengthAndAShortOneGetsItsSizeBack) {
    struct Case {
        int32_t textLength;
        const char* text;
        float size;
    };
    for (const Case& c : {Case{4, "12345678", 10}, Case{4, "1234", 20}, Case{4, "", 20}, Case{5, "12,100", 50.0f / 3},
                          Case{5, "9,900", 20}}) {
        GameObject* object = GameObject::Create("Win");
        auto* label = object->AddComponent<TextMesh>();
        label->characterSize = 20;
        auto* fit = object->AddComponent<TextLabelFitSize>();
        fit->the_TextLabel = label;
        fit->textLength = c.textLength;
        label->text = c.text;
        Engine::RunFrames(1);
        EXPECT_FLOAT_EQ(label->characterSize, c.size) << c.textLength << " " << c.text;
        label->text = "1";
        Engine::RunFrames(1);
        EXPECT_FLOAT_EQ(label->characterSize, 20) << "back to its own size after " << c.text;
        Object::DestroyImmediate(object);
    }
}
