/*
 * Drives one CheckGetItemCmd through a series of spin replies and checks which symbol type ends up
 * on the shared ReelProxy. SetUp executes the command once; each Reply then swaps the entity on
 * the shared SpinProxy and broadcasts ON_SPIN_DATA_SETUP, so marking follows from the broadcast
 * and not from another Execute.
 */
#include "core/IListener.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/CheckGetItemCmd.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/tests/SlotSceneFixture.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace {

using Korvane::Slot::CheckGetItemCmd;
using Korvane::Slot::ReelProxy;
using Korvane::Slot::SpinProxy;

// The command as its state runs it, and spin replies carrying a drop, or none.
class CheckGetItemTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        command = std::make_shared<CheckGetItemCmd>();
        command->Setup();
        command->DoReset();
        command->Execute(nullptr);
    }
    void Reply(const nlohmann::ordered_json& drop) {
        auto entity = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
        entity->treasureDropData = drop;
        // The broadcast carries no data, so the entity has to be in the shared proxy before it
        // goes out.
        Shared<SpinProxy>()->entity = entity;
        Shared<IListener>()->Broadcast(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP);
    }
    std::shared_ptr<CheckGetItemCmd> command;
};

TEST_F(CheckGetItemTest, ADroppedChipOrItemIsMarkedForTheReelsAndTheStateDoesNotWait) {
    EXPECT_TRUE(command->isJobComplete()) << "lazy";
    // With both lists filled the collection mark wins. The third drop is a JSON string whose text
    // is itself JSON, and it marks like the plain object.
    struct Case {
        const char* drop;
        int32_t marked;
    } cases[] = {
        {R"({"items": [{"itemName": "Double"}], "collections": [{"name": "Gold chip"}]})",
         ReelProxy::SYMBOL_ITEM_COLLECTION},
        {R"({"items": [{"itemId": 4, "itemName": "Double"}], "collections": []})", ReelProxy::SYMBOL_ITEM_CARD},
        {R"("{\"items\": [{\"itemName\": \"Double\"}]}")", ReelProxy::SYMBOL_ITEM_CARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        // The last two cases expect the same mark, so without this reset the third could pass on
        // the second's result.
        Shared<ReelProxy>()->symbolItemType = 0;
        Reply(nlohmann::ordered_json::parse(c.drop));
        EXPECT_EQ(Shared<ReelProxy>()->symbolItemType, c.marked);
    }
}

TEST_F(CheckGetItemTest, AReplyWithoutADropOrWithABrokenOneLeavesTheMarkAsItWas) {
    // The last drop still parses here, as a valid JSON string; only the text inside it is broken.
    for (const char* drop : {"null", R"({"items": [], "collections": []})", R"({"items": 3})", R"("{not json")"}) {
        SCOPED_TRACE(drop);
        Shared<ReelProxy>()->symbolItemType = ReelProxy::SYMBOL_ITEM_CARD;
        Reply(nlohmann::ordered_json::parse(drop));
        EXPECT_EQ(Shared<ReelProxy>()->symbolItemType, ReelProxy::SYMBOL_ITEM_CARD);
    }
}

}  // namespace
