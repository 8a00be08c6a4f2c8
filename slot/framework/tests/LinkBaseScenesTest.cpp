// The shipped base scenes of every title that plays the hold-and-spin feature (found by the
// feature's start-up command in their Init list): their curtain to and from the Link scene takes
// back a hide asked for in the same frame, and their landing plan cancels the value symbols'
// landings once the matches so far and every cell still to come cannot reach the feature's six.
#include "engine/anim/Animator.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SceneFile.h"
#include "engine/loop/Engine.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/BuildPaths.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/link/LinkCollectSymbolView.h"
#include "slot/framework/link/SymbolHitParseCmd_LinkGame.h"
#include "slot/framework/link/TransitionViewLink.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateController.h"
#include "slot/framework/tests/SlotSceneFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Korvane::Slot;

// Names one shipped base scene in two forms: the bundle name the loader is given, and the path the
// JSON helpers open. The tests also build the path of the Link scene from `bundle`.
struct LinkScene {
    std::string bundle;  // its folder's name below content/bundles/
    std::string file;    // below content/bundles/
};

// Lists each base scene whose raw text names the feature's start-up command. The file is searched
// as text and not parsed, so the command is found at whatever depth the Init list sits.
std::vector<LinkScene> LinkBaseScenes() {
    std::vector<LinkScene> scenes;
    for (const fs::directory_entry& folder : fs::directory_iterator(engine::BuildPaths::Content() / "bundles"))
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            // A suffix test, so a title may put its own name in front of "Base.scene.json".
            if (!name.ends_with("Base.scene.json")) continue;
            std::stringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            // The quotes belong to the searched text: without them a longer type name that merely
            // contains this one would match too.
            if (text.str().find("\"Korvane.Slot.BaseInitFlowCmd_Link\"") == std::string::npos) continue;
            const std::string bundle = folder.path().filename().string();
            scenes.push_back({bundle, bundle + "/" + name});
        }
    // A directory iterator gives its entries in no specified order. Sorting by path makes the
    // tests visit the titles in the same order on every machine.
    std::sort(scenes.begin(), scenes.end(), [](const LinkScene& a, const LinkScene& b) { return a.file < b.file; });
    return scenes;
}

// The scene's object that carries a component of `type`, alone in a file of its own.
std::string ObjectWith(const std::string& file, const std::string& type) {
    std::ifstream in(engine::BuildPaths::Content() / "bundles" / file);
    const nlohmann::json scene = nlohmann::json::parse(in);
    // Stays null until a match. Each later match replaces it, and children are walked after their
    // parent, so the last object in walk order is the one returned.
    nlohmann::json found;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& object) {
        // `value` with a default lets objects without components or children pass, where `at`
        // would throw. The match copies the whole object, its subtree included, so the curtain
        // comes with its child objects.
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == type) found = object;
        for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) walk(child);
    };
    for (const nlohmann::json& object : scene["objects"]) walk(object);
    // No match gives an empty string, which the caller has to test before parsing it as a scene. A
    // match is wrapped as a one-element "objects" array, the form the walk above reads from a full
    // scene.
    return found.is_null() ? std::string() : nlohmann::json{{"objects", {found}}}.dump();
}

// The scene's Prespin commands of `type`, on a state machine of their own in an inactive object (the
// scene's other commands are the title's own).
std::string PrespinCommand(const std::string& file, const std::string& type) {
    std::ifstream in(engine::BuildPaths::Content() / "bundles" / file);
    const nlohmann::json scene = nlohmann::json::parse(in);
    // Starts as an empty array and not as null, so that a scene without such a command still gives
    // a well-formed "commands" list. The test then fails on its count of commands.
    nlohmann::json commands = nlohmann::json::array();
    // Visits every value of every object and array, not only "children", because the state
    // settings lie inside a component's fields.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        // The order of the checks matters: `value` throws on anything but an object, and the const
        // `[]` below must not be asked for a key that is absent.
        if (node.is_object() && node.value("state", "") == "Prespin" && node.contains("commands"))
            for (const nlohmann::json& command : node["commands"])
                if (command.value("type", "") == type) commands.push_back(command);
        if (node.is_structured())
            for (const nlohmann::json& child : node) walk(child);
    };
    walk(scene);
    // Rebuilds the nesting the controller's fields are read from: a settings collection with one
    // setting, for Prespin, that holds just the commands gathered above. The test takes the
    // command out of it and drives it by hand.
    const nlohmann::json machine = {
        {"name", "Machine"},
        {"active", false},
        {"components",
         {{{"type", "Korvane.Slot.GameStateController"},
           {"fields", {{"settingsCollection", {{"settings", {{{"state", "Prespin"}, {"commands", commands}}}}}}}}}}}};
    return nlohmann::json{{"objects", {machine}}}.dump();
}

class LinkBaseScenesTest : public slottest::SlotSceneFixture {
protected:
    void TearDown() override {
        // Runs even when an ASSERT has left a test halfway, before that test's own Unload, so no
        // bundle stays loaded for the next test.
        engine::AssetBundle::UnloadAllAssetBundles(true);
        SlotSceneFixture::TearDown();
    }
    std::string Bindings() const override {
        return "<BindMap><bind>Korvane.Slot.IReelDataSource</bind><to>Korvane.Slot.ReelDataSource</to></BindMap>\n";
    }
};

TEST_F(LinkBaseScenesTest, TheCurtainTakesBackAHideAskedForInTheSameFrame) {
    // Each frame run below then advances the time by a fixed sixtieth of a second, however fast
    // the machine is.
    engine::Engine::UseManualClock(1.0f / 60);
    const std::vector<LinkScene> scenes = LinkBaseScenes();
    // Also keeps the loop from passing without a check when the search finds no scene.
    ASSERT_EQ(scenes.size(), 2u) << "both Norvessa titles";
    auto bus = Shared<IListener>();
    for (const LinkScene& scene : scenes) {
        SCOPED_TRACE(scene.file);
        // The bundle is packed from the source folder in memory and registered under the name that
        // ParseScene is given below, so it has to be loaded before the curtain is built.
        auto bundle = engine::AssetBundle::LoadFromMemory(
            engine::BundleWriter::FromFolder(engine::BuildPaths::Content() / "bundles" / scene.bundle).Build(),
            scene.bundle);
        const std::string curtainFile = ObjectWith(scene.file, "Korvane.Slot.TransitionViewLink");
        ASSERT_FALSE(curtainFile.empty()) << "the base scene's curtain is the link feature's";
        const std::vector<engine::GameObject*> made =
            engine::SceneFile::ParseScene(curtainFile, scene.file, scene.bundle).Build();
        ASSERT_EQ(made.size(), 1u);
        engine::Animator* curtain = made[0]->GetComponent<engine::Animator>();
        ASSERT_TRUE(curtain);
        const auto showing = [&](const char* state) { return curtain->GetCurrentAnimatorStateInfo(0).IsName(state); };

        bus->Broadcast(TransitionEvent::REQUEST_SHOW);
        engine::Engine::RunFrames(1);
        EXPECT_TRUE(showing("Show"));
        // A hide taken back before the curtain moves leaves it closed over the scene change.
        bus->Broadcast(TransitionEvent::REQUEST_HIDE);
        // Both requests go out before a frame runs. If the hide took effect at its own broadcast,
        // or the reset were ignored, the curtain would be in "Hide" after the next frame.
        bus->Broadcast(TransitionEvent::REQUEST_RESET_HIDE);
        engine::Engine::RunFrames(1);
        EXPECT_TRUE(showing("Show"));
        // The same hide without a reset. It shows that the curtain stayed closed above because of
        // the reset, and not because it ignores hides.
        bus->Broadcast(TransitionEvent::REQUEST_HIDE);
        engine::Engine::RunFrames(1);
        EXPECT_TRUE(showing("Hide"));
        // The curtain goes before the bundle it was built with, and before the next title's
        // curtain is made, so the broadcasts of one pass are meant for one curtain.
        engine::Object::DestroyImmediate(made[0]);
        bundle->Unload(true);
    }
}

TEST_F(LinkBaseScenesTest, TheLandingPlanCancelsValueSymbolsOnceSixCanNoLongerBeReached) {
    // M fills every cell that a case does not list. C2 is also the key under which the plan's
    // cancel list is looked up.
    static constexpr int32_t C2 = 2, C3 = 3, M = 5;
    // [reel][row] of five reels of three rows; the value symbols at the cells given.
    const auto screen = [](std::vector<std::pair<int32_t, int32_t>> c2, std::vector<std::pair<int32_t, int32_t>> c3) {
        SpinProxy::Grid grid(5, std::vector<int32_t>(3, M));
        // Cells are written as {reel, row}, both from 0. The C3s are written last and would win a
        // cell named in both lists.
        for (auto [reel, row] : c2) grid[static_cast<size_t>(reel)][static_cast<size_t>(row)] = C2;
        for (auto [reel, row] : c3) grid[static_cast<size_t>(reel)][static_cast<size_t>(row)] = C3;
        return grid;
    };
    const struct {
        const char* name;
        SpinProxy::Grid screen;
        // One flag per reel: true once matches so far plus three cells for each later reel fall
        // below six. In the second case reel index 2 has 1 + 6 = 7 and goes on, index 3 has 2 + 3
        // = 5 and cancels, and index 4 ends on 4. In the third case the count never falls short,
        // ending on exactly 6, and the empty list stands for no entry at all.
        std::vector<bool> cancelled;  // per reel, from its stop on
    } cases[] = {
        // Reel 3's stop still allows 2 x 3 further cells: only the fourth reel's stop gives up.
        {"no value symbol", screen({}, {}), {false, false, false, true, true}},
        {"two by the fourth reel, one reel of three cells to come",
         screen({{2, 0}, {3, 1}, {4, 0}, {4, 1}}, {}),
         {false, false, false, true, true}},
        {"six with the C3s counted", screen({{0, 0}, {1, 1}, {2, 2}}, {{3, 0}, {3, 1}, {4, 2}}), {}},
    };
    for (const LinkScene& scene : LinkBaseScenes()) {
        SCOPED_TRACE(scene.file);
        const std::vector<engine::GameObject*> made =
            engine::SceneFile::ParseScene(PrespinCommand(scene.file, "Korvane.Slot.SymbolHitParseCmd_LinkGame"),
                                          scene.file)
                .Build();
        ASSERT_EQ(made.size(), 1u);
        StateSetting* prespin =
            made[0]->GetComponent<GameStateController>()->settingsCollection->Find(GameState::Prespin);
        // The helper kept only commands of the wanted type, so a size of one means that the scene
        // lists the plan exactly once in Prespin.
        ASSERT_TRUE(prespin && prespin->commands.size() == 1) << "the Prespin list plans the landings";
        const auto plan = std::dynamic_pointer_cast<SymbolHitParseCmd_LinkGame>(prespin->commands[0]);
        ASSERT_TRUE(plan);
        plan->Setup();
        auto reels = Shared<ReelProxy>();
        // Gives the reel model the same five reels of three cells as the screens above.
        reels->allSymbols.assign(5, std::vector<SymbolViewInfo>(3));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The broadcast carries no screen, so the spin model has to hold it before the event
            // goes out.
            Shared<SpinProxy>()->screenSymbol = c.screen;
            // Nothing here clears the cancel lists between cases. The last case expects no entry
            // although the one before it left one, so a new plan has to drop the old result.
            plan->DoReset();
            Shared<IListener>()->Broadcast(SpinProxyEvent::ON_SPIN_DATA_SETUP);
            EXPECT_TRUE(plan->isJobComplete());
            // Find gives a null pointer when the symbol has no entry, which is compared as an
            // empty list. The C3s need no lookup of their own: they count towards the entry of C2.
            const std::vector<bool>* cancelled = reels->symbolHitCancel.Find(C2);
            EXPECT_EQ(cancelled ? *cancelled : std::vector<bool>{}, c.cancelled);
        }
        // The command is put to sleep before its state machine is destroyed, and so before the
        // next scene's plan hears the same event.
        plan->Sleep();
        engine::Object::DestroyImmediate(made[0]);
    }
}

// The template a Link scene's collect flies from each cell to the total board.
std::string CollectSymbolTemplate(const std::string& file) {
    std::ifstream in(engine::BuildPaths::Content() / "bundles" / file);
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::string found;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        // Other views may have a field of the same name, so the component type is compared as
        // well. `contains` guards the const lookup, and a symbolPrefab that is not an object is
        // passed over.
        if (node.is_object() && node.contains("symbolPrefab") && node["symbolPrefab"].is_object() &&
            node["symbolPrefab"].value("component", "") == "Korvane.Slot.LinkCollectSymbolView")
            found = node["symbolPrefab"].value("asset", "");
        if (node.is_structured())
            for (const auto& child : node) walk(child);
    };
    walk(scene);
    // Empty when no collect template is found, which the test reports before it asks the bundle
    // for an asset.
    return found;
}

TEST_F(LinkBaseScenesTest, TheCollectsFlyingSymbolCarriesEachCellsValueAndPlaysItsFlourish) {
    const std::vector<LinkScene> scenes = LinkBaseScenes();
    ASSERT_EQ(scenes.size(), 2u) << "both Norvessa titles";
    for (const LinkScene& base : scenes) {
        // The Link scene is looked for in the same bundle as the base scene, under one file name
        // for both titles.
        const std::string file = base.bundle + "/NorvessaLink.scene.json";
        SCOPED_TRACE(file);
        auto bundle = engine::AssetBundle::LoadFromMemory(
            engine::BundleWriter::FromFolder(engine::BuildPaths::Content() / "bundles" / base.bundle).Build(),
            base.bundle);
        const std::string name = CollectSymbolTemplate(file);
        ASSERT_FALSE(name.empty()) << "the Link scene collects its cells";
        const auto prefab = bundle->LoadAsset<engine::GameObject>(name);
        ASSERT_TRUE(prefab);
        // The checks run on an instance, so the label and animator changes do not touch the loaded
        // prefab.
        engine::GameObject* made = engine::Object::Instantiate(*prefab);
        auto* flying = made->GetComponent<LinkCollectSymbolView>();
        ASSERT_TRUE(flying);
        ASSERT_TRUE(flying->linkNum) << "the flying symbol has a value label";
        flying->SetLinkNum(2, "1.5K");
        EXPECT_EQ(flying->linkNum->text, "1.5K");
        EXPECT_TRUE(flying->linkNum->gameObject()->activeSelf());
        // It plays its collect flourish for the flourish's length.
        flying->PlayAnimation("Link_SymbolC3CollectEnd", 0, 0);
        ASSERT_TRUE(flying->animator());
        // Read with no frame run in between, so the animation has to start within the call itself.
        const engine::AnimatorStateInfo playing = flying->animator()->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(playing.IsName("Link_SymbolC3CollectEnd"));
        EXPECT_GT(playing.length, 0.0f);
        // A jackpot cell flies with its jackpot's look and no figure.
        flying->SetJackpotSprite(10003);
        // The label still held "1.5K", so an empty text proves that the jackpot call clears it.
        // 10003 is the code that LinkProxy names "Mini".
        EXPECT_EQ(flying->linkNum->text, "");
        engine::Object::DestroyImmediate(made);
        bundle->Unload(true);
    }
}

}  // namespace
