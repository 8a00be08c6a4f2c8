/*
 * Loads the shipped prefabs of the common bundle and runs them in the engine, checking the score
 * meter and the mini game whole, with parts removed, and as a scene added on top of another. The
 * fixture builds the bundle in memory from its source folder, so the tests see the files as they
 * are on disk. Tests of broken prefabs instead edit a file's JSON and instantiate the result
 * through Place. Logged errors pile up in the base fixture's list during a test, so the expected
 * counts are running totals.
 */
#include "bingo/base/JackpotGameManager.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/CustomTimmerAddLevel.h"
#include "bingo/common/GUIScore.h"
#include "bingo/common/minigame/MiniGameController.h"
#include "bingo/common/tests/CommonTestSupport.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SceneFile.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

using namespace engine;
using namespace Korvane::Bingo::Common;
using nlohmann::json;

namespace {

// The parent of a score meter, told when its move clips end.
class MeterHolder : public Behaviour {
public:
    void MoveOutDone() { done.push_back("out"); }
    void MoveInDone() { done.push_back("in"); }
    std::vector<std::string> done;
};

}  // namespace

// Registers the two methods under the names by which the meter reports to its parent. Renaming a
// string here would leave `done` empty, though the code would still compile.
ENGINE_TYPE(MeterHolder, "MeterHolderForTests") {
    type.Base<Behaviour>()
        .Method("MoveOutDone", &MeterHolder::MoveOutDone)
        .Method("MoveInDone", &MeterHolder::MoveInDone);
}

namespace {

const std::filesystem::path kBundle = Settings::ContentDir() / "bundles" / "bingocommon";

class PrefabTest : public commontest::CommonFixture {
protected:
    // The base fixture comes up before the bundle is loaded, and TearDown goes the other way
    // round, unloading the bundle first.
    void SetUp() override {
        CommonFixture::SetUp();
        bundle = AssetBundle::LoadFromMemory(BundleWriter::FromFolder(kBundle).Build(), "bingocommon");
    }
    void TearDown() override {
        bundle->Unload(true);
        CommonFixture::TearDown();
    }
    // A file that cannot be opened reads as empty text, which the parser refuses with an
    // exception, so a wrong name fails the test at once.
    static json Source(const char* file) {
        std::ifstream in(kBundle / file);
        return json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Returns a reference into `object`, so an edit to the result changes the caller's document.
    // The first component of the type wins, and finding none throws instead of giving an empty
    // value.
    static json& ComponentOf(json& object, const std::string& type) {
        for (json& component : object["components"])
            if (component["type"] == type) return component;
        throw std::runtime_error("no " + type);
    }
    // The template is kept in `templates`, so it lives as long as the fixture and not just for
    // this call.
    GameObject* Place(const json& prefab, Transform* parent = nullptr) {
        templates.push_back(PrefabFile::Load(prefab.dump(), "test.prefab.json", "bingocommon"));
        return Object::Instantiate(*templates.back(), parent);
    }

    std::shared_ptr<AssetBundle> bundle;
    std::vector<std::shared_ptr<GameObject>> templates;
};

TEST_F(PrefabTest, ScoreMeterPrefabShowsAmountsAndReportsItsMoves) {
    auto* holder = GameObject::Create("JackpotView")->AddComponent<MeterHolder>();
    GameObject* meter = Object::Instantiate(*bundle->LoadAsset<GameObject>("GUIScore"), holder->transform());
    auto* score = meter->GetComponent<GUIScore>();
    // One frame lets the meter start, so anything it finds missing is already in `errors` at the
    // next check.
    Engine::RunFrames(1);
    EXPECT_TRUE(errors.empty());
    ASSERT_NE(score->TweenAnimation(), nullptr);
    score->SetScoreImmediate(123456);
    // 123456 has six digits, which take slots 4 to 9; slot 3 and the first comma are leading
    // places and stay hidden.
    EXPECT_FALSE(score->ImageNumber[3]->activeSelf());
    EXPECT_TRUE(score->ImageNumber[4]->activeSelf());
    EXPECT_FALSE(score->ImageComma[0]->activeSelf());
    EXPECT_TRUE(score->ImageComma[1]->activeSelf());
    meter->SendMessage("SetScore", Any(uint64_t(123999)));
    // SetScore counts towards its target over many frames, unlike SetScoreImmediate, so the test
    // waits for the value, with a frame limit in case it never arrives.
    EXPECT_TRUE(Engine::RunUntil([&] { return score->m_ulNowScore == 123999u; }, RunLimit::Frames(20000)));

    score->MoveOute();
    // The out clip must end before MoveIn is called, or the holder would not hear "out" and then
    // "in" as expected below.
    Engine::RunFor(0.75);
    score->MoveIn();
    Engine::RunFor(0.75);
    EXPECT_EQ(holder->done, (std::vector<std::string>{"out", "in"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefabTest, MissingObjectsAndClipsGiveOneErrorNamingThem) {
    // A reference to an object the prefab lacks is refused whole, naming the place.
    json dangling = Source("GUIScore.prefab.json");
    ComponentOf(dangling["root"], "Korvane.Bingo.Common.GUIScore")["fields"]["ImageDot"] = {{"ref", "GUIScore/Point"}};
    // Caught by hand rather than with EXPECT_THROW, since the message has to be searched for the
    // field's name.
    try {
        Place(dangling);
        ADD_FAILURE() << "a dangling reference loaded";
    } catch (const SceneFileError& e) {
        EXPECT_NE(std::string(e.what()).find("ImageDot"), std::string::npos) << e.what();
    }

    // Parts left unset are named in one error when the meter starts; it still draws what it has.
    json partial = Source("GUIScore.prefab.json");
    json& fields = ComponentOf(partial["root"], "Korvane.Bingo.Common.GUIScore")["fields"];
    fields.erase("ImageDot");
    fields["ImageNumber"].erase(9);
    // The first clip is the move-out one. Its absence adds nothing to the start error and is
    // reported only when MoveOute asks for it.
    ComponentOf(partial["root"], "engine.Animation")["fields"]["clips"].erase(0);
    auto* score = Place(partial)->GetComponent<GUIScore>();
    Engine::RunFrames(1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ImageNumber[9]"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("ImageDot"), std::string::npos) << errors[0];
    // Counting must still reach its target with a digit slot and the dot gone.
    score->SetScore(5000);
    EXPECT_TRUE(Engine::RunUntil([&] { return score->m_ulNowScore == 5000u; }, RunLimit::Frames(20000)));
    score->MoveOute();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("BlackoutMoveOut"), std::string::npos) << errors[1];

    // A mini game without its angel says so once and runs the rest of its show.
    json noAngel = Source("MiniGame.prefab.json");
    ComponentOf(noAngel["root"], "Korvane.Bingo.Common.MiniGameController")["fields"].erase("m_Angel");
    auto* controller = Place(noAngel)->GetComponent<MiniGameController>();
    Engine::RunFrames(1);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[2].find("m_Angel"), std::string::npos) << errors[2];
    controller->ChangeState(EMiniGameState::Into);
    // Into comes first, then Shooting, and only then are the ball and the closing notification
    // posted, so the show runs through its steps without the angel.
    controller->ChangeState(EMiniGameState::Shooting);
    PBNotificationCenter::Instance().PostNotification(Notification(
        this, 21003, Any(std::shared_ptr<IJackpotBalData>(std::make_shared<JackpotBallData>(7, 1, false)))));
    PBNotificationCenter::Instance().PostNotification(this, 21018);
    Engine::RunFor(6);
    // Still three: the angel was named at the start and is not reported again by the steps that
    // would use it.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(PrefabTest, MiniGameSceneLoadsOnTopAndIgnoresTheBusOnceUnloaded) {
    // The builder captures the fixture to reach its bundle, so it must not outlive the test; it is
    // unregistered at the end. It also names the instance, which is what the Find below relies on.
    SceneManager::RegisterBuilder("Zorbane", [this](Scene&) {
        Object::Instantiate(*bundle->LoadAsset<GameObject>("MiniGame"))->SetName("MiniGame");
    });
    bool loaded = false;
    CustomTimmerAddLevel::AddTimerByAddLevel("Zorbane", [&] { loaded = true; });
    ASSERT_TRUE(Engine::RunUntil([&] { return loaded; }, RunLimit::Seconds(2)));
    GameObject* mini = GameObject::Find("MiniGame");
    ASSERT_NE(mini, nullptr);
    int destroyed = 0;
    // Counts the calls, so that a controller destroyed twice would show as well as one not
    // destroyed at all.
    mini->GetComponent<MiniGameController>()->OnDestroyAction.Add([&] { ++destroyed; });

    SceneManager::UnloadSceneAsync("Zorbane");
    // Unloading is asynchronous and gets two frames to finish. From here on `mini` must not be
    // used.
    Engine::RunFrames(2);
    EXPECT_EQ(destroyed, 1);
    // The controller is gone, so these notifications must find no handler of its own. One left
    // subscribed would run on a destroyed object.
    PBNotificationCenter::Instance().PostNotification(Notification(
        this, 21003, Any(std::shared_ptr<IJackpotBalData>(std::make_shared<JackpotBallData>(3, 1, false)))));
    PBNotificationCenter::Instance().PostNotification(this, 21004, int32_t(10));
    Engine::RunFrames(2);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(traceErrors.empty());
    SceneManager::UnregisterBuilder("Zorbane");
}

}  // namespace
