/*
 * Covers item and message classes through direct calls, a settings parser and a prefab. An item
 * without pictures or cards must report what it lacks and create nothing, while broken settings
 * must be refused with an error that names the faulty field. The last test loads components from
 * prefab text and reads their fields back. The tests share no state of their own and use the
 * engine fixture as it is.
 */
#include "data/models/InviteFriendItem.h"
#include "data/models/ResourceItemSettings.h"
#include "data/models/SystemMessage.h"
#include "data/models/UncountableResourceItem.h"
#include "data/models/VersionCheck.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/object/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The only way to have an uncountable item: no kind of the lobby is one.
class Trophy : public UncountableResourceItem {
public:
    // The type supplies the bracketed name in the logged errors, which is why the messages below
    // begin with "[GOLD]".
    ResourceItemType ResourceType() const override { return ResourceItemType::GOLD; }
    void AddToResource() override {}
};

using DormantItemsTest = enginetest::EngineFixture;

TEST_F(DormantItemsTest, AnUncountableItemMakesNoObjectsAndNamesWhatIsMissing) {
    Trophy trophy;
    trophy.SetCount(3);
    EXPECT_EQ(trophy.Count(), 3);
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    struct Case {
        std::function<engine::GameObject*()> make;
        const char* message;
    };
    // The table holds calls that have not been made yet; each runs inside the loop, where its own
    // log capture is listening.
    const std::vector<Case> cases = {
        {[&] { return trophy.AddIconObj(parent->transform(), Json()); }, "[GOLD] resource has no Icon!"},
        {[&] { return trophy.AddSmallCardObj(parent->transform()); }, "[GOLD] resource has no small card!"},
        {[&] { return trophy.AddBigCardObj(parent->transform()); }, "[GOLD] resource has no big card!"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier message from satisfying a later check.
        engine::LogCapture log;
        EXPECT_EQ(c.make(), nullptr);
        EXPECT_TRUE(log.Contains(c.message, engine::LogLevel::Error)) << c.message;
    }
    // Returning null is not enough: nothing half-made may be left under the parent either.
    EXPECT_EQ(parent->transform()->childCount(), 0);
    // These calls have no sensible answer for such an item and throw. The description and the icon
    // below give an empty text and null instead, so callers must be ready for both.
    EXPECT_THROW(trophy.ResourceName(), std::logic_error);
    EXPECT_THROW(trophy.UsingTypeMsg(), std::logic_error);
    EXPECT_THROW(trophy.UsingTypeName(), std::logic_error);
    EXPECT_THROW(trophy.ShowTip(parent->transform()), std::logic_error);
    EXPECT_EQ(trophy.UsingDescriptionMsg(), "");
    EXPECT_EQ(trophy.ResourceIcon(), nullptr) << "the app ships no item pictures";
}

TEST_F(DormantItemsTest, ItemSettingsReadTheShippedAssetAndRefuseBrokenOnes) {
    const ResourceItemSettings& shipped = ResourceItemSettings::Instance();
    // Stops the test here if the size is wrong, since the lines below index up to 2.
    ASSERT_EQ(shipped.ResourceItems.size(), 3u);
    EXPECT_EQ(shipped.ResourceItems[0].Name, "MONEY");
    EXPECT_EQ(shipped.ResourceItems[0].Type, "ResourceItem.MoneyItem");
    EXPECT_EQ(shipped.ResourceItems[2].PackageClassName, "ResourceItem.ExpItem");

    // Each text is paired with a part of the error it must cause. A field error gives the item's
    // index and the field: in the fifth text only PackageClassName is absent, so the message has
    // "ResourceItems[0].PackageClassName". The bare 7 is reported at Name, and a Type that is a
    // list is refused like a missing one.
    const std::vector<std::pair<const char*, const char*>> broken = {
        {"{", "not JSON"},
        {"[]", "ResourceItems is not a list"},
        {R"({"ResourceItems": {}})", "ResourceItems is not a list"},
        {R"({"ResourceItems": [7]})", "ResourceItems[0].Name"},
        {R"({"ResourceItems": [{"Name": "A", "Type": "T", "ServerClassName": "S"}]})",
         "ResourceItems[0].PackageClassName"},
        {R"({"ResourceItems": [{"Name": "A", "Type": ["T"], "ServerClassName": "S", "PackageClassName": "P"}]})",
         "ResourceItems[0].Type"},
    };
    for (const auto& [text, message] : broken) {
        try {
            ResourceItemSettings::Parse(text);
            // Reached only when Parse accepts a broken text. It records the failure and lets the
            // remaining texts run.
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << text << ": " << error.what();
        }
    }
}

TEST_F(DormantItemsTest, TemplateAnchorsAreNamedInPrefabFiles) {
    // The names in "type" and "fields" are matched when the prefab is loaded, so this text ties
    // the spelling used in prefab files, such as "oldversionlist", to the members it fills.
    const char prefab[] = R"({"root": {"name": "Help", "components": [
        {"type": "SystemMessage"}, {"type": "InviteFriendItem"},
        {"type": "VersionCheck", "fields": {"oldversionlist": ["1.0.0", "1.0.1"], "apppath": "store.example/app"}}]}})";
    // The shared pointer has to stay in scope, as the component pointers taken below are plain
    // ones into this object.
    std::shared_ptr<engine::GameObject> help = engine::PrefabFile::Load(prefab, "Help");
    ASSERT_NE(help, nullptr);
    EXPECT_NE(help->GetComponent<SystemMessage>(), nullptr);
    EXPECT_NE(help->GetComponent<InviteFriendItem>(), nullptr);
    const auto* version = help->GetComponent<VersionCheck>();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->oldversionlist, (std::vector<std::string>{"1.0.0", "1.0.1"}));
    EXPECT_EQ(version->apppath, "store.example/app");
}

}  // namespace
