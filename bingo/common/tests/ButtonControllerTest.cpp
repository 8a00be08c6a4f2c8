#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/ButtonController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace Korvane::Bingo::Client;

namespace {

// The GUI root's message hub: keeps the presses the panel passes up.
class HubProbe : public engine::Behaviour {
public:
    void ButtonClickedUpward(ButtonMessage message) { upward.push_back(message); }
    std::vector<ButtonMessage> upward;
};

}  // namespace

ENGINE_TYPE(HubProbe, "Tests.HubProbe") {
    type.Base<engine::Behaviour>().Method("ButtonClickedUpward", &HubProbe::ButtonClickedUpward);
}

namespace {

class ButtonPanel : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::GameObject::Create("GUI");
        hub = root->AddComponent<HubProbe>();
        under = engine::GameObject::Create("UI_BoardUnder");
        under->transform()->SetParent(root->transform());
        for (const char* name : {"Button_Play", "Button_AutoPlay", "Button_Stop", "Button_End", "Button_ExtraBall"}) {
            engine::GameObject* button = engine::GameObject::Create(name);
            button->transform()->SetParent(under->transform());
        }
        panel = under->AddComponent<ButtonController>();
        engine::Engine::Tick();
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(root);
        EngineFixture::TearDown();
    }
    bool Active(const char* name) const { return under->transform()->Find(name)->gameObject()->activeSelf(); }

    engine::GameObject* root = nullptr;
    engine::GameObject* under = nullptr;
    HubProbe* hub = nullptr;
    ButtonController* panel = nullptr;
};

}  // namespace

TEST_F(ButtonPanel, PressesGoUpToTheMessageHubExceptInsideTheHelpView) {
    under->SendMessage("ButtonClicked", engine::Any(ButtonMessage::Play));
    EXPECT_EQ(hub->upward, std::vector<ButtonMessage>{ButtonMessage::Play});
    engine::GameObject* help = engine::GameObject::Create("GameHelpView");
    panel->parent = help->transform();
    under->SendMessage("ButtonClicked", engine::Any(ButtonMessage::Play));
    EXPECT_EQ(hub->upward.size(), 1u);
    engine::Object::DestroyImmediate(help);
}

TEST_F(ButtonPanel, DimmedButtonsTakeNoTouchAndRoundStartMovesThePlayButtonsUpAndBack) {
    under->SendMessage("DimButton", engine::Any(std::vector<std::string>{"Button_Play", "Button_Missing"}));
    EXPECT_TRUE(panel->IsDimmed("Button_Play"));
    under->SendMessage("UnDimButton", engine::Any(std::vector<std::string>{"Button_Play"}));
    EXPECT_FALSE(panel->IsDimmed("Button_Play"));
    const float y = under->transform()->Find("Button_Stop")->localPosition().y;
    under->SendMessage("BringButtonUp", engine::Any(std::vector<std::string>{"Button_Stop"}));
    EXPECT_EQ(under->transform()->Find("Button_Stop")->localPosition().y, y + ButtonController::kBringOffset);
    under->SendMessage("BringButtonDown", engine::Any(std::vector<std::string>{"Button_Stop"}));
    EXPECT_EQ(under->transform()->Find("Button_Stop")->localPosition().y, y);
}

TEST_F(ButtonPanel, TheExtraBallPhaseSwapsPlayForBuyAndEndAndBack) {
    under->SendMessage("ControllerExtraBallAndCancelButton", engine::Any(true));
    EXPECT_FALSE(Active("Button_Play"));
    EXPECT_TRUE(Active("Button_ExtraBall"));
    EXPECT_TRUE(Active("Button_End"));
    under->SendMessage("ControllerExtraBallAndCancelButton", engine::Any(false));
    EXPECT_TRUE(Active("Button_Play"));
    EXPECT_FALSE(Active("Button_ExtraBall"));
    EXPECT_FALSE(Active("Button_End"));
}
