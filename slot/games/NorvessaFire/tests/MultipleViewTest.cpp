/*
 * Checks the multiplier badges twice: on a hand-built view with known delays, and on the prefab
 * and pictures of the shipped bundle. In the first part a test fills the feature and win proxies,
 * broadcasts the show request and runs the manual clock until the ear hears the completion, which
 * gives the duration to compare. A sound service bound in place of the real one notes the effects
 * asked for. The second part finds the badge's name in the scene JSON, loads it from a bundle
 * built in memory and plays its states.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/Log.h"
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/ShippedLockCell.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/FeatureProxy.h"
#include "slot/games/NorvessaFire/LockSymbolView.h"
#include "slot/games/NorvessaFire/MultipleView.h"
#include "slot/games/NorvessaFire/WinSymbolView_Norvessa_Fire.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace MultipleFixture {

// Keeps the time of each finished show, because the tests measure durations, but just a count of
// the finished hides.
struct BadgeEar {
    std::vector<float> shown;
    int hidden = 0;
    void OnShown() { shown.push_back(engine::Time::time()); }
    void OnHidden() { ++hidden; }
};

// Notes the effects asked for.
struct SoundLog : Korvane::SoundService {
    std::vector<std::string> played;
    // Nothing is played, so the caller gets a null behaviour instead of a handle.
    std::shared_ptr<SoundBehavior> PlayFX(const std::string& name, Sound::Channel) override {
        played.push_back(name);
        return nullptr;
    }
};

}  // namespace MultipleFixture

ENGINE_TYPE(MultipleFixture::BadgeEar, "MultipleFixture.BadgeEar") {
    using Korvane::Slot::Norvessa_Fire::FeatureEvent;
    using MultipleFixture::BadgeEar;
    // The listener attributes tie the methods to the two completion events; AddListener is given
    // nothing but the object, so an event missing here would never reach the ear.
    type.Method("OnShown", &BadgeEar::OnShown, {MessageListenerAttribute(FeatureEvent::ON_SHOW_WILD_MULTIPLE_COMPLETE)})
        .Method("OnHidden", &BadgeEar::OnHidden,
                {MessageListenerAttribute(FeatureEvent::ON_HIDE_WILD_MULTIPLE_COMPLETE)});
}
ENGINE_TYPE(MultipleFixture::SoundLog, "MultipleFixture.SoundLog") { type.Base<Korvane::SoundService>(); }

namespace {

using namespace Korvane::Slot;
using namespace Korvane::Slot::Norvessa_Fire;

class MultipleViewTest : public slottest::SlotSceneFixture {
protected:
    // The bind map names types by their registered strings, so the target must match the name
    // given to ENGINE_TYPE for SoundLog. With it, the shared SoundService can be cast back to
    // SoundLog to read what was asked for.
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.SoundService</bind><to>MultipleFixture.SoundLog</to></BindMap>\n";
    }
    void SetUp() override {
        SlotSceneFixture::SetUp();
        engine::Engine::UseManualClock(1.0f / 60);
        engine::GameObject* badgeTemplate = engine::GameObject::CreateTemplate("Badge");
        auto* badge = badgeTemplate->AddComponent<SingleMultipleView>();
        engine::GameObject* picture = engine::GameObject::Create("Picture");
        picture->transform()->SetParent(badgeTemplate->transform(), false);
        picture->AddComponent<engine::Animator>();
        badge->multipleSymbolView = picture->AddComponent<WinSymbolView_Norvessa_Fire>();
        // The states are named after picture ids: a x2 badge shows 16 and a x3 badge 17.
        badge->multipleSymbolView->SetRuntimeAnimatorController(ReelFixture::StatesOf({{"16", 0.5f}, {"17", 0.5f}}));
        host = engine::GameObject::Create("Badges");
        host->SetActive(false);
        view = host->AddComponent<MultipleView>();
        view->symbolPrefab = badge;
        // The two waits differ, 1 s and 0.5 s, so a measured total tells which of them ran and how
        // often.
        view->waitBetweenShowMultiples = 1;
        view->waitAfterShowAllMultiples = 0.5f;
        host->SetActive(true);
        // The reels get their five columns of three cells before the setup event announces them;
        // the tests then expect one badge view for each reel.
        Shared<ReelProxy>()->allSymbols.assign(5, std::vector<SymbolViewInfo>(3));
        Shared<IListener>()->Broadcast(ReelProxyEvent::ON_SYMBOL_SETUP);
        Shared<IListener>()->AddListener(&ear);
    }
    // The ear is a member registered by raw pointer, so it has to leave the listener before the
    // fixture is destroyed.
    void TearDown() override {
        Shared<IListener>()->RemoveListener(&ear);
        if (host) engine::Object::DestroyImmediate(host.Get());
        SlotSceneFixture::TearDown();
    }
    // Shows the badges of these wilds for a win on the cells given, and the time until they are done.
    float Show(const char* extendInfo, std::vector<engine::Vector2> winCells) {
        // The wilds and the wins must both be in their proxies before the request goes out, since
        // the request itself carries no data.
        Shared<FeatureProxy>()->SetRoundInfo(
            lobbyrecord::Json::parse(extendInfo).get<FeatureExtendInfoForFreeGameResult>());
        WinParseData wins;
        // One win holds all the given cells, so a wild counts as winning when its cell is among
        // them.
        wins.winInfos.resize(1);
        for (engine::Vector2 cell : winCells) wins.winInfos[0].winSymbolPos.push_back({0, cell});
        Shared<WinProxy>()->winParseData = wins;
        // A time left from an earlier show would end the wait below at once.
        ear.shown.clear();
        // Taken before the broadcast, so a show that completes inside that call measures 0, as the
        // x1 case expects.
        const float start = engine::Time::time();
        Shared<IListener>()->Broadcast(FeatureEvent::REQUEST_SHOW_WILD_MULTIPLE);
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return !ear.shown.empty(); }, engine::RunLimit::Seconds(10)));
        // If nothing completes within 10 s, -1 stands for the missing time, which also keeps
        // front() off an empty vector.
        return ear.shown.empty() ? -1 : ear.shown.front() - start;
    }

    engine::Ref<engine::GameObject> host;
    engine::Ref<MultipleView> view;
    MultipleFixture::BadgeEar ear;
};

TEST_F(MultipleViewTest, AWinningMultiplierWildsBadgeShowsThenEachLaterWildWaitsAndAHideAnswersAtOnce) {
    ASSERT_EQ(view->singleMultipleViews.size(), 5u);
    const auto sounds = std::dynamic_pointer_cast<MultipleFixture::SoundLog>(Shared<Korvane::SoundService>());
    // A x3 wild on reel 1 in the win, then a x2 on reel 3 in none: one badge, its sound, the pause
    // after it and one more pause after each wild entry.
    const float threeThenTwo = Show(R"({"wildMultiple":[[0,0,0],[0,3,0],[0,0,0],[0,2,0],[0,0,0]]})",
                                    {engine::Vector2(1, 1), engine::Vector2(2, 1)});
    // This comes to 2 s: the 1 s wait once and the 0.5 s wait twice. With the same wilds in the
    // other order the 0.5 s wait runs just once, for 1.5 s.
    EXPECT_NEAR(threeThenTwo, 1 + 0.5f + 0.5f, 0.05f);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"Sound_FreeRiseHit02"}));
    // The views are indexed by reel from 0, so the wild at (1, 1) uses view 1, while the console
    // line below counts from 1 and says reel 2 row 2.
    SymbolView* picture = view->singleMultipleViews[1]->multipleSymbolView;
    EXPECT_EQ(picture->id(), 17);
    EXPECT_EQ(picture->animator()->GetCurrentAnimatorStateInfo(0).name, "17");
    EXPECT_TRUE(view->singleMultipleViews[1]->gameObject()->activeSelf());
    EXPECT_FALSE(view->singleMultipleViews[3]->gameObject()->activeSelf()) << "the x2 is in no win";
    std::vector<std::string> lines;
    view->AppendConsoleLines(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"multiplier badges: x3 on reel 2 row 2"});

    // The other way round the x2 entry comes first and waits for nothing.
    const float twoThenThree =
        Show(R"({"wildMultiple":[[0,0,0],[0,2,0],[0,0,0],[0,3,0],[0,0,0]]})", {engine::Vector2(3, 1)});
    EXPECT_NEAR(twoThenThree, 1 + 0.5f, 0.05f);
    // A x1 wild shows nothing and is done at once.
    EXPECT_NEAR(Show(R"({"wildMultiple":[[0,0,0],[0,1,0],[0,0,0],[0,0,0],[0,0,0]]})", {engine::Vector2(1, 1)}), 0,
                0.05f);

    Shared<IListener>()->Broadcast(FeatureEvent::REQUEST_HIDE_WILD_MULTIPLE);
    EXPECT_EQ(ear.hidden, 1) << "answered within the same call";
    for (const auto& badge : view->singleMultipleViews) EXPECT_FALSE(badge->gameObject()->activeSelf());
    lines.clear();
    view->AppendConsoleLines(lines);
    EXPECT_TRUE(lines.empty()) << "no badge shows";
}

// The shipped bundle: the base scene's badges play each multiplier's state for its length, and its
// win layer has a picture for each multiplier wild it draws (x1 to x3 as 13 to 15).
class MultipleBundleTest : public slottest::SlotSceneFixture {
protected:
    // Loaded bundles are global state and would reach the next test; true also unloads the assets
    // taken from them.
    void TearDown() override {
        engine::AssetBundle::UnloadAllAssetBundles(true);
        SlotSceneFixture::TearDown();
    }
    static std::filesystem::path Folder() { return engine::BuildPaths::Content() / "bundles" / "200043"; }
};

TEST_F(MultipleBundleTest, TheBadgesPlayEachMultipliersStateAndTheWinLayerDrawsEachMultiplierWild) {
    engine::Engine::UseManualClock(1.0f / 60);
    // The capture has to exist before the badge is loaded and played, since the last loop searches
    // its records for missing states.
    engine::LogCapture log;
    // The bundle is built from the content folder for this test, so the check follows the files
    // there and needs no bundle built beforehand.
    auto bundle = engine::AssetBundle::LoadFromMemory(engine::BundleWriter::FromFolder(Folder()).Build(), "200043");
    std::ifstream in(Folder() / "NorvessaBase.scene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::string badgeName;
    nlohmann::json winPictures;
    // A std::function, because the lambda calls itself by name to reach nodes at any depth. If
    // several nodes match, the last one visited wins.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        // is_object() comes first because value() throws on a node that is not an object.
        if (node.is_object() && node.value("type", "") == "Korvane.Slot.Norvessa_Fire.MultipleView")
            badgeName = node["fields"]["symbolPrefab"].value("asset", "");
        if (node.is_object() && node.value("type", "") == "Korvane.Slot.Norvessa_Fire.WinLineView_Norvessa_Fire")
            winPictures = node["fields"]["symbolSettingCollection"]["symbolSettings"];
        if (node.is_structured())
            for (const auto& child : node) walk(child);
    };
    walk(scene);
    ASSERT_FALSE(badgeName.empty()) << "the base scene places the badges";
    // The symbol id indexes this array directly, so the highest id checked, 15, needs at least 16
    // entries.
    ASSERT_GE(winPictures.size(), 16u) << "the game's win view draws the multiplier wilds";
    for (size_t id = 13; id <= 15; ++id) {
        const std::string picture = winPictures[id]["foreground"].value("asset", "");
        EXPECT_TRUE(bundle->LoadAsset<engine::Sprite>(picture)) << "id " << id << ": " << picture;
    }

    const auto prefab = bundle->LoadAsset<engine::GameObject>(badgeName);
    ASSERT_TRUE(prefab);
    // The states are played on a copy, which leaves the loaded prefab as it was.
    engine::GameObject* badgeObject = engine::Object::Instantiate(*prefab);
    auto* badge = badgeObject->GetComponent<SingleMultipleView>();
    ASSERT_TRUE(badge && badge->multipleSymbolView && badge->multipleSymbolView->animator());
    for (const int32_t multiplier : {2, 3}) {
        SCOPED_TRACE(multiplier);
        badge->RequestShowMultipleAnimation(WildFeature(engine::Vector2(1, 0), multiplier));
        const engine::AnimatorStateInfo playing = badge->multipleSymbolView->animator()->GetCurrentAnimatorStateInfo(0);
        // The state's name is the multiplier plus the picture base, so 2 gives "16" and 3 gives
        // "17". x1 is left out because it shows no badge.
        EXPECT_TRUE(playing.IsName(std::to_string(multiplier + SingleMultipleView::kPictureBase)));
        EXPECT_GT(playing.length, 0.0f);
    }
    for (const engine::LogRecord& record : log.Records())
        EXPECT_EQ(record.message.find("no animation state"), std::string::npos) << record.message;
    engine::Object::DestroyImmediate(badgeObject);
}

// In the Link scene a locked cell's foreground fades out and its ball picture shows the symbol.
using FireBundleTest = MultipleBundleTest;

// The alias gives this test its own suite name while it keeps the bundle folder and the unloading
// of MultipleBundleTest.
TEST_F(FireBundleTest, TheLockCellsBallShowsTheLockedSymbolOnceTheLinkSceneFadesItsForeground) {
    slottest::ExpectTheLockCellsBallShowsTheLockedSymbol(Folder(), "200043");
}

}  // namespace
