/*
 * Loads small scenes written as JSON out of a bundle built in memory and checks that the values in
 * the text arrive in the fields of the C++ components. A test hands its scene text to Bundle(),
 * loads it under the name "Game", runs one frame and then looks the objects up by name. That one
 * scene name ties the tests to TearDown, which unloads the scene before the container and the
 * bundles go. Refused scenes are judged by the missing object and by the text in the captured log.
 */
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Button.h"
#include "slot/framework/autoplay/OptionModifyGroup.h"
#include "slot/framework/reels/ReelView.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/state/GameStateController.h"
#include "slot/framework/state/SimpleStateTransitionCmd.h"
#include "slot/framework/tests/SceneMap.h"
#include "slot/framework/ui/ClickMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SceneFileFixture {

// Hears what a scene's buttons send it.
class Receiver : public engine::Behaviour {
public:
    // Kept in the order of the calls, so a test can check which button spoke when as well as what
    // it sent.
    std::vector<int32_t> counts;
    int32_t plain = 0;
    void Count(int32_t count) { counts.push_back(count); }
    void Press() { ++plain; }
};

}  // namespace SceneFileFixture

// The registered names are what scene text uses: the type string in "type", and "Count" or "Press"
// in a button's "methodName". No compiler ties the two sides together, so a rename here needs the
// same change in kPanels.
ENGINE_TYPE(SceneFileFixture::Receiver, "SceneFileFixture.Receiver") {
    using SceneFileFixture::Receiver;
    type.Base<engine::Behaviour>().Method("Count", &Receiver::Count).Method("Press", &Receiver::Press);
}

namespace {

using Korvane::Slot::GameState;

// A game scene as a bundle gives it: the binding map as a text asset of its XML, a state machine
// whose commands are written inline, the reels' and the sound settings inline.
constexpr const char* kGame = R"({"objects": [
  {"name": "SlotScene", "components": [{"type": "ZentIoC.InjectSettingContainer",
                                        "fields": {"setting": [{"asset": "Map"}]}}]},
  {"name": "Machine", "components": [{"type": "Korvane.Slot.GameStateController", "fields": {"settingsCollection":
      {"settings": [{"state": "Init", "commands": [{"type": "Korvane.Slot.SimpleStateTransitionCmd",
                                                    "fields": {"nextState": "Idle", "isLazy": true}}]},
                    {"state": "Idle", "commands": []}]}}}]},
  {"name": "Reels", "active": false, "components": [{"type": "Korvane.Slot.ReelView", "fields": {
      "reelSetting": {"passCount": 3}, "symbolSettingCollection": {"symbolSettings": [{}, {"layerName": "Top"}]}}}]},
  {"name": "Sound", "active": false, "components": [{"type": "Korvane.MixerController", "fields": {
      "soundSetting": [{"audioClips": [{"asset": "Tune"}]}]}}]}]})";

// Holds what outlives a single load: the captured log, and the flag that tells TearDown whether an
// injection container has to be released.
class SceneFileValuesTest : public enginetest::EngineFixture {
protected:
    // Takes things down in the reverse order of their making: the scene's objects, the container
    // read from its map, the bundles that supplied both, and last the engine fixture.
    void TearDown() override {
        // A test whose scene was refused, or that stopped early, may have nothing loaded, so the
        // unload is asked for only when there is a scene.
        if (engine::SceneManager::GetSceneByName("Game").isLoaded()) {
            engine::SceneManager::UnloadSceneAsync("Game");
            // The unload is asynchronous; this frame lets it finish before the container and the
            // assets are taken away.
            engine::Engine::RunFrames(1);
        }
        // Releasing with no container would make one, and with no map in the scenes that fails.
        if (madeContainer) Injector::Release();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        EngineFixture::TearDown();
    }
    // Packs any scene text beside the same two assets, so a scene may name "Map" and "Tune"
    // without bringing them. The scene is filed as "Game" whatever its text holds, which is why
    // the tests load that name.
    static std::shared_ptr<engine::AssetBundle> Bundle(const std::string& scene) {
        return engine::AssetBundle::LoadFromMemory(
            engine::BundleWriter("game")
                .AddAsset("Map", "TextAsset", "Map.xml", slottest::SceneMap())
                .AddAsset("Tune", "AudioClip", "Tune.clip.json",
                          R"({"name": "Tune", "length": 2.0, "frequency": 1000, "channels": 1})")
                .AddScene("Game", "Game.scene.json", scene)
                .Build());
    }
    // Goes from the object "Machine" to the first command of its Init state. It checks nothing on
    // the way, so call it only when a scene with that machine is loaded; at(0) throws on an empty
    // command list. The result shares ownership, so a caller may keep the command after its scene
    // is gone.
    static std::shared_ptr<Korvane::ICommand> FirstCommand() {
        auto* machine = engine::GameObject::Find("Machine")->GetComponent<Korvane::Slot::GameStateController>();
        return machine->settingsCollection->Find(GameState::Init)->commands.at(0);
    }
    engine::LogCapture log;
    // Set by a test once it has loaded a scene with a binding map; it stays false for the scenes
    // that have none.
    bool madeContainer = false;
};

TEST_F(SceneFileValuesTest, AGameSceneReadsItsMapItsStateCommandsAndItsReelSettingsAndEachLoadMakesItsOwn) {
    auto bundle = Bundle(kGame);
    engine::SceneManager::LoadScene("Game", engine::LoadSceneMode::Additive);
    engine::Engine::RunFrames(1);
    // Set ahead of the first ASSERT, because a failed ASSERT leaves the test at once and TearDown
    // still has to know about the container.
    madeContainer = true;
    ASSERT_NE(engine::GameObject::Find("Machine"), nullptr) << "the scene loads";
    auto* holder = engine::GameObject::Find("SlotScene")->GetComponent<ZentIoC::InjectSettingContainer>();
    ASSERT_EQ(holder->setting.size(), 1u);
    ASSERT_TRUE(holder->GetContent()) << "the map's XML was read";
    // Held until the end of the test on purpose. While this pointer lives, the old command's
    // memory can't be used again, so the second load can't produce an equal address by chance.
    const std::shared_ptr<Korvane::ICommand> first = FirstCommand();
    auto* move = dynamic_cast<Korvane::Slot::SimpleStateTransitionCmd*>(first.get());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->nextState, GameState::Idle);
    EXPECT_TRUE(move->isLazy) << "a base class's field is set too";
    Korvane::Slot::ReelView* reels = nullptr;  // left inactive: no models for it here
    Korvane::MixerController* sound = nullptr;
    // Reels and Sound are inactive, so they are picked from the scene's root objects instead of
    // being asked for with Find.
    for (engine::GameObject* root : engine::SceneManager::GetSceneByName("Game").GetRootGameObjects()) {
        if (root->name() == "Reels") reels = root->GetComponent<Korvane::Slot::ReelView>();
        if (root->name() == "Sound") sound = root->GetComponent<Korvane::MixerController>();
    }
    // The order of the conditions matters: the size is checked before element 0 is read, so a list
    // that came out empty fails the test instead of crashing it.
    ASSERT_TRUE(sound && sound->soundSetting.size() == 1u && sound->soundSetting[0]);
    ASSERT_EQ(sound->soundSetting[0]->audioClips.size(), 1u);
    EXPECT_EQ(sound->soundSetting[0]->audioClips[0]->name(), "Tune");
    ASSERT_TRUE(reels && reels->reelSetting && reels->symbolSettingCollection);
    EXPECT_EQ(reels->reelSetting->passCount, 3);
    // The first entry in the text is an empty {}; it still has to become an element, which makes
    // the size 2 and puts "Top" at index 1.
    ASSERT_EQ(reels->symbolSettingCollection->symbolSettings.size(), 2u);
    EXPECT_EQ(reels->symbolSettingCollection->symbolSettings[1].layerName, "Top");

    // The scene goes first, then a frame, then the container, so the second load starts without
    // either. The bundle stays loaded, which means both loads read the same scene text.
    engine::SceneManager::UnloadSceneAsync("Game");
    engine::Engine::RunFrames(1);
    Injector::Release();
    engine::SceneManager::LoadScene("Game", engine::LoadSceneMode::Additive);
    engine::Engine::RunFrames(1);
    EXPECT_NE(FirstCommand(), first) << "a command keeps its run state, so a second load makes new ones";
}

// The three cases break one thing each: a type that isn't registered, a registered type that is no
// command, and a real command with a misspelt field. In each case the whole machine has to be
// missing, not just the one command.
TEST_F(SceneFileValuesTest, ACommandThatCannotBeMadeFailsTheSceneNamingIt) {
    // `message` is only a part of the expected log line, since it is searched for with Contains.
    const struct {
        const char* command;
        const char* message;
    } cases[] = {
        {R"({"type": "Korvane.Slot.NoSuchCmd"})", "unknown type \"Korvane.Slot.NoSuchCmd\""},
        {R"({"type": "Korvane.Slot.ReelSetting"})", "\"Korvane.Slot.ReelSetting\" is no command that can be made"},
        {R"({"type": "Korvane.Slot.SimpleStateTransitionCmd", "fields": {"nextStat": "Idle"}})",
         "has no field \"nextStat\""},
    };
    // The log is not emptied between the passes. That works because the three messages differ, so
    // a line from an earlier case can't satisfy a later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The command's text is set into the innermost list, and the tail closes what is open
        // there: the list, its state, the settings, the collection, and so on out to the root
        // object.
        const std::string scene = std::string(R"({"objects": [{"name": "Machine", "components": [
            {"type": "Korvane.Slot.GameStateController", "fields": {"settingsCollection":
                {"settings": [{"state": "Init", "commands": [)") +
                                  c.command + "]}]}}}]}]}";
        auto bundle = Bundle(scene);
        engine::SceneManager::LoadScene("Game", engine::LoadSceneMode::Additive);
        engine::Engine::RunFrames(1);
        EXPECT_EQ(engine::GameObject::Find("Machine"), nullptr);
        EXPECT_TRUE(log.Contains(c.message));
        // The next pass builds a bundle with the same bundle and scene names, so this one has to
        // be gone before it is loaded.
        engine::AssetBundle::UnloadAllAssetBundles(true);
    }
}

// The panels' pieces as a bundle writes them: an option row's range and hold intervals as pairs of
// numbers, a language table by its language's code, and a row of buttons that each send their
// own count to one receiver.
constexpr const char* kPanels = R"({"objects": [
  {"name": "Row", "active": false, "components": [{"type": "Korvane.Slot.OptionModifyGroup", "fields": {
      "valueRange": [10, 500], "intervalSettings": [[0, 0.2], [1, 0.05]]}}]},
  {"name": "Language", "active": false, "components": [{"type": "Korvane.LanguageService", "fields": {"languageTables": [
      {"languageType": "SPA", "languageTable": [{"languageSettings": [{"id": "HELP_LINES", "content": "Lineas"}]}]}]}}]},
  {"name": "Panel", "components": [{"type": "SceneFileFixture.Receiver"}]},
  {"name": "Start25", "components": [{"type": "engine.Button"}, {"type": "Korvane.Slot.ClickMessage", "fields": {
      "receiver": {"ref": "Panel"}, "methodName": "Count", "sendArgument": true, "argument": 25}}]},
  {"name": "Endless", "components": [{"type": "engine.Button"}, {"type": "Korvane.Slot.ClickMessage", "fields": {
      "receiver": {"ref": "Panel"}, "methodName": "Count", "sendArgument": true, "argument": -1}}]},
  {"name": "Close", "components": [{"type": "engine.Button"}, {"type": "Korvane.Slot.ClickMessage", "fields": {
      "receiver": {"ref": "Panel"}, "methodName": "Press"}}]}]})";

// This scene has no binding map, so madeContainer stays false and TearDown leaves the injector
// alone.
TEST_F(SceneFileValuesTest, PanelsReadTheirRangesLanguagesAndButtonCountsFromTheSceneFile) {
    auto bundle = Bundle(kPanels);
    engine::SceneManager::LoadScene("Game", engine::LoadSceneMode::Additive);
    engine::Engine::RunFrames(1);
    engine::GameObject* row = nullptr;
    engine::GameObject* language = nullptr;
    for (engine::GameObject* root : engine::SceneManager::GetSceneByName("Game").GetRootGameObjects()) {
        if (root->name() == "Row") row = root;
        if (root->name() == "Language") language = root;
    }
    ASSERT_TRUE(row && language) << "the scene loads";
    const auto* group = row->GetComponent<Korvane::Slot::OptionModifyGroup>();
    EXPECT_EQ(group->valueRange, (std::pair<int32_t, int32_t>(10, 500)));
    // Compared exactly, without a tolerance: 0.2 and 0.05 from the text must be stored as the same
    // floats as the literals here.
    EXPECT_EQ(group->intervalSettings, (std::vector<std::pair<float, float>>{{0.0f, 0.2f}, {1.0f, 0.05f}}));
    const auto* service = language->GetComponent<Korvane::LanguageService>();
    ASSERT_EQ(service->languageTables.size(), 1u);
    // The text gives the language as the enumerator's name, "SPA", not as a number.
    EXPECT_EQ(service->languageTables[0].languageType, ::LanguageType::SPA);
    ASSERT_EQ(service->languageTables[0].languageTable.size(), 1u);
    EXPECT_EQ(service->languageTables[0].languageTable[0]->languageSettings.at(0).content, "Lineas");

    // Start25 is pressed twice, with the others between, to show that a button keeps its own
    // argument and can be used again. Close calls Press, so it raises `plain` and adds nothing to
    // `counts`.
    for (const char* name : {"Start25", "Endless", "Close", "Start25"})
        engine::GameObject::Find(name)->GetComponent<engine::Button>()->onClick().Invoke();
    const auto* panel = engine::GameObject::Find("Panel")->GetComponent<SceneFileFixture::Receiver>();
    EXPECT_EQ(panel->counts, (std::vector<int32_t>{25, -1, 25})) << "each button its own count";
    EXPECT_EQ(panel->plain, 1) << "a button without a count sends none";
}

}  // namespace
