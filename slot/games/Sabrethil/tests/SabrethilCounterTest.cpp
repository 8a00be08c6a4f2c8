/*
 * Checks that the free-spin counter swaps its caption for the maximum label and back as bus
 * messages ask. The fixture sets the scene to Free, the test loads the counter's part of the scene
 * file and lets one frame run, and the two helpers then look objects up by name under the
 * counter's path.
 */
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/tests/ShippedSceneParts.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/FreeRoundInfoView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Korvane::Slot;

constexpr const char* kCounter = "Canvas_GameUI/Panel_DownBar/Button_FreeSpinTimes";

// Sabrethil's free-spin counter as its Free scene ships it.
class SabrethilCounterTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        // The base SetUp comes first, as the shared models are fetched through what it prepares.
        Shared<GameStateProxy>()->curScene = GameScene::Free;
    }
    // A name that is not found fails the test and also reads as hidden, so EXPECT_FALSE alone
    // cannot pass on a misspelt name.
    static bool Shows(const slottest::ShippedSceneParts& parts, const std::string& name) {
        engine::GameObject* object = parts.Find(std::string(kCounter) + "/" + name);
        EXPECT_NE(object, nullptr) << name;
        return object && object->activeInHierarchy();
    }
    static std::string Reads(const slottest::ShippedSceneParts& parts, const std::string& name) {
        engine::GameObject* object = parts.Find(std::string(kCounter) + "/" + name);
        const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        // The dash stands for no object or no text, so a comparison fails instead of reading a
        // null pointer.
        return text ? text->text() : "-";
    }
};

// Its added spins ask for the maximum label from 50 on: the label takes the caption's place until
// it is closed again.
TEST_F(SabrethilCounterTest, TheMaximumLabelTakesTheCaptionsPlaceWhenAskedForAndGivesItBack) {
    slottest::ShippedSceneParts parts("200041", "SabrethilFree.scene.json", {"Canvas_GameUI/Panel_DownBar"});
    ASSERT_NE(parts.Get<FreeRoundInfoView>(kCounter), nullptr);
    engine::Engine::RunFrames(1);
    const std::shared_ptr<IListener> bus = Shared<IListener>();

    EXPECT_TRUE(Shows(parts, "FreeGameText"));
    EXPECT_FALSE(Shows(parts, "MaxSpin"));
    EXPECT_EQ(Reads(parts, "FreeGameText"), "FREE SPINS");

    bus->Broadcast(UIEvent::REQUEST_OPEN_FREE_SPIN_MAX_LABEL);
    EXPECT_FALSE(Shows(parts, "FreeGameText"));
    EXPECT_TRUE(Shows(parts, "MaxSpin"));
    EXPECT_EQ(Reads(parts, "MaxSpin"), "MAX FREE SPINS");

    bus->Broadcast(UIEvent::REQUEST_CLOSE_FREE_SPIN_MAX_LABEL);
    EXPECT_TRUE(Shows(parts, "FreeGameText"));
    EXPECT_FALSE(Shows(parts, "MaxSpin"));
}

}  // namespace
