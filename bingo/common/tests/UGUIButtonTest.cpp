#include "bingo/common/MachineLock.h"
#include "bingo/common/UGUIButton.h"
#include "engine/input/EventSystem.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;
using namespace Korvane::Bingo::Common;

namespace {

// The button controller: what its screen buttons send.
class ScreenButtonPanel : public Behaviour {
public:
    void ButtonClicked(ButtonMessage message) { clicked.push_back(message); }
    void ButtonLongPressed(ButtonMessage message) { longPressed.push_back(message); }
    std::vector<ButtonMessage> clicked, longPressed;
};

}  // namespace

ENGINE_TYPE(ScreenButtonPanel, "UGUIButtonTests.ScreenButtonPanel") {
    type.Base<Behaviour>()
        .Method("ButtonClicked", &ScreenButtonPanel::ButtonClicked)
        .Method("ButtonLongPressed", &ScreenButtonPanel::ButtonLongPressed);
}

namespace {

class UGUIButtonTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        MachineLock::SetLocked(false);
        panel = PlaceWith<ScreenButtonPanel>("Buttons", root(), {0, 0}, {800, 600});
    }
    void TearDown() override {
        MachineLock::SetLocked(false);
        UiFixture::TearDown();
    }
    // A screen image whose material's offset is its normal look, made with its button.
    UGUIButton* Button(ButtonMessage message) {
        GameObject* object = Place("Start", panel->transform(), {0, -100}, {200, 60})->gameObject();
        object->SetActive(false);
        auto material = std::make_shared<Material>();
        material->SetMainTextureOffset(Vector2(0.25f, 0));
        object->AddComponent<Image>()->SetMaterial(material);
        auto* button = object->AddComponent<UGUIButton>();
        button->message = message;
        button->mouseDownPos = Vector2(0.75f, 0);
        object->SetActive(true);
        return button;
    }
    static float Look(const UGUIButton* button) {
        return button->GetComponent<Image>()->material()->mainTextureOffset().x;
    }

    ScreenButtonPanel* panel = nullptr;
};

// A tap on the image clicks once to the controller, whatever the message (the auto-play button
// opens no menu here); the pressed look shows only while the image is held, and not while the
// machine is locked.
TEST_F(UGUIButtonTest, ATapClicksOnceToTheControllerAndThePressedLookShowsOnlyWhileHeld) {
    UGUIButton* start = Button(ButtonMessage::AutoPlay);
    EXPECT_EQ(start->normalPos.x, 0.25f);
    EXPECT_EQ(EventSystem::Tap(start->gameObject()), start->gameObject());
    EXPECT_EQ(panel->clicked, (std::vector<ButtonMessage>{ButtonMessage::AutoPlay}));
    EXPECT_EQ(Look(start), 0.25f);

    start->OnMouseDown();
    EXPECT_EQ(Look(start), 0.75f);
    start->OnMouseExit();
    EXPECT_EQ(Look(start), 0.25f);
    start->OnMouseUp();
    EXPECT_EQ(panel->clicked.size(), 2u) << "a release clicks even after the pointer left";

    MachineLock::SetLocked(true);
    start->OnMouseDown();
    EXPECT_EQ(Look(start), 0.25f);
    start->OnMouseUpAsButton();
    EXPECT_EQ(panel->clicked.size(), 2u) << "a locked machine takes no press";
}

// A hold of a second reports a long press once and swallows the click of its release; the next
// tap clicks again.
TEST_F(UGUIButtonTest, AHoldReportsOneLongPressAndSwallowsItsReleasesClick) {
    UGUIButton* info = Button(ButtonMessage::Info);
    info->IsUsingLongPress = true;
    info->OnMouseDown();
    Engine::RunFor(0.75);
    EXPECT_TRUE(panel->longPressed.empty());
    Engine::RunFor(0.5);
    EXPECT_EQ(panel->longPressed, (std::vector<ButtonMessage>{ButtonMessage::Info}));
    Engine::RunFor(2);
    EXPECT_EQ(panel->longPressed.size(), 1u);
    info->OnMouseUpAsButton();
    info->OnMouseUp();
    EXPECT_TRUE(panel->clicked.empty());
    EventSystem::Tap(info->gameObject());
    EXPECT_EQ(panel->clicked, (std::vector<ButtonMessage>{ButtonMessage::Info}));
}

}  // namespace
