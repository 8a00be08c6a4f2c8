/*
 * Runs the shared client views against prefabs built from the content folder, or against small
 * trees made by hand, and checks what each view shows and which messages it sends on. Input
 * reaches a view as a message by name, a notification code or a direct call; frames then move the
 * clock, and Listener and Counter record what comes out. The fixtures build on each other: the
 * base one loads the bundles and the PBController and GUI roots, and the video and movie ones add
 * a data folder or a fixed screen. Tests that need real rounds open a table first, which starts a
 * seeded host and connects the model to it. Machine lock, screen size and data path are shared
 * state, so each TearDown puts back what its tests may have changed.
 */
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/GUIScore.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BlackoutJackpotBingo.h"
#include "bingo/common/client/views/DemoMovie.h"
#include "bingo/common/client/views/Duradez888IconController.h"
#include "bingo/common/client/views/JackpotController.h"
#include "bingo/common/client/views/JackpotWiner.h"
#include "bingo/common/client/views/MeshMovieApply.h"
#include "bingo/common/client/views/MessageBoardController.h"
#include "bingo/common/client/views/MoviePlayer.h"
#include "bingo/common/client/views/PatternLineController.h"
#include "bingo/common/client/views/ScreenMovie.h"
#include "bingo/common/client/views/SymbolHelpController.h"
#include "bingo/common/client/views/SymbolMessageController.h"
#include "bingo/common/client/views/UIUnderController.h"
#include "bingo/common/tests/BusListener.h"
#include "bingo/common/tests/CommonTestSupport.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/quenmoor/client/tests/SeededQuenmoorHost.h"
#include "bingo/quenmoor/model/PBPattern.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SceneFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Settings.h"
#include "engine/sdk/Platform.h"
#include "engine/ui/GUI.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <thread>

using namespace engine;
using namespace Korvane::Bingo::Client;
namespace Common = Korvane::Bingo::Common;
using nlohmann::json;
using RIZori::Quenmoor::PatternBingoManager;

namespace {

// Stands where the views' neighbours stand: keeps what it was told by name.
class Listener : public Behaviour {
public:
    // The argument is written into the entry, so one comparison of the vector checks name, value
    // and order together.
    void BallMessage(int32_t count) { heard.push_back("BallMessage " + std::to_string(count)); }
    void GameDisconnect() { heard.push_back("GameDisconnect"); }
    void FeatureDisplayed() { heard.push_back("FeatureDisplayed"); }
    void BonusAdded() { heard.push_back("BonusAdded"); }
    void ButtonClicked(ButtonMessage message) {
        heard.push_back("ButtonClicked " + std::to_string(static_cast<int>(message)));
    }
    void WinJackPotIsClose() { heard.push_back("WinJackPotIsClose"); }
    void moveIn() { heard.push_back("moveIn"); }
    void jpServerOffLine() { heard.push_back("jpServerOffLine"); }
    std::vector<std::string> heard;
};

// Counts the notifications of the codes it watches.
class Counter : public bingotest::BusListener {
public:
    using BusListener::BusListener;
    // operator[] starts a missing code at 0, so reading seen for a code that never came also gives
    // 0.
    void OnNotify(const Notification& n) override { ++seen[n.m_iMsgCode]; }
    std::map<int32_t, int> seen;
};

}  // namespace

// SendMessage goes by these names, so a handler added to the class has to be added here as well
// before a test can hear it.
ENGINE_TYPE(Listener, "Tests.PanelListener") {
    type.Base<Behaviour>()
        .Method("BallMessage", &Listener::BallMessage)
        .Method("GameDisconnect", &Listener::GameDisconnect)
        .Method("FeatureDisplayed", &Listener::FeatureDisplayed)
        .Method("BonusAdded", &Listener::BonusAdded)
        .Method("ButtonClicked", &Listener::ButtonClicked)
        .Method("WinJackPotIsClose", &Listener::WinJackPotIsClose)
        .Method("moveIn", &Listener::moveIn)
        .Method("jpServerOffLine", &Listener::jpServerOffLine);
}

namespace {

const std::filesystem::path kBundle = Settings::ContentDir() / "bundles" / "quenmoor";
const std::filesystem::path kSharedBundle = Settings::ContentDir() / "bundles" / "bingocommon";

// The shipped Quenmoor bundle, its panels placed under a "GUI" root inside "PBController".
class PanelViews : public commontest::CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        // The shared bundle is loaded before Quenmoor's and unloaded after it, so it is there for
        // the whole life of the other one. Both are built in memory from the source folders.
        shared = AssetBundle::LoadFromMemory(BundleWriter::FromFolder(kSharedBundle).Build(), "bingocommon");
        bundle = AssetBundle::LoadFromMemory(BundleWriter::FromFolder(kBundle).Build(), "quenmoor");
        root = GameObject::Create("PBController");
        rootListener = root->AddComponent<Listener>();
        gui = GameObject::Create("GUI");
        gui->transform()->SetParent(root->transform());
        guiListener = gui->AddComponent<Listener>();
    }
    void TearDown() override {
        // Null when a test has destroyed the tree itself. The views go before the host stops and
        // before the bundles whose assets they show are unloaded.
        if (root) Object::DestroyImmediate(root);
        quenmoortest::StopSeededHost(host);
        bundle->Unload(true);
        shared->Unload(true);
        // The lock is static, so a test that stops early while locked would otherwise hold up the
        // ones after it.
        PBController::SetMachineLock(false);
        CommonFixture::TearDown();
    }
    // The copy goes under GUI, where guiListener and, one level up, rootListener stand ready to
    // hear what the view sends.
    GameObject* Place(const char* prefab) {
        return Object::Instantiate(*bundle->LoadAsset<GameObject>(prefab), gui->transform());
    }
    // The prefab's source, edited, placed as if shipped that way.
    GameObject* PlaceEdited(const char* file, const std::function<void(json&)>& edit) {
        std::ifstream in(kBundle / file);
        json source = json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        edit(source);
        // The list keeps the edited template alive until the fixture goes, beyond the copy made
        // from it on the next line.
        templates.push_back(PrefabFile::Load(source.dump(), file, "quenmoor"));
        return Object::Instantiate(*templates.back(), gui->transform());
    }
    // Joins two lists, all of errors first and then all of traceErrors. Positions in the result
    // give the order of time only within one list.
    std::vector<std::string> AllErrors() const {
        std::vector<std::string> all = errors;
        all.insert(all.end(), traceErrors.begin(), traceErrors.end());
        return all;
    }
    // The real host with Quenmoor's server on a seeded source and the model connected to it.
    void OpenTable() {
        // The fixed seed makes the rounds drawn by the host repeatable, so a test that waits for a
        // win finds the same one on each run.
        host = quenmoortest::StartSeededHost(20261226);
        ASSERT_TRUE(BingoDummyServer::withServer([](const KorvaneServer* server) { return server != nullptr; }));
        host->SetGame(
            BingoProtocol::GameType::Quenmoor, 1, 100000, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        model = &PatternBingoManager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        // Tests read the bet and the pay table straight after this, so the model must have
        // finished its start-up exchange first.
        ASSERT_TRUE(FramesUntil([&] { return model->bInitDone(); }));
    }
    // Frames until the condition holds; the host answers on its own thread.
    bool FramesUntil(const std::function<bool()>& condition) {
        // Each pass runs an engine frame and then the model's update. The model was created with
        // manual ticks, so it is driven from here.
        return quenmoortest::FramesUntil(model, condition, [this] {
            Engine::Tick();
            model->Update();
        });
    }

    std::shared_ptr<AssetBundle> bundle, shared;
    std::vector<std::shared_ptr<GameObject>> templates;
    GameObject* root = nullptr;
    GameObject* gui = nullptr;
    Listener* rootListener = nullptr;
    Listener* guiListener = nullptr;
    BingoDummyServer* host = nullptr;
    PatternBingoManager* model = nullptr;
};

// Gives a readable marker instead of null when the object or its TextMesh is absent, so the failed
// comparison prints the path.
std::string TextAt(GameObject* object, const std::string& path) {
    Transform* child = object->transform()->Find(path);
    auto* text = child ? child->gameObject()->GetComponent<TextMesh>() : nullptr;
    return text ? text->text : "<missing " + path + ">";
}

}  // namespace

TEST(PatternPrices, LabelsMarkThousandsAndMillions) {
    struct Case {
        int32_t price, bet;
        const char* text;
    };
    // The text is price times bet. 9999 stays plain, 1000 x 10 is 10000 and becomes "10-", 2500 x
    // 5 is 12500 and becomes "12.5-", and 1000 x 1000 reaches the million mark as "1/".
    for (const Case& c :
         {Case{9999, 1, "9999"}, Case{1000, 10, "10-"}, Case{2500, 5, "12.5-"}, Case{999999, 1, "999.999-"},
          Case{1000, 1000, "1/"}, Case{1500, 1000, "1.5/"}, Case{3, 7, "21"}})
        EXPECT_EQ(PatternIconController::PriceText(c.price, c.bet), c.text) << c.price << " x " << c.bet;
}

TEST_F(PanelViews, PatternIconsShowThePaysForTheBetAndLightThePatternsTheCardsWonInASeededRound) {
    OpenTable();
    errors.clear(), traceErrors.clear();  // the host's own traces
    GameObject* patterns = Place("Patterns");
    auto* icons = patterns->GetComponent<Duradez888IconController>();
    ASSERT_NE(icons, nullptr);
    Engine::Tick();
    ASSERT_TRUE(AllErrors().empty()) << AllErrors().front();

    // The labels show the pay table's prizes: label k shows the pattern of kLabelPattern[k].
    const int32_t kLabelPattern[] = {0, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // The twelve labels cover ids 0, 4 and 6 to 15. Ids 1, 2, 3 and 5 have no label, although they
    // do have lights, which are checked further down.
    for (int32_t k = 0; k < 12; ++k)
        EXPECT_EQ(icons->prices[static_cast<size_t>(k)], PatternBingoManager::GetPatternByID(kLabelPattern[k])->iPrize)
            << k;
    patterns->SendMessage("SetBet", Any(model->iBet()));  // as the idle state sends it
    for (int32_t k = 0; k < 12; ++k) {
        const std::string label = "Pattern" + std::to_string(k) + "/Text";
        EXPECT_EQ(TextAt(patterns, label),
                  PatternIconController::PriceText(icons->prices[static_cast<size_t>(k)], model->iBet()));
        EXPECT_EQ(patterns->transform()->Find(label)->localPosition().z, -10.0f);
    }

    // Rounds until one of the cards wins something in its 30 dealt balls.
    std::set<int32_t> won;
    // The limit of 20 rounds keeps the test finite if no card wins; the assertion after the loop
    // then reports it.
    for (int round = 0; round < 20 && won.empty(); ++round) {
        // Made anew in each round and before anything is posted, so the counts start at 0 and an
        // answer from the round before cannot end the wait.
        Counter plays{20028, 20026};
        PBNotificationCenter::Instance().PostNotification(nullptr, 10002);
        PBNotificationCenter::Instance().PostNotification(nullptr, 10018);
        ASSERT_TRUE(FramesUntil([&] { return plays.seen[20028] > 0; }));
        // The query gives null for a ball that won nothing. The set merges patterns won by several
        // cards or on several balls.
        for (int32_t b = 0; b < 30; ++b)
            if (const auto* ids = model->QueryWonPatternID(b))
                for (auto id : *ids) won.insert(static_cast<int32_t>(id));
        // Leaves before 10017 is posted, so the icons below recover from the winning round as it
        // stands.
        if (!won.empty()) break;
        PBNotificationCenter::Instance().PostNotification(nullptr, 10017);
        ASSERT_TRUE(FramesUntil([&] { return plays.seen[20026] > 0; }));
    }
    ASSERT_FALSE(won.empty());

    icons->StandBy();
    // Balls count from 0, so 29 is the last of the 30. The stand-by before it clears the lights,
    // which leaves recovery as the only source of what is lit.
    icons->RecoverData(29);
    for (int32_t id = 0; id < 16; ++id) {
        Renderer* light = icons->lights[static_cast<size_t>(id)].Get();
        ASSERT_NE(light, nullptr);
        const bool lit = won.count(id) != 0;
        EXPECT_EQ(icons->IsLit(id), lit) << id;
        EXPECT_EQ(light->enabled(), lit) << id;
        // The object's name changes along with the renderer: a light that is out carries a leading
        // underscore. Both have to agree with the won set.
        EXPECT_EQ(light->gameObject()->name(), lit ? "Backlight" : "_Backlight") << id;
    }
    // The next round's stand-by puts every light out.
    icons->StandBy();
    EXPECT_EQ(icons->flags, 0u);
    for (const auto& light : icons->lights) EXPECT_FALSE(light->enabled());
}

TEST_F(PanelViews, WonPatternsBlinkTogetherUntilTheBlinkStopsWithThemLit) {
    GameObject* patterns = Place("Patterns");
    auto* icons = patterns->GetComponent<Duradez888IconController>();
    Engine::Tick();
    icons->StandBy();
    icons->Toggle({2, 5});
    auto lit = [&](int32_t id) { return icons->lights[static_cast<size_t>(id)]->enabled(); };
    // Collects the states seen over the frames. Ending with both false and true proves a real
    // blink, where a light stuck in either state would leave one entry.
    std::set<bool> seen;
    for (int i = 0; i < 12; ++i) {
        Engine::Tick();
        EXPECT_EQ(lit(2), lit(5)) << "frame " << i;
        EXPECT_FALSE(lit(3)) << "a pattern not won stays dark, frame " << i;
        seen.insert(lit(2));
    }
    EXPECT_EQ(seen, (std::set<bool>{false, true})) << "the won patterns go on and off";

    // Stopped, they stay in the lit frame however long the round's end lasts.
    patterns->SendMessage("StopBlink");
    // Checks before it ticks, so the very frame in which the blink was stopped must already be
    // lit.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(lit(2) && lit(5)) << "frame " << i;
        EXPECT_FALSE(lit(3));
        Engine::Tick();
    }
    // The next round's stand-by puts them out and the clip no longer reaches them.
    patterns->SendMessage("StandBy");
    // Ticks before it checks, so a clip that still reached the lights would have had its chance to
    // switch them on again.
    for (int i = 0; i < 6; ++i) {
        Engine::Tick();
        EXPECT_FALSE(lit(2) || lit(5)) << "frame " << i;
    }
}

TEST_F(PanelViews, PatternIconsForwardEveryBallCountAndAPercentFeatureEndsInBonusAddedAfterItsClip) {
    GameObject* patterns = Place("Patterns");
    auto* icons = patterns->GetComponent<Duradez888IconController>();
    // The feature reports to an object of this name under the root, so it has to stand there
    // before the pieces fly.
    GameObject* balls = GameObject::Create("BallSet");
    balls->transform()->SetParent(root->transform());
    auto* ballListener = balls->AddComponent<Listener>();
    Engine::Tick();
    // 33 and 40 lie past the 30 dealt balls and must be passed on just the same.
    for (int32_t count : {29, 30, 33, 40}) patterns->SendMessage("BallCount", Any(count));
    EXPECT_EQ(guiListener->heard,
              (std::vector<std::string>{"BallMessage 29", "BallMessage 30", "BallMessage 33", "BallMessage 40"}));

    // A 75 percent multiplier: three pieces fly, each arrival reported by its clip's event.
    icons->SetPercentAndPoint({10, 75});
    // Stops at the first report, with twelve frames as the limit, so the check that follows sees
    // the state right after the last piece arrived.
    for (int i = 0; i < 12 && ballListener->heard.empty(); ++i) Engine::Tick();
    EXPECT_EQ(ballListener->heard, std::vector<std::string>{"FeatureDisplayed"});
    EXPECT_EQ(icons->m_iReachedPercent, 75);
    // One bit for each piece that has played: bits 0, 1 and 2 for the three pieces.
    EXPECT_EQ(icons->m_iPlayedPiece, 0b111u);
    EXPECT_EQ(TextAt(patterns, "PercentPoint/Percent"), "+75%");
    EXPECT_EQ(icons->percent(), 75);

    // Settlement: with points shown the credit is appended after the badge's clip (1 s).
    icons->m_fPoint = 30;
    patterns->SendMessage("AppendCredit");
    EXPECT_TRUE(rootListener->heard.empty());
    // 0.75 s is still inside the badge's clip of 1 s. The further 0.5 s brings the total to 1.25
    // s, past its end.
    Engine::RunFor(0.75);
    EXPECT_TRUE(rootListener->heard.empty());
    Engine::RunFor(0.5);
    EXPECT_EQ(rootListener->heard, std::vector<std::string>{"BonusAdded"});
    // Without points it is appended at once.
    icons->StandBy();
    icons->AppendCredit();
    EXPECT_EQ(rootListener->heard.size(), 2u);
    EXPECT_EQ(TextAt(patterns, "PercentPoint/Percent"), "+0%");
}

TEST_F(PanelViews, MessageBoardShownForFiveSecondsGoesIdleOnTheClockAndHideRaisesNothing) {
    // Stands outside the PBController tree, so TearDown does not reach it and the test destroys it
    // at its end.
    auto* lobby = GameObject::Create("LobbyController")->AddComponent<Listener>();
    GameObject* boardObject = Place("MessageBoard");
    auto* board = boardObject->GetComponent<MessageBoardController>();
    int idles = 0;
    board->OnIdleEvent.Add([&] { ++idles; });
    Engine::Tick();
    auto* clips = boardObject->GetComponent<Animation>();

    // A timed message passes: the game goes on and the lobby is not sent home.
    board->ShowFor("Can't cash out", "In promotion", 5);
    EXPECT_TRUE(lobby->heard.empty());
    EXPECT_EQ(TextAt(boardObject, "Title"), "Can't cash out");
    EXPECT_EQ(TextAt(boardObject, "Content"), "In promotion");
    EXPECT_TRUE(clips->IsPlaying("MsgBoardShow"));
    EXPECT_TRUE(board->IsShowing());
    // Stops a quarter second short of the five, so that the next 0.25 s lands exactly on the
    // display time.
    Engine::RunFor(4.75);
    EXPECT_EQ(idles, 0);
    EXPECT_TRUE(board->IsShowing());
    Engine::RunFor(0.25);
    EXPECT_EQ(idles, 1);
    EXPECT_FALSE(board->IsShowing());
    EXPECT_EQ(TextAt(boardObject, "Title"), "");
    EXPECT_TRUE(clips->IsPlaying("MsgBoardIdle"));

    // A lock shown while a reminder counts down outlives the reminder's countdown.
    board->ShowFor("Reminder", "Five seconds", 5);
    // Leaves 3 s of the reminder's countdown. The 10 s run after the lock would pass its end if
    // the countdown were still alive.
    Engine::RunFor(2);
    board->Show("System Lock", "Over Credit Limit");
    // Only the untimed Show disconnects the game; the two timed messages before it sent the lobby
    // nothing.
    EXPECT_EQ(lobby->heard, std::vector<std::string>{"GameDisconnect"});
    Engine::RunFor(10);
    EXPECT_TRUE(board->IsShowing());  // no display time: it stays
    EXPECT_EQ(TextAt(boardObject, "Title"), "System Lock");
    EXPECT_EQ(idles, 1);
    board->Hide();
    // Hiding is not the same as running out of time: the idle count stays at 1 from the first
    // message.
    EXPECT_EQ(idles, 1);
    EXPECT_TRUE(clips->IsPlaying("MsgBoardHide"));

    board->ControlMiniGameBlackScene(true);
    EXPECT_TRUE(boardObject->transform()->Find("MiniGameBlackScene")->gameObject()->activeSelf());
    EXPECT_TRUE(board->IsBlackMiniGameScene());
    Object::DestroyImmediate(lobby->gameObject());
}

TEST_F(PanelViews, HelpPagesWrapBothWaysAndTheHelpClosesOnceWhenTheGameMovesOn) {
    GameObject* help = Place("HelpView");
    auto* pages = help->GetComponent<SymbolHelpController>();
    help->SetActive(true);
    Engine::Tick();
    ASSERT_TRUE(AllErrors().empty()) << AllErrors().front();
    ASSERT_EQ(pages->m_HelpPic.size(), 3u);
    auto shown = [&] { return pages->m_SelfRender->mainTexture(); };
    EXPECT_EQ(shown(), pages->m_HelpPic[0]);
    // From page 0 of three, going back gives index 2; the Next that follows wraps from 2 to 0
    // again.
    pages->Back();
    EXPECT_EQ(pages->m_Index, 2);
    EXPECT_EQ(shown(), pages->m_HelpPic[2]);
    pages->Next();
    EXPECT_EQ(pages->m_Index, 0);
    pages->Next();
    EXPECT_EQ(shown(), pages->m_HelpPic[1]);

    Counter closed{20025};
    PBNotificationCenter::Instance().PostNotification(nullptr, 20013);
    EXPECT_FALSE(help->activeSelf());
    EXPECT_EQ(closed.seen[20025], 1);
    // The help is already closed, so a second reason to close must not report 20025 again.
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ErrorCode, -20000);
    EXPECT_EQ(closed.seen[20025], 1);
}

TEST_F(PanelViews, MessageHubRelaysButtonsAndShowsTheInsufficientCreditNoticeWithoutItsText) {
    GameObject* lines = Place("MessageLines");
    auto find = [&](const char* name) { return lines->transform()->Find(name)->gameObject(); };
    // The hub is added by hand, so its labels and notices are wired to the prefab's lines here,
    // before the first frame.
    auto* hub = gui->AddComponent<SymbolMessageController>();
    auto* line = find("MainMessage")->GetComponent<TextMesh>();
    auto* centre = find("CenterMessage")->GetComponent<TextMesh>();
    GameObject* notice = find("InsufficientExtraBall");
    GameObject* hint = find("BestNumber");
    GameObject* info = find("GameInfoMessage");
    GameObject* balls = GameObject::Create("BallSet");
    balls->transform()->SetParent(root->transform());
    hub->mainMessage = line;
    hub->centerMessage = centre;
    hub->insufficientExtraBall = notice;
    hub->bestNumber = hint;
    hub->GameInfoMessage = info->GetComponent<TextMesh>();
    Engine::Tick();

    gui->SendMessage("WildBall");
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(hint->GetComponent<Animation>()->IsPlaying("BestNumber4Card"));
    gui->SendMessage("SetWildBallDecided", Any(int32_t{7}));  // the argument is not read
    EXPECT_FALSE(hint->activeSelf());
    gui->SendMessage("SetGameInfoMessage", Any(std::string("Cash out:100")));
    EXPECT_TRUE(info->activeSelf());
    EXPECT_EQ(info->GetComponent<TextMesh>()->text, "Cash out:100");
    gui->SendMessage("CloseGameInfoMessage");
    EXPECT_FALSE(info->activeSelf());
    // This text is treated apart from others: it brings up the notice object with its clip, and
    // the centre label stays empty.
    gui->SendMessage("ShowMessageCenter", Any(std::string("Insufficient Credit")));
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_TRUE(notice->GetComponent<Animation>()->isPlaying());
    EXPECT_EQ(centre->text, "");
    gui->SendMessage("Clear");
    EXPECT_FALSE(notice->activeSelf());
    gui->SendMessage("ShowMessage", Any(std::string("PLAY  NOW")));
    EXPECT_EQ(line->text, "PLAY  NOW");
    gui->SendMessage("NoMoreBet");
    EXPECT_EQ(line->text, "NO  MORE  BETS");
    // The hub sits on GUI and passes the button on as ButtonClicked to the listener one level up.
    gui->SendMessage("ButtonClickedUpward", Any(ButtonMessage::Play));
    EXPECT_EQ(rootListener->heard,
              std::vector<std::string>{"ButtonClicked " + std::to_string(static_cast<int>(ButtonMessage::Play))});
}

TEST_F(PanelViews, JackpotMetersJumpOnTheFirstBroadcastRunAfterwardsAndHandOnABlackoutWin) {
    GameObject* jackpots = Place("JackpotMeters");
    Engine::Tick();
    ASSERT_TRUE(AllErrors().empty()) << AllErrors().front();
    auto* meters = jackpots->GetComponent<JackpotController>();
    auto* main = meters->tfJPPool[0]->gameObject()->GetComponent<Common::GUIScore>();
    ASSERT_NE(main, nullptr);
    auto* blackout =
        jackpots->transform()->Find("MegaBingoJackpot")->gameObject()->GetComponent<BlackoutJackpotBingo>();

    auto& centre = PBNotificationCenter::Instance();
    centre.PostNotification(nullptr, BingoNotice::JackpotBroadcast, 123456);
    // Meters count in hundredths: 123456 becomes 12345600. The first broadcast sets the shown
    // score at once, with no frame in between.
    EXPECT_EQ(main->m_ulNowScore, 12345600u);
    // Times 100 this is 2147483600, just under the 32-bit signed limit of 2147483647; 21474837
    // would already pass it.
    centre.PostNotification(nullptr, BingoNotice::JackpotBroadcast, 21474836);  // the largest pool the hundredths hold
    EXPECT_EQ(main->m_ulGoalScore, 2147483600u);
    EXPECT_EQ(main->m_ulNowScore, 12345600u) << "later broadcasts run up to the pool";
    // A payload of the wrong type is dropped, and the goal stays at the last valid pool.
    centre.PostNotification(nullptr, BingoNotice::JackpotBroadcast, std::string("not an amount"));
    EXPECT_EQ(main->m_ulGoalScore, 2147483600u);
    centre.PostNotification(nullptr, BingoNotice::BlackoutJackpotWon, 5000);
    EXPECT_EQ(blackout->m_iBlackoutJackpotScore, 5000);

    // The blackout pool as each bet shows it, in hundredths.
    struct Case {
        uint64_t pool;
        float denom;
        int32_t bet;
        uint64_t shown;
    };
    // 100 x 3 and 50 x 6 show the whole pool of 1000, and 100 x 1 a tenth of it, 100.00. For 1005
    // the tenth is 100.5, of which only the whole 100 is shown.
    for (const Case& c : {Case{1000, 100, 3, 100000}, Case{1000, 100, 1, 10000}, Case{1005, 100, 1, 10000},
                          Case{1000, 10, 1, 1000}, Case{1000, 50, 6, 100000}})
        EXPECT_EQ(JackpotController::ChangeDifferenceBet(c.pool, c.denom, c.bet), c.shown) << c.denom << " x " << c.bet;
}

TEST_F(PanelViews, ABetOfFourOrMoreGrowsTheBlackoutMeterToItsLargestLevel) {
    OpenTable();
    GameObject* jackpots = Place("JackpotMeters");
    Engine::Tick();
    auto* meters = jackpots->GetComponent<JackpotController>();
    auto* grow = meters->tfJPPool[1]->gameObject()->GetComponent<Common::GUIScore>()->TweenAnimation();
    ASSERT_NE(grow, nullptr);
    // A precondition of what follows: with a smaller opening bet, the scale of 2 and the level 3
    // below would not be due.
    ASSERT_GE(model->iBet(), 4) << "the table opens at a bet of level 3";
    PBNotificationCenter::Instance().PostNotification(model, 20007);
    EXPECT_EQ(grow->m_TargetValue, Vector3(2, 2, 2));
    EXPECT_EQ(meters->m_iCurrentBlakcout, 3);
    EXPECT_TRUE(meters->IsMeetstheCurrent());
}

// The ticker's clip drives the jackpot panel through its events: the move-out ends on
// JackPotMoveDone, which hands the ticker its move-in; jackpotMoveIn plays the clip from its
// move-in part.
TEST_F(PanelViews, TheTickerClipsEventsMoveTheJackpotTickerOutAndBackIn) {
    GameObject* panel = GameObject::Create("JackpotPanel");
    GameObject* ticker = GameObject::Create("Ticker");
    auto* heard = ticker->AddComponent<Listener>();
    auto clip = std::make_shared<AnimationClip>("TickerMove", 2.0f);
    // The events sit at 0.5 s and 1.0 s of a 2 s clip, so its second half is free of events and
    // serves as the move-in.
    for (auto [time, function] : {std::pair{0.5f, "AdjustPoolPosition"}, std::pair{1.0f, "JackPotMoveDone"}}) {
        AnimationEvent event;
        event.time = time;
        event.functionName = function;
        clip->AddEvent(event);
    }
    auto* animation = panel->AddComponent<Animation>();
    // With automatic play off, a running clip can only have been started by the controller.
    animation->playAutomatically = false;
    animation->AddClip(clip, clip->name);
    animation->clip = clip;
    auto* jackpots = panel->AddComponent<JackpotController>();
    jackpots->m_clsscript_JPBrocast = ticker->transform();
    jackpots->m_bIsShowJPServerOffLine = true;
    // Called before the first frame; the notice and the move-out are looked for after the tick
    // that follows.
    jackpots->JPServerOffLine();

    Engine::Tick();
    EXPECT_TRUE(jackpots->m_bShowHit);
    EXPECT_TRUE(animation->isPlaying()) << "the off-line notice moves the ticker out";
    EXPECT_EQ(heard->heard, std::vector<std::string>{"jpServerOffLine"});
    // Runs past the event at 1.0 s but, with the tick before it, not to the clip's end at 2 s by
    // much margin, so the stop is put down to the event.
    Engine::RunFor(1.5f);
    EXPECT_FALSE(animation->isPlaying()) << "the clip's event stopped it";
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"jpServerOffLine", "moveIn"}));

    panel->SendMessage("jackpotMoveIn");
    ASSERT_TRUE(animation->isPlaying());
    // Starting at 1.01 s skips the event at 1.0 s. Starting on it could run the move-out's end
    // again and send a second moveIn.
    EXPECT_FLOAT_EQ((*animation)["TickerMove"]->time, 1.01f);
    Engine::RunFor(1.5f);
    EXPECT_EQ(heard->heard.size(), 2u) << "the move-in starts past the move-out's end";
}

TEST_F(PanelViews, BlackoutPresentationRisesRollsTheWinOnTheClockAndHoldsWhileTheMachineIsLocked) {
    GameObject* jackpots = Place("JackpotMeters");
    Engine::Tick();
    GameObject* mega = jackpots->transform()->Find("MegaBingoJackpot")->gameObject();
    auto* blackout = mega->GetComponent<BlackoutJackpotBingo>();
    auto* board = blackout->WinnderBoard->GetComponent<Animation>();
    Counter moneyChanged{20013};
    // With no win recorded, stopping must not announce a change of money.
    blackout->StopBlackoutJackot();  // nothing won yet
    EXPECT_EQ(moneyChanged.seen[20013], 0);

    // The amount and the audio length are given before the play call, because the roll takes both
    // its target and its duration from them.
    blackout->HitBlackoutJackpot(500000);
    blackout->Set30BallBingoAudioLenght(7);  // a 2 s roll
    blackout->PlayBlackoutJackpot();
    EXPECT_TRUE(blackout->FireWorks->isPlaying());
    EXPECT_TRUE(board->IsPlaying("jackpotWinnerUp"));
    Engine::RunFor(1.5);  // the rise
    EXPECT_TRUE(board->IsPlaying("jackpotWinnerLight"));
    ASSERT_TRUE(blackout->m_JackPotScoreRolling);
    PBController::SetMachineLock(true);
    // No frame runs between the lock and this check, so the fireworks must stop as soon as the
    // machine is locked.
    EXPECT_FALSE(blackout->FireWorks->isPlaying());
    // 5 s is far longer than the 2 s roll, so the roll would have ended if its clock ran on during
    // the lock.
    Engine::RunFor(5);
    EXPECT_TRUE(blackout->m_JackPotScoreRolling) << "a locked machine holds the roll";
    EXPECT_NE(blackout->Score->text, "500,000.00");
    PBController::SetMachineLock(false);
    // A little over the full 2 s, enough for the roll to end even if none of it had passed before
    // the lock.
    Engine::RunFor(2.25);
    EXPECT_FALSE(blackout->m_JackPotScoreRolling);
    EXPECT_EQ(blackout->Score->text, "500,000.00");

    // Now that a win is recorded, the same call that did nothing above posts 20013 once and puts
    // the score out of sight.
    blackout->StopBlackoutJackot();
    EXPECT_EQ(moneyChanged.seen[20013], 1);
    EXPECT_FALSE(blackout->FireWorks->isPlaying());
    EXPECT_FALSE(blackout->Score->gameObject()->GetComponent<Renderer>()->enabled());
}

TEST_F(PanelViews, WinnerBannerIgnoresATouchWhileShownAndClosesWhenTheJackpotHasBeenCounted) {
    GameObject* banner = Place("JackpotWinnerBoard");
    Engine::Tick();
    auto* winner = banner->GetComponent<JackpotWiner>();
    auto* look = banner->GetComponent<Renderer>();
    EXPECT_FALSE(look->enabled());
    banner->SendMessage("showWinJackpot", Any(int64_t{250000}));
    EXPECT_TRUE(winner->bIsJPShowing());
    EXPECT_TRUE(look->enabled());
    EXPECT_TRUE(winner->JPAudio->isPlaying());
    // The banner is still locked while the jackpot is being counted, so a touch has no effect;
    // only the message that the count is over closes it.
    winner->OnMouseUpAsButton();
    EXPECT_TRUE(winner->bIsJPShowing());
    banner->SendMessage("TakeWinOverCloseJackpot");
    EXPECT_FALSE(winner->bIsJPShowing());
    EXPECT_FALSE(look->enabled());
    EXPECT_FALSE(winner->JPAudio->isPlaying());
    EXPECT_EQ(guiListener->heard, std::vector<std::string>{"WinJackPotIsClose"});
}

TEST_F(PanelViews, TheCabinetPlayButtonClosesAShownBannerOnlyWhenUnlockedAndOnlyOnRelease) {
    GameObject* banner = Place("JackpotWinnerBoard");
    Engine::Tick();
    auto* winner = banner->GetComponent<JackpotWiner>();
    // The keys come from the input binding, so the test does not depend on which key Play is bound
    // to.
    const std::vector<KeyCode> play = Input::ButtonKeys("Play");
    ASSERT_FALSE(play.empty());
    // Each change of the key is followed by a frame, since a press and a release are noticed as
    // changes between frames.
    auto press = [&](bool down) {
        Input::InjectKey(play[0], down);
        Engine::Tick();
    };
    winner->showWinJackpot(250000);
    press(true);
    press(false);
    EXPECT_TRUE(winner->bIsJPShowing()) << "a locked banner waits for the count";

    // Lifts the lock directly, which leaves the release of the button as the only thing that
    // closes the banner.
    winner->m_bIsLockButton = false;
    press(true);
    EXPECT_TRUE(winner->bIsJPShowing()) << "held, not released";
    press(false);
    EXPECT_FALSE(winner->bIsJPShowing());
    EXPECT_FALSE(banner->GetComponent<Renderer>()->enabled());
    EXPECT_EQ(guiListener->heard, std::vector<std::string>{"WinJackPotIsClose"});
    // The close is also traced, and that text arrives in the same list that other tests require to
    // be empty.
    EXPECT_NE(std::find(traceErrors.begin(), traceErrors.end(), "GetButtonUp closeWinJackPot"), traceErrors.end());
    press(true);
    press(false);
    // Still the one close from before: the button must not report a second one for a banner that
    // is gone.
    EXPECT_EQ(guiListener->heard.size(), 1u) << "a hidden banner ignores the button";
}

TEST_F(PanelViews, LeavingIdleDimsTheBarButtonsButPlayAndAutoPlayAndEnteringIdleRestoresThem) {
    GameObject* bar = GameObject::Create("UI_BoardUnder");
    bar->transform()->SetParent(gui->transform());
    auto* under = bar->AddComponent<UIUnderController>();
    std::map<std::string, std::shared_ptr<Material>> looks;
    for (const char* name : {"Button_Play", "Button_AutoPlay", "Button_Bet", "Button_Card"}) {
        GameObject* button = GameObject::Create(name);
        button->transform()->SetParent(bar->transform());
        auto* renderer = button->AddComponent<MeshRenderer>();
        // Each button has its own material, and the map keeps a pointer to it, so the offsets can
        // be read without going through the renderer.
        looks[name] = std::make_shared<Material>();
        renderer->SetSharedMaterial(looks[name]);
        // Renderer and collider are added in the same pass, so both lists keep the buttons in the
        // same order.
        under->ButtonRenderer.push_back(renderer);
        under->ButtonCollider.push_back(button->AddComponent<Collider>());
    }
    Engine::Tick();
    under->StateExit(GameState::Idle);
    for (const auto& [name, material] : looks) {
        const bool stays = name == "Button_Play" || name == "Button_AutoPlay";
        // An offset of 0.5 selects the dimmed half of the texture; Play and AutoPlay keep the
        // normal half.
        EXPECT_EQ(material->GetTextureOffset("_MainTex"), stays ? Vector2(0, 0) : Vector2(0.5f, 0)) << name;
    }
    // All four colliders go off, including those of the two buttons that keep their look.
    for (const auto& collider : under->ButtonCollider) EXPECT_FALSE(collider->enabled());
    under->StateEnter(GameState::Idle);
    for (const auto& [name, material] : looks) EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vector2(0, 0)) << name;
    for (const auto& collider : under->ButtonCollider) EXPECT_TRUE(collider->enabled());
}

TEST_F(PanelViews, AMissingObjectOrClipGivesOneErrorNamingItAndTheViewStaysInert) {
    GameObject* board = PlaceEdited("MessageBoard.prefab.json", [](json& prefab) {
        prefab["root"]["components"][0]["fields"]["clips"].erase(1);  // MsgBoardIdle
    });
    GameObject* patterns = PlaceEdited("Patterns.prefab.json", [](json& prefab) {
        prefab["root"]["children"].erase(5);  // Pattern5
    });
    // Several frames, so that an error raised again on each one would push the count past two.
    Engine::RunFrames(3);
    const auto all = AllErrors();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(all[0].find("MsgBoardIdle"), std::string::npos) << all[0];
    EXPECT_NE(all[1].find("Pattern5/Text"), std::string::npos) << all[1];
    // Both calls need the very piece that was taken out, the idle clip here and the fifth label
    // next. They must pass without a further error.
    board->GetComponent<MessageBoardController>()->Idle();
    patterns->GetComponent<Duradez888IconController>()->SetBet(5);
    Engine::RunFrames(3);
    EXPECT_EQ(AllErrors().size(), 2u);
}

TEST_F(PanelViews, NotificationsAfterTheSceneUnloadsReachNoView) {
    auto* meters = gui->AddComponent<JackpotController>();
    GameObject* help = Place("HelpView");
    help->SetActive(true);
    Engine::Tick();
    (void)meters;
    // Stands outside the tree, so it goes on listening after the views are destroyed.
    Counter closed{20025};
    Object::DestroyImmediate(root);
    // Keeps TearDown from destroying the same tree a second time.
    root = nullptr;
    // The help reports its close as it goes; nothing is attached for what follows.
    EXPECT_EQ(closed.seen[20025], 1);
    for (int32_t code : JackpotController::Codes())
        EXPECT_FALSE(PBNotificationCenter::Instance().HasReceivers(code)) << code;
    // Both codes have views that react to them while alive; 20013 would close the help, so a count
    // still at 1 shows nothing was left attached.
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::JackpotBroadcast, 100);
    PBNotificationCenter::Instance().PostNotification(nullptr, 20013);
    EXPECT_EQ(closed.seen[20025], 1);
}

namespace {

// A video folder in a data folder of its own.
class DemoVideo : public PanelViews {
protected:
    void SetUp() override {
        PanelViews::SetUp();
        // The clock's tick count in the name keeps one test's folder apart from another's.
        data = std::filesystem::temp_directory_path() /
               ("qpanels-demo-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(data / "Video");
        Application::SetPersistentDataPath(data.string());
    }
    void TearDown() override {
        Application::SetPersistentDataPath("");
        std::filesystem::remove_all(data);
        PanelViews::TearDown();
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the demo reads it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(data / "Video" / file) << text; }

    std::filesystem::path data;
};

}  // namespace

TEST_F(DemoVideo, ListedVideosThatExistPlayInTurnAndAVideoAtItsEndIsHidden) {
    Write("VideoConfig.xml",
          "<Config><PlayVideoType>Sequence</PlayVideoType><Video>a.mp4</Video><Video>missing.mp4</Video>"
          "<Video>../outside.mp4</Video><Video>b.mp4</Video></Config>");
    Write("a.mp4", "a");
    Write("b.mp4", "b");
    // The file does exist, so the entry is turned down for leading out of the folder and not for
    // being missing.
    std::ofstream(data / "outside.mp4") << "x";
    GameObject* plane = GameObject::Create("MoviePlane");
    plane->transform()->SetParent(gui->transform());
    auto* look = plane->AddComponent<MeshRenderer>();
    look->SetSharedMaterial(std::make_shared<Material>());
    auto* demo = gui->AddComponent<DemoMovie>();
    demo->videoFolderRootPath = "/Video";
    demo->moviePlane = plane;
    Engine::Tick();

    ASSERT_EQ(demo->m_vec_demoVideoDatas.size(), 2u);
    // Numbering follows the entries that were kept: b.mp4 is fourth in the list but gets ID 1.
    EXPECT_EQ(demo->m_vec_demoVideoDatas[1].ID, 1);
    EXPECT_EQ(demo->m_vec_demoVideoDatas[1].FileName, "b.mp4");
    EXPECT_EQ(demo->m_vec_demoVideoDatas[1].FilePath, "/Video/b.mp4");
    EXPECT_EQ(demo->m_ePlayVideoType, PlayVidoeType::Sequence);
    // The entry naming a file outside the folder is refused.
    EXPECT_EQ(AllErrors().size(), 1u);

    std::vector<int32_t> shown;
    for (int i = 0; i < 3; ++i) {
        demo->PlayDemoFilm(true);
        shown.push_back(demo->m_iPlayVideoIndex);
        EXPECT_TRUE(look->enabled());
        demo->PlayDemoFilm(false);
        EXPECT_FALSE(look->enabled());
    }
    // The index moves on before it plays, so the first film is 1; with two videos the next wraps
    // to 0.
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 0, 1}));

    demo->PlayDemoFilm(true);
    Engine::RunFrames(4);
    EXPECT_TRUE(look->enabled()) << "a video that is playing stays";
    MoviePlayer* player = demo->m_CurrentMoviePlayer.Get();
    ASSERT_NE(player, nullptr);
    // With a length of 0 the run below would pass no time and the end would never be reached.
    ASSERT_GT(player->DurationSeconds(), 0);
    // Demo videos loop; one that is told to stop looping plays to its end.
    player->SetVideoLoop(false);
    Engine::RunFor(player->DurationSeconds());
    EXPECT_FALSE(look->enabled());
    // Outside the demo state nothing asks the flow to play.
    EXPECT_TRUE(rootListener->heard.empty());
}

TEST_F(DemoVideo, WithoutAConfigurationThereAreNoVideosAndRequestsChangeNothing) {
    auto* demo = gui->AddComponent<DemoMovie>();
    demo->videoFolderRootPath = "/Video";
    Engine::Tick();
    EXPECT_FALSE(demo->HasVideoData());
    // Stopping when nothing has played and playing with an empty list both have to pass without an
    // error or a change of state.
    demo->PlayDemoFilm(false);
    demo->PlayDemoFilm(true);
    EXPECT_FALSE(demo->m_bCallExitDemo);
    EXPECT_TRUE(AllErrors().empty());
}

namespace {

// Sees the GUI depth when its turn in the pass comes, and may set it for those after it.
class DepthProbe : public Behaviour {
public:
    // Left empty, the probe only watches; with a value, it changes the depth for whatever draws
    // after it.
    std::optional<int32_t> setTo;
    int32_t seen = 0;

protected:
    void OnGUI() override {
        // Read before it is set, so seen is the depth left by those that drew earlier in the pass.
        seen = GUI::depth();
        if (setTo) GUI::SetDepth(*setTo);
    }
};

// Movie players on a 101 x 51 screen; "clip.mp4" has 16 x 9 frames and "broken.mp4" cannot open.
class MovieViews : public PanelViews {
protected:
    void SetUp() override {
        PanelViews::SetUp();
        // Odd sizes tell a position measured against the last pixel, 100 or 50, from a size
        // measured against the full 101 or 51.
        Screen::SetResolution(101, 51);
        sdk::Platform::VideoClips().SetClip("clip.mp4", 5.0, ImageSize{16, 9});
        sdk::Platform::VideoClips().SetMissing("broken.mp4");
    }
    void TearDown() override {
        Screen::Reset();
        PanelViews::TearDown();
    }
};

}  // namespace

TEST_F(MovieViews, ScreenMovieDrawsItsClampedPartOfTheScreenAtItsDepthAndPutsTheDepthBack) {
    struct Case {
        float x, y, width, height;
        Rect drawn;
    };
    // Positions scale by the size less one: x 0.5 gives 50, y 0.5 gives 25. Sizes scale by the
    // whole: 0.25 of 101 is 25.25. In the last case -2 and 3 clamp to 0 and 1, giving 0 and 50,
    // and the width of 1.5 becomes the full 101.
    const std::vector<Case> cases = {
        {0, 0, 1, 1, {0, 0, 101, 51}},
        {0.5f, 0.5f, 0.25f, 0.5f, {50, 25, 25.25f, 25.5f}},
        {1, 1, 0, 0, {100, 50, 0, 0}},
        {-2, 3, 1.5f, -0.5f, {0, 50, 101, 0}},
    };
    // The order of adding matters: this probe sets the depth, the movie draws, and the second
    // probe sees what the movie left behind.
    auto* before = gui->AddComponent<DepthProbe>();
    // Not the default of 0, so a movie that merely reset the depth would be caught.
    before->setTo = 7;
    GameObject* screen = GameObject::Create("Screen");
    screen->transform()->SetParent(gui->transform());
    auto* movie = screen->AddComponent<ScreenMovie>();
    movie->_depth = -3;
    movie->_scaleMode = ScaleMode::ScaleAndCrop;
    movie->_alphaBlend = true;
    auto* after = gui->AddComponent<DepthProbe>();
    ASSERT_TRUE(movie->LoadMovie(false, "clip.mp4"));

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.width << " " << c.height);
        movie->_x = c.x, movie->_y = c.y, movie->_width = c.width, movie->_height = c.height;
        Engine::Tick();
        ASSERT_EQ(GUI::draws().size(), 1u);
        const GUIDraw& draw = GUI::draws().front();
        EXPECT_EQ(draw.position, c.drawn);
        EXPECT_EQ(draw.texture, movie->OutputTexture());
        // The width is that of the clip's frame, 16, whatever area it is drawn on.
        EXPECT_EQ(draw.texture->width(), 16);
        EXPECT_EQ(draw.scaleMode, ScaleMode::ScaleAndCrop);
        EXPECT_TRUE(draw.alphaBlend);
        EXPECT_EQ(draw.depth, -3);
        EXPECT_EQ(after->seen, 7) << "the depth before the movie drew is back";
        // The fractions stay clamped.
        EXPECT_EQ((Rect{movie->_x, movie->_y, movie->_width, movie->_height}),
                  (Rect{std::clamp(c.x, 0.0f, 1.0f), std::clamp(c.y, 0.0f, 1.0f), std::clamp(c.width, 0.0f, 1.0f),
                        std::clamp(c.height, 0.0f, 1.0f)}));
    }
    movie->UnloadMovie();
    Engine::Tick();
    EXPECT_TRUE(GUI::draws().empty()) << "an unloaded movie has no frame";
    EXPECT_EQ(movie->OutputTexture(), nullptr);
}

TEST_F(MovieViews, ScreenMovieDrawsNothingWithoutAPlayerOrAFrame) {
    auto* idle = GameObject::Create("Idle")->AddComponent<ScreenMovie>();
    idle->_x = 4;
    auto* broken = GameObject::Create("Broken")->AddComponent<ScreenMovie>();
    EXPECT_TRUE(broken->LoadMovie(false, "broken.mp4"));  // the plug-in finds out on its next step
    // Enough frames for the plug-in to find that the clip cannot be opened. The player instance
    // remains, but without a frame to draw.
    Engine::RunFrames(2);
    EXPECT_NE(broken->MovieInstance(), nullptr);
    EXPECT_EQ(broken->OutputTexture(), nullptr);
    EXPECT_TRUE(GUI::draws().empty());
    EXPECT_EQ(idle->_x, 1.0f) << "clamped even when nothing is drawn";
    // The depth must be untouched as well when there is nothing to draw.
    EXPECT_EQ(GUI::depth(), 0);
}

TEST_F(MovieViews, MeshMovieApplyPutsTheFrameOnItsMaterialsEveryFrameAndTakesItOffAtQuit) {
    auto* movie = gui->AddComponent<MoviePlayer>();
    ASSERT_TRUE(movie->LoadMovie(false, "clip.mp4"));
    const auto sharedA = std::make_shared<Material>(), sharedB = std::make_shared<Material>();
    GameObject* mesh = GameObject::Create("Mesh");
    auto* renderer = mesh->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials({sharedA, sharedB});
    auto* all = mesh->AddComponent<MeshMovieApply>();
    // This one covers all materials of its renderer, while the next object covers just the single
    // material it is given.
    all->_allMaterials = true;
    all->_moviePlayer = movie;
    auto* one = GameObject::Create("One")->AddComponent<MeshMovieApply>();
    one->_material = std::make_shared<Material>();
    one->_moviePlayer = movie;
    auto* unbound = GameObject::Create("Unbound")->AddComponent<MeshMovieApply>();
    unbound->_material = std::make_shared<Material>();
    // Given a texture beforehand, so that clearing it by mistake would show; an empty material
    // could not tell the difference.
    unbound->_material->SetMainTexture(std::make_shared<Texture2D>(2, 2));
    const auto unboundTexture = unbound->_material->mainTexture();

    Engine::Tick();
    const std::shared_ptr<Texture2D> frame = movie->OutputTexture();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(one->_material->mainTexture(), frame);
    for (const std::shared_ptr<Material>& material : renderer->sharedMaterials()) {
        EXPECT_EQ(material->mainTexture(), frame);
        EXPECT_NE(material, sharedA) << "the renderer's own copies carry the frame";
    }
    // The original that other renderers might share must not be changed by the movie.
    EXPECT_EQ(sharedA->mainTexture(), nullptr);
    EXPECT_EQ(unbound->_material->mainTexture(), unboundTexture) << "without a player nothing is applied";

    // A frame that goes away is taken off on the next frame.
    movie->UnloadMovie();
    // The view follows the player's current frame on each tick, so an unloaded movie clears the
    // material and a reloaded one fills it again.
    Engine::Tick();
    EXPECT_EQ(one->_material->mainTexture(), nullptr);
    ASSERT_TRUE(movie->LoadMovie(false, "clip.mp4"));
    Engine::Tick();
    EXPECT_NE(one->_material->mainTexture(), nullptr);

    Engine::NotifyQuit();
    EXPECT_EQ(one->_material->mainTexture(), nullptr);
    for (const std::shared_ptr<Material>& material : renderer->sharedMaterials())
        EXPECT_EQ(material->mainTexture(), nullptr);
    EXPECT_EQ(unbound->_material->mainTexture(), nullptr) << "quitting clears even without a player";
}

TEST_F(MovieViews, MovieViewsTakeTheirSettingsFromAPrefabFile) {
    // Enum values are given by name, and the player by object and component. The reference names a
    // ScreenMovie and fills a field for a movie player.
    const char* text = R"({"root": {"name": "Screen", "components": [
        {"type": "Korvane.Bingo.Client.ScreenMovie", "fields": {"_x": 0.25, "_y": 0.5, "_width": 0.5, "_height": 0.75,
            "_scaleMode": "StretchToFill", "_alphaBlend": true, "_depth": 4, "_useNativeFormat": false}},
        {"type": "engine.MeshRenderer"},
        {"type": "Korvane.Bingo.Client.MeshMovieApply", "fields": {"_material": {"asset": "CardAward"},
            "_allMaterials": true, "_moviePlayer": {"ref": "Screen", "component": "Korvane.Bingo.Client.ScreenMovie"}}}]}})";
    templates.push_back(PrefabFile::Load(text, "Screen.prefab.json", "quenmoor"));
    ASSERT_TRUE(AllErrors().empty()) << AllErrors().front();
    GameObject* placed = Object::Instantiate(*templates.back(), gui->transform());

    auto* movie = placed->GetComponent<ScreenMovie>();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ((Rect{movie->_x, movie->_y, movie->_width, movie->_height}), (Rect{0.25f, 0.5f, 0.5f, 0.75f}));
    EXPECT_EQ(movie->_scaleMode, ScaleMode::StretchToFill);
    EXPECT_TRUE(movie->_alphaBlend);
    EXPECT_EQ(movie->_depth, 4);
    EXPECT_FALSE(movie->_useNativeFormat);
    auto* apply = placed->GetComponent<MeshMovieApply>();
    ASSERT_NE(apply, nullptr);
    // The same pointer as the bundle's own asset, so the name was looked up there and not copied.
    EXPECT_EQ(apply->_material, bundle->LoadAsset<Material>("CardAward"));
    EXPECT_TRUE(apply->_allMaterials);
    // A reference inside a prefab has to point into the new copy; one left on the template would
    // follow a player that is never placed.
    EXPECT_EQ(apply->_moviePlayer.Get(), movie) << "the copy's player is the copy's own";
}

TEST_F(PanelViews, PatternLinesBlinkInPhaseAndTheCollapsiblePanelTogglesBackToItsRecordedPlaces) {
    auto* lines = gui->AddComponent<PatternLineController>();
    // Builds one line with a looping clip of 1 s that does not start by itself, and enters it
    // under its pattern id.
    auto line = [&](int32_t id) {
        GameObject* object = GameObject::Create("Line" + std::to_string(id));
        object->transform()->SetParent(gui->transform());
        object->AddComponent<MeshRenderer>();
        auto* animation = object->AddComponent<Animation>();
        animation->playAutomatically = false;
        animation->AddClip(std::make_shared<AnimationClip>(PatternLineController::kClip, 1.0f, WrapMode::Loop),
                           PatternLineController::kClip);
        lines->PatternLines[static_cast<size_t>(id)] = object;
        return object;
    };
    GameObject* nine = line(9);
    GameObject* three = line(3);
    Engine::RunFrames(3);
    EXPECT_FALSE(nine->GetComponent<Renderer>()->enabled());
    lines->ShowLine({9});
    Engine::RunFrames(1);
    lines->ShowLine({3, 12});  // 12 has no line
    EXPECT_TRUE(three->GetComponent<Renderer>()->enabled());
    auto phase = [](GameObject* object) {
        // The time of a looping clip may run on past its length; the remainder after 1 s is the
        // place within the loop.
        return std::fmod((*object->GetComponent<Animation>())[PatternLineController::kClip]->time, 1.0f);
    };
    EXPECT_NEAR(phase(nine), phase(three), 1e-4);
    lines->StandBy();
    EXPECT_FALSE(nine->GetComponent<Renderer>()->enabled());

    GameObject* panelObject = GameObject::Create("PatternPanel");
    panelObject->transform()->SetParent(gui->transform());
    // Inactive while its patterns are added, so that the panel starts with all ten in its list and
    // records their true places.
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<PatternController>();
    for (int i = 0; i < 10; ++i) {
        GameObject* pattern = GameObject::Create("P" + std::to_string(i));
        pattern->transform()->SetParent(panelObject->transform());
        pattern->transform()->SetLocalPosition(Vector3(static_cast<float>(i), 0, 5));
        panel->Patterns.push_back(pattern);
    }
    GameObject* button = GameObject::Create("PatternButton");
    button->transform()->SetParent(panelObject->transform());
    auto* press = button->AddComponent<PatternButton>();
    panelObject->SetActive(true);
    Engine::Tick();
    EXPECT_FALSE(panel->IsSpread);  // collapsed when started
    // Collapsing moves a pattern by -500 in z, from 5 to -495, and leaves x alone. The toggle
    // below brings back the recorded 5.
    EXPECT_EQ(panel->Patterns[4]->transform()->localPosition(), Vector3(4, 0, -495));
    press->OnMouseUpAsButton();
    EXPECT_TRUE(panel->IsSpread);
    EXPECT_EQ(panel->Patterns[4]->transform()->localPosition(), Vector3(4, 0, 5));
}

TEST_F(PanelViews, TheBarsMoveAndRearrangeForTheBonusSideAndComeBackForTheBaseGame) {
    GameObject* top = GameObject::Create("UI_Top");
    top->transform()->SetParent(gui->transform());
    // A start other than the origin shows that the bar moves from where it stands: 10 becomes 1610
    // and later 10 again.
    top->transform()->SetPosition(Vector3(10, 300, 0));
    GameObject* bottom = GameObject::Create("UI_BoardUnder");
    bottom->transform()->SetParent(gui->transform());
    auto* under = bottom->AddComponent<UIUnderController>();
    GameObject* play = GameObject::Create("Play");
    play->transform()->SetParent(bottom->transform());
    GameObject* credit = GameObject::Create("Credit");
    credit->transform()->SetParent(bottom->transform());
    under->m_PlayObject = play;
    under->m_CreditObject = credit;
    under->DenomCollider = bottom->AddComponent<Collider>();
    top->AddComponent<Korvane::Bingo::Client::UITopController>();
    Engine::Tick();
    auto topBar = ViewRef<IUIBarController>::On(top);
    auto bottomBar = ViewRef<IUIBarController>::On(bottom);
    ASSERT_TRUE(topBar && bottomBar);

    // Sent twice on purpose. A repeated switch to the same side must not add the 1600 again, which
    // would give 3210.
    for (int i = 0; i < 2; ++i) {
        topBar->SetScene(1);
        bottomBar->SetScene(1);
    }
    EXPECT_EQ(top->transform()->position(), Vector3(1610, 300, 0));
    EXPECT_FALSE(play->activeSelf());
    EXPECT_TRUE(credit->activeSelf());
    EXPECT_FALSE(under->DenomCollider->enabled());
    topBar->SetScene(0);
    bottomBar->SetScene(0);
    EXPECT_EQ(top->transform()->position(), Vector3(10, 300, 0));
    EXPECT_TRUE(play->activeSelf());
    // Coming back does not simply switch the collider on; it follows whether the game is idle at
    // that moment, so the expected value is worked out from the current state.
    EXPECT_EQ(under->DenomCollider->enabled(), PBController::iCurrentState() == GameState::Idle);
}
