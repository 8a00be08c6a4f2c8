#include "bingo/common/SymbolButton.h"
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/BingoConsole.h"
#include "bingo/common/client/ButtonController.h"
#include "bingo/common/client/CreditController.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/NonBestNumberDialogController.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/UseWinningsController.h"
#include "bingo/common/client/views/BallController.h"
#include "bingo/common/client/views/BlackoutJackpotBingo.h"
#include "bingo/common/client/views/DemoMovie.h"
#include "bingo/common/client/views/MessageBoardController.h"
#include "bingo/common/client/views/UIUnderController.h"
#include "bingo/common/panels/SplashController.h"
#include "bingo/common/panels/UIMainController.h"
#include "bingo/common/tests/BusListener.h"
#include "bingo/common/tests/TitleScene.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "engine/anim/Animation.h"
#include "engine/assets/SceneFile.h"
#include "engine/audio/AudioListener.h"
#include "engine/device/Application.h"
#include "engine/input/Collider.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Log.h"
#include "engine/tests/TestFolders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

using namespace Korvane::Bingo::Client;
using RIZori::Quenmoor::PatternBingoManager;

namespace {

constexpr const char* kPlay = "PBController/GUI/UI_BoardUnder/Button_Play";

using QuenmoorTitle = bingotest::SceneTitle<Tormelis::Quenmoor::Quenmoor, PatternBingoManager,
                                            BingoProtocol::GameType::Quenmoor, 20261227>;

class QuenmoorScene : public bingotest::TitleScene<QuenmoorTitle> {
protected:
    static std::string LineStarting(const std::string& prefix) {
        for (const std::string& line : BingoConsole::Lines())
            if (line.starts_with(prefix)) return line;
        return {};
    }
};

// What the credit meters pass up to their parent, the controller's object.
class MeterRequestsProbe : public engine::Behaviour {
public:
    void Bet(const engine::ObjectArray& args) {
        heard.push_back("Bet " +
                        std::string(args.at(0).As<ButtonMessage>() == ButtonMessage::BetAdd ? "BetAdd" : "other") +
                        " " + std::to_string(args.at(1).As<uint64_t>()));
    }
    void Rebet(uint64_t credit) { heard.push_back("Rebet " + std::to_string(credit)); }
    std::vector<std::string> heard;
};

}  // namespace

ENGINE_TYPE(MeterRequestsProbe, "QuenmoorSceneTests.MeterRequestsProbe") {
    type.Base<engine::Behaviour>().Method("Bet", &MeterRequestsProbe::Bet).Method("Rebet", &MeterRequestsProbe::Rebet);
}

TEST_F(QuenmoorScene, TheShippedSceneReachesIdleAndTheConsoleShowsTheGameAPlayerSees) {
    EXPECT_TRUE(BingoConsole::Lines().empty()) << "no game, no lines";
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Idle; }));
    ASSERT_TRUE(FramesUntil([&] { return Controller()->Idle()->bIsArmed(); }));
    const std::vector<std::string> lines = BingoConsole::Lines();
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "game: Quenmoor, state: Idle (buttons armed)");
    EXPECT_EQ(lines[1], "jackpot: logo bar") << "the host plays no shared jackpot";
    EXPECT_EQ(lines[2], "meters: credit 1,000, bet 40 (10 a card x 4 cards), win 0");
    EXPECT_EQ(lines[3], "game server: credit 1,000") << "at rest the meters show the host's credit";
    for (int card = 1; card <= 4; ++card) {
        const std::string line = lines[static_cast<size_t>(card + 3)];
        EXPECT_TRUE(line.starts_with("card " + std::to_string(card) + " (open): ")) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '/'), 2) << "three rows: " << line;
        EXPECT_EQ(line.find('['), std::string::npos) << "nothing marked before a round: " << line;
    }
    EXPECT_EQ(lines[8], "balls: none");
    const std::string patterns = LineStarting("patterns: ");
    EXPECT_NE(patterns.find("Blackout "), std::string::npos) << patterns;
    const std::string buttons = LineStarting("buttons: ");
    EXPECT_NE(buttons.find(std::string("[Play] tap ") + kPlay), std::string::npos) << buttons;
    EXPECT_EQ(buttons.find("Button_ExtraBall"), std::string::npos) << "hidden until extra balls are offered";
    EXPECT_EQ(LineStarting("dialog: "), "") << "no dialog shows in Idle";
}

TEST_F(QuenmoorScene, TappingPlayChargesTheBetAndDealsTheRoundOntoTheCards) {
    ASSERT_TRUE(OpenAtIdle(1000));
    std::ostringstream printed;
    engine::ConsolePresenter presenter(printed);
    presenter.Execute(std::string("tap ") + kPlay);
    EXPECT_EQ(printed.str().find("nothing took the tap"), std::string::npos) << printed.str();
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; }));
    ASSERT_TRUE(FramesUntil([&] { return host->TotalCredit() == 960; }));
    const PatternBingoManager& model = PatternBingoManager::Instance();
    ASSERT_EQ(model.vec_iNormalBall().size(), 30u);
    std::string balls = "balls:";
    for (int32_t ball : model.vec_iNormalBall()) balls += " " + std::to_string(ball);
    EXPECT_EQ(LineStarting("balls: "), balls);
    EXPECT_TRUE(LineStarting("meters: ").starts_with("meters: credit 960, bet 40")) << LineStarting("meters: ");
    // Every dealt number on a card shows marked.
    for (const auto& card : model.vec_cCards()) {
        const std::string line = LineStarting("card " + std::to_string(card->ID() + 1) + " ");
        for (size_t cell = 0; cell < 15; ++cell) {
            const std::string number = std::to_string(card->ary_iCardNumber()[cell]);
            const bool dealt = std::find(model.vec_iNormalBall().begin(), model.vec_iNormalBall().end(),
                                         card->ary_iCardNumber()[cell]) != model.vec_iNormalBall().end();
            EXPECT_EQ(line.find("[" + number + "]") != std::string::npos, dealt) << number << " in " << line;
        }
    }
}

TEST_F(QuenmoorScene, OpeningLogsNoDebugDetailAsWarningsAndMidRoundTheBetButtonsAreNotOffered) {
    engine::LogCapture log;
    ASSERT_TRUE(OpenAtIdle(1000));
    for (const engine::LogRecord& record : log.Records())
        EXPECT_FALSE(record.level >= engine::LogLevel::Warning && record.source == "PBDebug") << record.message;
    EXPECT_NE(LineStarting("buttons: ").find("[BetAdd]"), std::string::npos) << "the bet changes between rounds";
    std::ostringstream printed;
    engine::ConsolePresenter presenter(printed);
    presenter.Execute(std::string("tap ") + kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; }));
    const std::string buttons = LineStarting("buttons: ");
    for (const char* bet : {"[BetAdd]", "[BetSub]"})
        EXPECT_EQ(buttons.find(bet), std::string::npos) << bet << " takes no tap mid-round: " << buttons;
}

TEST_F(QuenmoorScene, EveryDialogShowsWithItsTextsAndTheTapPathsOfItsButtons) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Idle; }));
    engine::GameObject* wild = engine::GameObject::Find("PBController/GUI/Dialog/NonBestNumberDialog");
    engine::GameObject* offer = engine::GameObject::Find("PBController/GUI/Dialog/UseWinnings");
    ASSERT_TRUE(wild && offer);
    wild->SendMessage("UsingDialog", engine::Any(std::vector<std::string>{"2", "23"}));
    offer->SendMessage("UseWinning", engine::Any(uint32_t{500}));
    engine::Engine::Tick();
    const std::string dialogs = "PBController/GUI/Dialog/";
    EXPECT_EQ(LineStarting("dialog: NonBestNumberDialog"),
              "dialog: NonBestNumberDialog: ball 23 of card 3 is not its best number | [Yes] tap " + dialogs +
                  "NonBestNumberDialog/Yes | [No] tap " + dialogs + "NonBestNumberDialog/No");
    EXPECT_EQ(LineStarting("dialog: UseWinnings"), "dialog: UseWinnings: Use your winnings to play? | [Yes] tap " +
                                                       dialogs + "UseWinnings/UseWinningYes | [No] tap " + dialogs +
                                                       "UseWinnings/UseWinningNo");
    EXPECT_EQ(LineStarting("dialog: RechargeDialog"), "") << "not asked for";
}

// What the dialogs answer on the bus: the wild-ball choice and the use-winnings answer.
class DialogAnswers : public bingotest::BusListener {
public:
    DialogAnswers() : BusListener({10009, 10010}) {}
    void OnNotify(const Notification& notify) override {
        std::string data;
        if (notify.m_data.TryAs<std::string>()) data = notify.m_data.As<std::string>();
        if (notify.m_data.TryAs<bool>()) data = notify.m_data.As<bool>() ? "true" : "false";
        got.push_back(std::to_string(notify.m_iMsgCode) + " " + data);
    }
    std::vector<std::string> got;
};

// One tap on a dialog's button answers with that button alone, and the wild-ball answer reaches
// the credit controller, which sends the choice and gives the Info button back.
TEST_F(QuenmoorScene, ATapOnADialogButtonAnswersWithThatButtonAlone) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Idle; }));
    const std::string dialogs = "PBController/GUI/Dialog/";
    struct Case {
        const char* tap;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"NonBestNumberDialog/No", {}},
        {"NonBestNumberDialog/Yes", {"10010 2_23"}},
        {"UseWinnings/UseWinningNo", {"10009 false"}},
        {"UseWinnings/UseWinningYes", {"10009 true"}},
    };
    std::ostringstream printed;
    engine::ConsolePresenter presenter(printed);
    for (const Case& c : cases) {
        engine::GameObject* gui = engine::GameObject::Find("PBController/GUI");
        engine::GameObject::Find("PBController/GUI/UI_BoardUnder")
            ->SendMessage("DimButton", engine::Any(std::vector<std::string>{"Button_Info/Info"}));
        gui->SendMessage("ShowNonBestNumberDialog", engine::Any(std::vector<std::string>{"2", "23"}));
        engine::GameObject::Find(dialogs + "UseWinnings")->SendMessage("UseWinning", engine::Any(uint32_t{500}));
        engine::Engine::Tick();
        DialogAnswers bus;
        presenter.Execute("tap " + dialogs + c.tap);
        EXPECT_EQ(bus.got, c.answers) << c.tap;
        if (std::string(c.tap).starts_with("NonBest")) {
            EXPECT_NE(LineStarting("buttons:").find("[Info] tap PBController/GUI/UI_BoardUnder/Button_Info/Info"),
                      std::string::npos)
                << c.tap << ": the Info button is given back";
        }
        // The dialog not answered closes unanswered for the next case.
        engine::GameObject::Find(dialogs + "NonBestNumberDialog")
            ->GetComponent<NonBestNumberDialogController>()
            ->SetEnabled(false);
        engine::GameObject::Find(dialogs + "UseWinnings")->GetComponent<UseWinningsController>()->SetEnabled(false);
    }
}

// The speed entry of the information pop-up shows one bar for each step of the ball speed.
TEST_F(QuenmoorScene, TheSpeedEntryShowsOneBarForEachStepOfTheBallSpeed) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Idle; }));
    engine::GameObject* board = engine::GameObject::Find("PBController/GUI/UI_BoardUnder");
    engine::GameObject* balls = engine::GameObject::Find("PBController/BallSet");
    ASSERT_TRUE(board && balls);
    auto* panel = board->GetComponent<ButtonController>();
    ASSERT_NE(panel, nullptr);
    struct Case {
        float speed;
        std::array<bool, 3> bars;
    };
    for (const Case& c : {Case{1.5f, {true, true, true}}, Case{0.8f, {true, true, false}},
                          Case{0.4f, {true, false, false}}, Case{1.5f, {true, true, true}}}) {
        balls->SendMessage("ChangeSpeed", engine::Any(c.speed));
        panel->SetSpeedIcon();
        for (size_t i = 0; i < c.bars.size(); ++i) {
            engine::Transform* bar = board->transform()->Find("Button_Info/Root/Speed/Value" + std::to_string(i));
            ASSERT_NE(bar, nullptr) << i;
            EXPECT_EQ(bar->gameObject()->activeSelf(), c.bars[i]) << c.speed << " bar " << i;
        }
    }
}

TEST_F(QuenmoorScene, ASceneWithoutAnObjectTheFlowLooksUpNamesItOnceAndStillRuns) {
    // The shipped scene without the jackpot winner board.
    std::ifstream in(Bundle() / "BingoBase.scene.json");
    nlohmann::json scene = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    auto& objects = scene["objects"];
    auto root = std::find_if(objects.begin(), objects.end(),
                             [](const nlohmann::json& o) { return o.value("name", "") == "PBController"; });
    ASSERT_NE(root, objects.end());
    auto& children = (*root)["children"];
    const size_t before = children.size();
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](const nlohmann::json& o) {
                                      return o.value("name", o.value("prefab", "")) == "JackpotWinnerBoard";
                                  }),
                   children.end());
    ASSERT_EQ(children.size(), before - 1);
    // A folder of its own, so runs side by side do not share it.
    const std::filesystem::path folder = engine::testing::FreshFolder("quenmoor-without-board");
    std::filesystem::copy(Bundle(), folder, std::filesystem::copy_options::recursive);
    std::ofstream(folder / "BingoBase.scene.json") << scene.dump(1);

    engine::LogCapture log;
    Open(1000, folder);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Idle; }));
    size_t named = 0;
    for (const engine::LogRecord& record : log.Records())
        if (record.level >= engine::LogLevel::Error && record.message.find("JackpotWinnerBoard") != std::string::npos)
            ++named;
    EXPECT_EQ(named, 1u);
    for (int i = 0; i < 10; ++i) engine::Engine::Tick();
    EXPECT_NE(LineStarting("buttons: ").find("[Play]"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST_F(QuenmoorScene, ABlackoutJackpotWonFromTheHostRaisesTheWinnerBoardUnlessTheRestoredRoundPlayedIt) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Idle; }));
    engine::GameObject* mega = engine::GameObject::Find("PBController/GUI/JackpotMeters/MegaBingoJackpot");
    ASSERT_NE(mega, nullptr);
    auto* show = mega->GetComponent<BlackoutJackpotBingo>();
    auto* board = show->WinnderBoard->GetComponent<engine::Animation>();
    auto packet = [](int32_t kind, std::initializer_list<std::pair<uint8_t, engine::Any>> items) {
        MessageDictionary d;
        d.Set(10, engine::Any(kind));
        for (const auto& [key, value] : items) d.Set(key, value);
        return d;
    };
    PatternBingoManager& model = PatternBingoManager::Instance();

    model.ServerPacketIn(packet(50, {}));  // the restored round has shown its blackout already
    engine::Engine::Tick();
    EXPECT_FALSE(board->isPlaying());
    PBController::SetMachineLock(true);
    PBController::SetMachineLock(false);
    EXPECT_FALSE(show->FireWorks->isPlaying()) << "no fireworks without a show, also after an unlock";

    model.ServerPacketIn(packet(49, {{11, uint32_t{100000}}, {12, int32_t{250000}}}));
    EXPECT_EQ(show->m_iBlackoutJackpotScore, 250000);
    EXPECT_TRUE(board->IsPlaying("jackpotWinnerUp"));
    EXPECT_TRUE(show->FireWorks->isPlaying());
    ASSERT_TRUE(FramesUntil([&] { return board->IsPlaying("jackpotWinnerLight"); }));
    EXPECT_TRUE(show->Score->gameObject()->GetComponent<engine::Renderer>()->enabled());
    EXPECT_EQ(show->Score->text, "250,000.00") << "no bingo sound length to roll over: the amount at once";
}

// The shipped scene at 60 frames a second.
class QuenmoorSceneAt60 : public QuenmoorScene {
protected:
    QuenmoorSceneAt60() { frameSeconds = 1.0f / 60; }
};

// The shipped scene counts a win of 23,820 into the credit meter in seconds.
TEST_F(QuenmoorSceneAt60, TheShippedSceneCountsABigWinInSeconds) {
    ASSERT_TRUE(OpenAtIdle(100000));
    auto* meters = Controller()->gui->GetComponent<CreditController>();
    ASSERT_NE(meters, nullptr);
    const uint64_t before = meters->_credit;
    meters->Win(23820);
    ASSERT_TRUE(FramesUntil([&] { return meters->state() == CreditState::TakeWin; }, 600));
    EXPECT_TRUE(FramesUntil([&] { return meters->_credit == before + 23820; }, 60 * 10))
        << "counted to " << meters->_credit << " in ten seconds";
}

// Seed 34's first round sells the wild ball as its first extra ball; card 4 reads
// 5 14 31 38 49 / 10 16 33 44 51 / 11 22 35 45 60 and its best number is 60. A touch on another
// number asks first: No leaves the choice open, Yes places the wild ball on the number touched.
TEST_F(QuenmoorScene, TheWildBallTakesANumberThatIsNotTheBestOnlyAfterYes) {
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(34);
    ASSERT_TRUE(OpenAtIdle(1000000));
    std::ostringstream printed;
    engine::ConsolePresenter presenter(printed);
    presenter.Execute(std::string("tap ") + kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; }));
    ASSERT_TRUE(
        FramesUntil([&] { return !engine::Object::FindObjectOfType<BallController>()->ExtraBallBlockerEnabled(); }));
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    presenter.Execute("tap PBController/GUI/UI_BoardUnder/Button_ExtraBall");
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::WaitingForChooseWildBall; }));
    for (int i = 0; i < 40; ++i) engine::Engine::Tick();  // the wild ball's show and its delay
    const PatternBingoManager& model = PatternBingoManager::Instance();
    ASSERT_EQ(model.iWildBestPossibleCardID(), 3);
    ASSERT_EQ(model.iPossibleCandidate(), 60);
    const std::string card = "PBController/GUI/CardModule/Card_L_3/";
    const std::string dialog = "PBController/GUI/Dialog/NonBestNumberDialog/";

    presenter.Execute("tap " + card + "LargeCardCell_1");
    EXPECT_EQ(LineStarting("dialog: NonBestNumberDialog:").substr(0, 63),
              "dialog: NonBestNumberDialog: ball 10 of card 4 is not its best ");
    EXPECT_EQ(LineStarting("buttons:").find("[Info]"), std::string::npos) << "dimmed while asking";
    presenter.Execute("tap " + dialog + "No");
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    EXPECT_EQ(State(), GameState::WaitingForChooseWildBall) << "No sends no choice";
    EXPECT_EQ(LineStarting("extra balls:"), "");

    presenter.Execute("tap " + card + "LargeCardCell_9");
    EXPECT_NE(LineStarting("dialog: NonBestNumberDialog: ball 38 of card 4"), "");
    presenter.Execute("tap " + dialog + "Yes");
    ASSERT_TRUE(FramesUntil([&] { return LineStarting("extra balls:") != ""; }, 400));
    EXPECT_EQ(LineStarting("extra balls:"), "extra balls: 38");
    EXPECT_NE(LineStarting("buttons:").find("[Info] tap PBController/GUI/UI_BoardUnder/Button_Info/Info"),
              std::string::npos);
}

// Seed 2's first round offers extra balls. Leaving the game in that phase and opening it again
// restores the round; the card-count buttons stay off in it as they were in the round played.
TEST_F(QuenmoorScene, ARestoredRoundKeepsTheCardCountButtonsOffAsThePlayedRoundDid) {
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(2);
    const auto cardCountTappable = [] {
        std::vector<std::string> on;
        for (const char* name : {"BtnAddCard", "BtnSubCard", "BtnAllCard"}) {
            engine::GameObject* button =
                engine::GameObject::Find(std::string("PBController/GUI/UI_BoardUnder/Button_CardCount/") + name);
            if (!button)
                ADD_FAILURE() << name << " is missing";
            else if (button->GetComponent<engine::Collider>()->enabled())
                on.push_back(name);
        }
        return on;
    };
    ASSERT_TRUE(OpenAtIdle(1000000));
    EXPECT_EQ(cardCountTappable().size(), 3u) << "tappable in Idle";
    std::ostringstream printed;
    engine::ConsolePresenter(printed).Execute(std::string("tap ") + kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; }));
    EXPECT_EQ(cardCountTappable(), std::vector<std::string>{}) << "the round played";

    Close();
    Open(host->TotalCredit());
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; }));
    EXPECT_EQ(cardCountTappable(), std::vector<std::string>{}) << "the round restored";
    EXPECT_EQ(LineStarting("buttons: ").find("Button_CardCount"), std::string::npos) << LineStarting("buttons: ");
}

// Seed 2's first round offers extra balls. The Denom button goes off when a round starts and stays
// off in a restored round as it did in the round played.
TEST_F(QuenmoorScene, ARestoredRoundKeepsTheDenomButtonOffAsThePlayedRoundDid) {
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(2);
    const auto denomTappable = [] {
        engine::GameObject* button = engine::GameObject::Find("PBController/GUI/UI_BoardUnder/Button_Denom/Denom");
        if (!button) ADD_FAILURE() << "Denom is missing";
        return button && button->GetComponent<engine::Collider>()->enabled();
    };
    ASSERT_TRUE(OpenAtIdle(1000000));
    EXPECT_TRUE(denomTappable()) << "tappable in Idle";
    std::ostringstream printed;
    engine::ConsolePresenter(printed).Execute(std::string("tap ") + kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; }));
    EXPECT_FALSE(denomTappable()) << "the round played";

    Close();
    Open(host->TotalCredit());
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; }));
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    EXPECT_FALSE(denomTappable()) << "the round restored";
}

// Entering the bonus greys the denomination button with its touch; Idle lights it again.
TEST_F(QuenmoorScene, TheDenominationButtonGreysAsTheLowerBoardTakesItAway) {
    ExpectTheDenomButtonToGreyWhileTakenAway(GameState::BonusEnter);
}

// A round in play is kept in the host's file: a new host, as after a restart of the app, restores
// it with its balls, cards and credit, and the file goes once the round has ended.
TEST_F(QuenmoorScene, ARoundInPlayOutlivesTheHostThroughItsRecordFile) {
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(2);
    const std::filesystem::path file = engine::testing::FreshFolder("quenmoor-restart") / "bingo-recovery.json";
    BingoDummyServer::SetRecoverRecordFile(file);
    // The host made in SetUp had no file; the next one reads it.
    NewHost();
    ASSERT_TRUE(OpenAtIdle(1000000));
    std::ostringstream printed;
    engine::ConsolePresenter(printed).Execute(std::string("tap ") + kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; }));
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    const std::string balls = LineStarting("balls: "), cards = LineStarting("card 1");
    const int64_t credit = host->TotalCredit();
    ASSERT_NE(balls, "");
    ASSERT_TRUE(std::filesystem::exists(file)) << "written while the round is in play";

    // Everything goes, the host too, as when the app ends.
    Close();
    NewHost();
    Open(credit);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; }));
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    EXPECT_EQ(LineStarting("balls: "), balls);
    EXPECT_EQ(LineStarting("card 1"), cards);
    EXPECT_EQ(static_cast<int64_t>(PatternBingoManager::Instance().TotalCredit()), credit);

    engine::ConsolePresenter(printed).Execute("tap PBController/GUI/UI_BoardUnder/Button_End");
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Idle; }));
    EXPECT_FALSE(std::filesystem::exists(file)) << "cleared once the round ended";
}

// A record file the host cannot read, or whose round the server refuses, is reported, and the game
// opens on a fresh round.
TEST_F(QuenmoorScene, ARecordFileThatCannotBeRestoredIsReportedAndTheGameStartsAfresh) {
    const std::filesystem::path file = engine::testing::FreshFolder("quenmoor-restart") / "bingo-recovery.json";
    const struct {
        const char* name;
        std::string text;
        const char* reported;
    } cases[] = {
        {"truncated", R"({"format": "casino-bingo-recovery", "version": 1, "game": 5, "entries": [{"key": 0, "ty)",
         "starts afresh"},
        {"a round the server refuses", R"({"format": "casino-bingo-recovery", "version": 1, "game": 5,
                                           "entries": [{"key": 0, "type": "bool", "value": true},
                                                       {"key": 1, "type": "int32", "value": 0}]})",
         "recovery record refused"},
    };
    BingoDummyServer::SetRecoverRecordFile(file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary) << c.text;
        engine::LogCapture log;
        NewHost();
        Open(1000);
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); }));
        EXPECT_TRUE(log.Contains(c.reported, engine::LogLevel::Error));
        EXPECT_FALSE(std::filesystem::exists(file)) << "the fresh round's record replaced it";
        Close();
    }
}

// The round's timing must not depend on the frame length: one frame may pass a ball's arrival.
// Seed 2 deals a round without a win, seed 9 one whose dealt balls win patterns.
class QuenmoorSceneRound : public QuenmoorScene, public ::testing::WithParamInterface<std::tuple<float, uint64_t>> {
protected:
    QuenmoorSceneRound() { frameSeconds = std::get<0>(GetParam()); }
};

TEST_P(QuenmoorSceneRound, ARoundBuysAnExtraBallRefusesTheNextAndSettlesBackToIdle) {
    const uint64_t seed = std::get<1>(GetParam());
    // Deals whose cards stay close enough to a pattern for extra balls to be offered.
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(seed);
    ASSERT_TRUE(OpenAtIdle(1000000));
    std::ostringstream printed;
    engine::ConsolePresenter presenter(printed);
    presenter.Execute(std::string("tap ") + kPlay);
    std::vector<int> seen;
    ASSERT_TRUE(FramesUntil([&] {
        if (seen.empty() || seen.back() != static_cast<int>(State())) seen.push_back(static_cast<int>(State()));
        return State() == GameState::PlayExtraBall;
    })) << "states passed: "
        << ::testing::PrintToString(seen);
    const int64_t before = host->TotalCredit();
    const int32_t price = PatternBingoManager::Instance().iNextExtraBallCredit();
    ASSERT_GT(price, 0);
    for (int i = 0; i < 200; ++i) engine::Engine::Tick();
    presenter.Execute("tap PBController/GUI/UI_BoardUnder/Button_ExtraBall");
    ASSERT_TRUE(FramesUntil([&] { return host->TotalCredit() < before; }));
    EXPECT_EQ(host->TotalCredit(), before - price) << "one ball bought at its price";
    // The bought ball is shown, then the next one is refused.
    ASSERT_TRUE(
        FramesUntil([&] { return !engine::Object::FindObjectOfType<BallController>()->ExtraBallBlockerEnabled(); }));
    EXPECT_EQ(State(), GameState::PlayExtraBall);
    presenter.Execute("tap PBController/GUI/UI_BoardUnder/Button_End");
    int64_t won = -1;
    ASSERT_TRUE(FramesUntil([&] {
        if (State() == GameState::Settlement) won = PatternBingoManager::Instance().iAllWon();
        return State() == GameState::Idle;
    })) << static_cast<int>(State());
    ASSERT_GE(won, 0) << "the round settled";
    EXPECT_EQ(host->TotalCredit(), before - price + won) << "the win counted in, nothing more paid";
    EXPECT_EQ(static_cast<int64_t>(PatternBingoManager::Instance().TotalCredit()), host->TotalCredit());
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, QuenmoorSceneRound,
                         ::testing::Combine(::testing::Values(0.25f, 1.0f / 60),
                                            ::testing::Values(uint64_t{2}, uint64_t{9})));

// The bar's buttons and the panel's cabinet rows answer the named inputs of the input settings.
TEST_F(QuenmoorScene, TheCabinetKeysPressTheBarUnlessSomethingLiesAboveItAndTheBackKeyQuits) {
    ASSERT_TRUE(OpenAtIdle(1000));
    std::ostringstream printed;
    engine::ConsolePresenter presenter(printed);
    auto meters = [&] { return LineStarting("meters: "); };

    presenter.Execute("key Bet");  // one step up the bet, through the idle state
    ASSERT_TRUE(FramesUntil([&] { return meters().find("bet 40") == std::string::npos; })) << meters();
    EXPECT_NE(meters().find("x 4 cards"), std::string::npos) << meters();
    presenter.Execute("key OpenCard");  // the card count steps
    ASSERT_TRUE(FramesUntil([&] { return meters().find("x 4 cards") == std::string::npos; })) << meters();

    auto* balls = engine::Object::FindObjectOfType<BallController>();
    ASSERT_NE(balls, nullptr);
    const float speed = balls->speed;
    presenter.Execute("key Turbo");
    const float toggled = balls->speed;
    EXPECT_NE(toggled, speed);
    presenter.Execute("key Turbo");
    EXPECT_FLOAT_EQ(balls->speed, speed) << "the turbo key goes back to the speed it left";

    // A collider above the play button (a dialog over it) takes the key.
    engine::GameObject* play = engine::GameObject::Find(kPlay);
    ASSERT_NE(play, nullptr);
    engine::GameObject* blocker = engine::GameObject::Create("Blocker");
    blocker->transform()->SetPosition(play->transform()->position() + engine::Vector3(0, 200, 0));
    blocker->AddComponent<engine::Collider>()->size = {400, 100, 10};
    const int64_t credit = host->TotalCredit();
    presenter.Execute("key Play");
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    EXPECT_EQ(State(), GameState::Idle);
    engine::Object::DestroyImmediate(blocker);
    presenter.Execute("key Play");
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; }));
    ASSERT_TRUE(FramesUntil([&] { return host->TotalCredit() < credit; }));

    PBController::SetMachineLock(true);  // a locked machine reads no input
    presenter.Execute("key escape");
    EXPECT_FALSE(engine::Application::quitRequested());
    PBController::SetMachineLock(false);
    presenter.Execute("key escape");
    EXPECT_TRUE(engine::Application::quitRequested());
}

// The shipped scene's possible-win frame, the large card's pattern lines and the black screen's
// mute reach their receivers by name.
TEST_F(QuenmoorScene, TheDealShowsThePossibleWinFrameAndTheLinesTheCardsCanStillComplete) {
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(9);  // a deal that offers extra balls
    ASSERT_TRUE(OpenAtIdle(1000000));
    engine::GameObject* layouts = engine::GameObject::Find("PBController/GUI/WonAndPossible");
    ASSERT_NE(layouts, nullptr);
    auto frame = [layouts](const char* name) {
        engine::Transform* found = layouts->transform()->Find(name);
        return found ? found->gameObject() : nullptr;
    };
    engine::GameObject* possible = frame("Possible4");
    engine::GameObject* won = frame("Won4");
    engine::GameObject* many = frame("Possible20");
    ASSERT_TRUE(possible && won && many);
    EXPECT_FALSE(possible->activeSelf()) << "hidden until the deal is over";

    std::ostringstream printed;
    engine::ConsolePresenter presenter(printed);
    presenter.Execute(std::string("tap ") + kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; }));
    ASSERT_TRUE(FramesUntil([&] { return possible->activeSelf(); }));
    const PatternBingoManager& model = PatternBingoManager::Instance();
    EXPECT_FALSE(many->activeSelf()) << "four cards: the small layout";
    EXPECT_TRUE(won->activeSelf());
    auto text = [](engine::GameObject* frame) {
        return frame->transform()->Find("Text")->GetComponent<engine::TextMesh>()->text;
    };
    EXPECT_EQ(text(possible), std::to_string(model.iAllPossible()));
    EXPECT_EQ(text(won), std::to_string(model.iAllWon()));
    EXPECT_EQ(engine::GameObject::Find("PBController/GUI/Bet")->GetComponent<engine::TextMesh>()->text,
              std::to_string(model.iBet()));

    // Lines blink on the large card only while a pattern is still possible on it.
    int shown = 0;
    for (engine::Renderer* line :
         engine::GameObject::Find("PBController/GUI/CardModule")->GetComponentsInChildren<engine::Renderer>()) {
        if (line->transform()->parent() && line->transform()->parent()->gameObject()->name() == "PatternLines" &&
            line->enabled())
            ++shown;
    }
    EXPECT_GT(shown, 0);

    engine::AudioListener::SetVolume(0.5f);
    engine::GameObject::Find("PBController/GUI/MessageBoard")
        ->GetComponent<MessageBoardController>()
        ->ControlMiniGameBlackScene(true);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f) << "the mini game's black screen silences the game";
}

// Auto play as a player starts it: the auto button opens the menu, a round count and an
// extra-ball policy are chosen on its toggles and Start plays; no further tap follows.
class QuenmoorSceneAutoPlay : public QuenmoorScene {
protected:
    // The app's own canvas lies over the game with a full-screen mask, as the lobby's does; the
    // menu's taps must still reach the menu.
    void SetUp() override {
        QuenmoorScene::SetUp();
        engine::GameObject* overlay = engine::GameObject::Create("MainCanvas");
        overlay->AddComponent<engine::RectTransform>();
        overlay->AddComponent<engine::Canvas>()->SetSortingOrder(100);
        engine::GameObject* mask = engine::GameObject::Create("FullLoadingMask");
        mask->AddComponent<engine::RectTransform>()->SetParent(overlay->transform(), false);
        static_cast<engine::RectTransform*>(mask->transform())->SetSizeDelta({100000, 100000});
        mask->AddComponent<engine::Image>();
        engine::Object::DontDestroyOnLoad(overlay);
        overlay_ = overlay;
    }
    void TearDown() override {
        if (overlay_) engine::Object::DestroyImmediate(overlay_.Get());
        QuenmoorScene::TearDown();
    }
    engine::Ref<engine::GameObject> overlay_;
    static constexpr const char* kAuto = "PBController/GUI/UI_BoardUnder/Button_AutoPlay";
    static constexpr const char* kMenu = "PBController/GUI/AutoPlay";

    void Tap(const std::string& path) {
        presenter.Execute("tap " + path);
        EXPECT_EQ(printed.str().find("tap " + path + ":"), std::string::npos) << printed.str();
    }
    void StartAutoPlay(const std::string& rounds, const std::string& policy) {
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); }));
        EXPECT_EQ(LineStarting("auto play"), "") << "no menu, no auto play";
        Tap(kAuto);
        // The console names each choice with its tap path, as a person at it would take them.
        const std::string shown = LineStarting("auto play menu: ");
        ASSERT_TRUE(Menu()->IsMenuOpen()) << shown;
        const auto path = [&](const std::string& label) {
            const size_t at = shown.find("[" + label + "]");
            const size_t tap = shown.find(" tap ", at);
            EXPECT_NE(at, std::string::npos) << label << " in " << shown;
            return at == std::string::npos ? std::string()
                                           : shown.substr(tap + 5, shown.find_first_of(" ;|", tap + 5) - tap - 5);
        };
        EXPECT_NE(shown.find("rounds [Unlimited] tap " + std::string(kMenu) + "/Rounds/Unlimited | [10] (chosen) tap "),
                  std::string::npos)
            << shown;
        EXPECT_NE(
            shown.find("[Ask] (chosen) tap " + std::string(kMenu) + "/ExtraBall/Ask; [Start] tap " + kMenu + "/Start"),
            std::string::npos)
            << shown;
        Tap(path(rounds));
        Tap(path(policy));
        EXPECT_NE(LineStarting("auto play menu: ").find("[" + policy + "] (chosen)"), std::string::npos);
        Tap(path("Start"));
        EXPECT_FALSE(Menu()->IsMenuOpen());
        EXPECT_EQ(LineStarting("auto play menu: "), "");
    }
    static AutoPlayManager* Menu() { return AutoPlayManager::Instance(); }
    // The insufficient-credit notice of the message lines.
    static bool NoticeShown() {
        const engine::Transform* notice = Controller()->gui->transform()->Find("MessageLines/InsufficientExtraBall");
        return notice && notice->gameObject()->activeSelf();
    }
    static bool AutoOn() { return Menu() && Menu()->AutoState(); }
    static std::string AutoButtonMessage() {
        return Korvane::Bingo::Common::ButtonMessageName(
            engine::GameObject::Find(kAuto)->GetComponent<Korvane::Bingo::Common::SymbolButton>()->message);
    }

    // What the rounds did, logged frame by frame: rounds dealt, extra balls bought, wins settled,
    // the host's credit paid for balls, and every state passed.
    struct Rounds {
        int dealt = 0;
        int extraBalls = 0;
        int64_t won = 0;
        int64_t spentOnBalls = 0;  // at least this much
        std::vector<GameState> states;
        int playBuys = 0;  // extra-ball phases whose Play button buys
        int32_t settledWin = -1, settledBalls = 0;
        int64_t credit = 0;
    };
    void Watch(Rounds& log) {
        const GameState now = State();
        const auto& model = PatternBingoManager::Instance();
        // Read once: the host thread moves it.
        const int64_t credit = host->TotalCredit();
        if (log.states.empty()) log.credit = credit;
        const GameState before = log.states.empty() ? GameState::None : log.states.back();
        if (now == GameState::Settlement) {
            log.settledWin = model.iAllWon();
            log.settledBalls = model.iCurrentExtraBallIdx();
        }
        if (before == GameState::Settlement && now != GameState::Settlement) {
            log.won += log.settledWin;
            log.extraBalls += log.settledBalls;
        }
        if (now != before) {
            if (now == GameState::DealingBall) ++log.dealt;
            if (now == GameState::PlayExtraBall &&
                LineStarting("buttons: ").find(std::string("[BuyExtraBall] tap ") + kPlay) != std::string::npos)
                ++log.playBuys;
            log.states.push_back(now);
        }
        // A drop of the host's credit in the extra-ball phase pays for a ball. It is a lower
        // bound: a drop the host thread makes together with a win in one frame is not seen.
        if (credit < log.credit && (now == GameState::PlayExtraBall || now == GameState::WaitingForChooseWildBall))
            log.spentOnBalls += log.credit - credit;
        log.credit = credit;
    }
    bool PlayWatching(Rounds& log, const std::function<bool()>& until, int frames = 200000) {
        return FramesUntil(
            [&] {
                Watch(log);
                return until();
            },
            frames);
    }
    // The host's credit is the start less the bets, plus the wins, less what balls cost when some
    // were bought (their prices are the server's; how much is not pinned here).
    void ExpectRestingAndSettled(int64_t start, const Rounds& log, bool boughtBalls = false) {
        EXPECT_EQ(State(), GameState::Idle);
        EXPECT_TRUE(Controller()->Idle()->bIsArmed());
        EXPECT_FALSE(AutoOn());
        EXPECT_EQ(LineStarting("auto play: "), "");
        EXPECT_EQ(AutoButtonMessage(), "AutoPlay") << "the auto button opens the menu again";
        const std::string buttons = LineStarting("buttons: ");
        EXPECT_NE(buttons.find(std::string("[AutoPlay] tap ") + kAuto), std::string::npos) << buttons;
        EXPECT_NE(buttons.find(std::string("[Play] tap ") + kPlay), std::string::npos) << buttons;
        if (boughtBalls)
            EXPECT_LT(host->TotalCredit(), start - 40 * log.dealt + log.won);
        else
            EXPECT_EQ(host->TotalCredit(), start - 40 * log.dealt + log.won);
        EXPECT_EQ(static_cast<int64_t>(PatternBingoManager::Instance().TotalCredit()), host->TotalCredit());
        const auto* meters = Controller()->gui->GetComponent<CreditController>();
        EXPECT_EQ(static_cast<int64_t>(meters->_credit), host->TotalCredit()) << "the meter shows what the host holds";
    }

    std::ostringstream printed;
    engine::ConsolePresenter presenter{printed};
};

struct AutoPolicy {
    const char* toggle;
    bool buys;
};
class QuenmoorSceneAutoPolicy : public QuenmoorSceneAutoPlay,
                                public ::testing::WithParamInterface<std::tuple<float, AutoPolicy>> {
protected:
    QuenmoorSceneAutoPolicy() { frameSeconds = std::get<0>(GetParam()); }
};

TEST_P(QuenmoorSceneAutoPolicy, TenRoundsRunOneAfterAnotherUnderTheChosenExtraBallPolicyAndRestAtIdle) {
    const AutoPolicy policy = std::get<1>(GetParam());
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(9);
    constexpr int64_t kStart = 100000;
    Open(kStart);
    StartAutoPlay("10", policy.toggle);
    ASSERT_TRUE(AutoOn());
    EXPECT_EQ(Menu()->LeftRounds(), 9) << "the first round is counted as it starts";
    EXPECT_EQ(LineStarting("auto play: "), std::string("auto play: 9 rounds left, extra balls ") + policy.toggle);
    EXPECT_EQ(AutoButtonMessage(), "Stop");
    Rounds log;
    ASSERT_TRUE(PlayWatching(log, [&] { return !AutoOn() && State() == GameState::Idle; }))
        << "rounds " << log.dealt << ", state " << static_cast<int>(State());
    // Nothing starts an eleventh round.
    ASSERT_FALSE(PlayWatching(
        log, [&] { return State() != GameState::Idle; }, 400));
    EXPECT_EQ(log.dealt, 10);
    EXPECT_EQ(Menu()->LeftRounds(), 0);
    const int offers = static_cast<int>(std::count(log.states.begin(), log.states.end(), GameState::PlayExtraBall));
    ASSERT_GT(offers, 0) << "the seed's rounds offer extra balls";
    EXPECT_EQ(log.extraBalls > 0, policy.buys) << log.extraBalls << " balls in " << offers << " offers";
    EXPECT_EQ(log.spentOnBalls > 0, policy.buys);
    EXPECT_EQ(log.playBuys > 0, policy.buys) << "under buy-all auto play the Play button buys";
    ExpectRestingAndSettled(kStart, log, policy.buys);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, QuenmoorSceneAutoPolicy,
                         ::testing::Combine(::testing::Values(0.25f, 1.0f / 60),
                                            ::testing::Values(AutoPolicy{"BuyAll", true},
                                                              AutoPolicy{"BuyNone", false})));

struct StopCase {
    const char* policy;
    GameState tapIn;  // the state of the round in which Stop is tapped
    int round;        // that round's number
};
class QuenmoorSceneAutoStop : public QuenmoorSceneAutoPlay,
                              public ::testing::WithParamInterface<std::tuple<float, StopCase>> {
protected:
    QuenmoorSceneAutoStop() { frameSeconds = std::get<0>(GetParam()); }
};

TEST_P(QuenmoorSceneAutoStop, StopEndsUnlimitedAutoPlayAfterTheCurrentRound) {
    const StopCase stop = std::get<1>(GetParam());
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(9);
    constexpr int64_t kStart = 100000;
    Open(kStart);
    StartAutoPlay("Unlimited", stop.policy);
    ASSERT_TRUE(AutoOn());
    EXPECT_TRUE(Menu()->IsUnlimited());
    EXPECT_TRUE(Menu()->UnlimitImage->activeSelf());
    EXPECT_FALSE(Menu()->CountingLeftRoundObject->activeSelf());
    EXPECT_EQ(LineStarting("auto play: "), std::string("auto play: unlimited rounds, extra balls ") + stop.policy);
    Rounds log;
    ASSERT_TRUE(PlayWatching(log, [&] { return log.dealt == stop.round && State() == stop.tapIn; }));
    Tap(kAuto);
    EXPECT_FALSE(AutoOn());
    EXPECT_EQ(AutoPlayManager::CurrentExtraType(), AutoPlayManager::ExtraBallType::Ask);
    EXPECT_FALSE(Menu()->UnlimitImage->activeSelf());
    if (stop.tapIn == GameState::PlayExtraBall) {
        // The rest of the phase is the player's: nothing is bought meanwhile, and once the tray
        // lets go of its buttons both buy and end are offered.
        const int32_t bought = PatternBingoManager::Instance().iCurrentExtraBallIdx();
        ASSERT_FALSE(PlayWatching(
            log, [&] { return State() != GameState::PlayExtraBall; }, 400));
        EXPECT_EQ(PatternBingoManager::Instance().iCurrentExtraBallIdx(), bought);
        const std::string buttons = LineStarting("buttons: ");
        EXPECT_NE(buttons.find("[BuyExtraBall] tap PBController/GUI/UI_BoardUnder/Button_ExtraBall"), std::string::npos)
            << buttons;
        EXPECT_NE(buttons.find("[CancelExtraBall] tap PBController/GUI/UI_BoardUnder/Button_End"), std::string::npos)
            << buttons;
        Tap("PBController/GUI/UI_BoardUnder/Button_End");
    }
    ASSERT_TRUE(PlayWatching(log, [&] { return State() == GameState::Idle; }));
    ASSERT_FALSE(PlayWatching(
        log, [&] { return State() != GameState::Idle; }, 400))
        << "no round after the stopped one";
    EXPECT_EQ(log.dealt, stop.round);
    EXPECT_EQ(log.spentOnBalls, 0);
    ExpectRestingAndSettled(kStart, log);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, QuenmoorSceneAutoStop,
                         ::testing::Combine(::testing::Values(0.25f, 1.0f / 60),
                                            ::testing::Values(StopCase{"BuyNone", GameState::DealingBall, 3},
                                                              StopCase{"BuyAll", GameState::PlayExtraBall, 1})));

TEST_F(QuenmoorSceneAutoPlay, TooLittleCreditToStartShowsTheNoticeAndPlaysNothing) {
    Open(39);
    StartAutoPlay("10", "BuyNone");
    EXPECT_FALSE(AutoOn());
    EXPECT_EQ(engine::GameObject::Find(kMenu)->transform()->position().x, Menu()->ClosePosition.x) << "the menu is out";
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(LineStarting("notice: "), "notice: Insufficient Credit");
    EXPECT_EQ(LineStarting("auto play: "), "");
    Rounds log;
    ASSERT_FALSE(PlayWatching(
        log, [&] { return State() != GameState::Idle; }, 400));
    EXPECT_EQ(log.dealt, 0);
    ExpectRestingAndSettled(39, log);
}

class QuenmoorSceneAutoFrames : public QuenmoorSceneAutoPlay, public ::testing::WithParamInterface<float> {
protected:
    QuenmoorSceneAutoFrames() { frameSeconds = GetParam(); }
};

TEST_P(QuenmoorSceneAutoFrames, CreditRunningShortEndsAutoPlayAtIdleBeforeItsRoundsAreSpent) {
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(2);
    // Every extra ball offered on the way is affordable, so it is the next round that cannot be
    // paid (a ball that cannot be paid stops auto play in its phase, as the test below shows).
    constexpr int64_t kStart = 140;
    Open(kStart);
    StartAutoPlay("10", "BuyNone");
    Rounds log;
    ASSERT_TRUE(PlayWatching(log, [&] { return !AutoOn() && State() == GameState::Idle; }))
        << log.dealt << " rounds, state " << static_cast<int>(State()) << ", credit " << host->TotalCredit()
        << ", left " << Menu()->LeftRounds() << ", armed " << Controller()->Idle()->bIsArmed();
    ASSERT_FALSE(PlayWatching(
        log, [&] { return State() != GameState::Idle; }, 400));
    EXPECT_LT(log.dealt, 10);
    EXPECT_LT(host->TotalCredit(), 40) << "the next round could not be paid";
    EXPECT_GE(host->TotalCredit() + 40 * log.dealt, kStart) << "no round was refused on the way";
    EXPECT_EQ(Menu()->LeftRounds(), 10 - log.dealt) << "the rounds not played are left";
    ExpectRestingAndSettled(kStart, log);
}

TEST_P(QuenmoorSceneAutoFrames, AnExtraBallAutoPlayCannotPayStopsItAndLeavesThePhaseToThePlayer) {
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(2);  // no win from the dealt balls to pay with
    constexpr int64_t kStart = 45;                     // one round, then 5 credits for a ball
    Open(kStart);
    StartAutoPlay("10", "BuyAll");
    Rounds log;
    ASSERT_TRUE(PlayWatching(log, [&] { return !AutoOn(); }));
    ASSERT_EQ(State(), GameState::PlayExtraBall);
    ASSERT_GT(PatternBingoManager::Instance().iNextExtraBallCredit(), 5);
    ASSERT_TRUE(PlayWatching(log, [&] { return NoticeShown(); })) << "the server's refusal shows the notice";
    EXPECT_EQ(State(), GameState::PlayExtraBall);
    // The refused ball holds the panel for a moment, End unlisted; then the player ends the phase.
    ASSERT_TRUE(engine::Object::FindObjectOfType<BallController>()->ExtraBallBlockerEnabled());
    EXPECT_EQ(LineStarting("buttons: ").find("[CancelExtraBall]"), std::string::npos) << LineStarting("buttons: ");
    ASSERT_TRUE(PlayWatching(
        log, [&] { return !engine::Object::FindObjectOfType<BallController>()->ExtraBallBlockerEnabled(); }));
    const std::string buttons = LineStarting("buttons: ");
    EXPECT_NE(buttons.find("[CancelExtraBall] tap PBController/GUI/UI_BoardUnder/Button_End"), std::string::npos)
        << buttons;
    Tap("PBController/GUI/UI_BoardUnder/Button_End");
    ASSERT_TRUE(PlayWatching(log, [&] { return State() == GameState::Idle; }));
    ASSERT_FALSE(PlayWatching(
        log, [&] { return State() != GameState::Idle; }, 400));
    EXPECT_EQ(log.dealt, 1);
    EXPECT_EQ(log.spentOnBalls, 0);
    ExpectRestingAndSettled(kStart, log);
}

TEST_P(QuenmoorSceneAutoFrames, AskingAutoPlayLeavesEachExtraBallPhaseToThePlayerAndPlaysOn) {
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(9);
    constexpr int64_t kStart = 100000;
    Open(kStart);
    StartAutoPlay("10", "Ask");
    Rounds log;
    int phases = 0;
    while (AutoOn() || State() != GameState::Idle) {
        ASSERT_TRUE(PlayWatching(
            log, [&] { return State() == GameState::PlayExtraBall || (!AutoOn() && State() == GameState::Idle); }));
        if (State() != GameState::PlayExtraBall) break;
        ++phases;
        // Nothing is bought while the phase waits; the player ends it.
        const int32_t bought = PatternBingoManager::Instance().iCurrentExtraBallIdx();
        const int threeSeconds = static_cast<int>(3.0f / GetParam());
        ASSERT_FALSE(PlayWatching(
            log, [&] { return State() != GameState::PlayExtraBall; }, threeSeconds))
            << "the phase waits";
        EXPECT_EQ(PatternBingoManager::Instance().iCurrentExtraBallIdx(), bought);
        const std::string buttons = LineStarting("buttons: ");
        ASSERT_NE(buttons.find("[CancelExtraBall] tap PBController/GUI/UI_BoardUnder/Button_End"), std::string::npos)
            << buttons;
        ASSERT_TRUE(PlayWatching(
            log, [&] { return !engine::Object::FindObjectOfType<BallController>()->ExtraBallBlockerEnabled(); }));
        Tap("PBController/GUI/UI_BoardUnder/Button_End");
        ASSERT_TRUE(PlayWatching(log, [&] { return State() != GameState::PlayExtraBall; }));
    }
    EXPECT_GT(phases, 0);
    EXPECT_EQ(log.dealt, 10);
    EXPECT_EQ(log.spentOnBalls, 0);
    ExpectRestingAndSettled(kStart, log);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, QuenmoorSceneAutoFrames, ::testing::Values(0.25f, 1.0f / 60));

// The purchases the extra-ball phase asks the model for.
struct PurchaseRequests : bingotest::BusListener {
    PurchaseRequests() : BusListener({BingoNotice::BuyExtraBall}) {}
    void OnNotify(const Notification&) override { ++count; }
    int count = 0;
};

class QuenmoorSceneAutoShort : public QuenmoorSceneAutoPlay, public ::testing::WithParamInterface<const char*> {};

// Whatever its extra-ball policy, auto play whose credit cannot pay the next ball stops in the
// phase with one last purchase, which the server refuses; the player then ends the phase.
TEST_P(QuenmoorSceneAutoShort, AnExtraBallTheCreditCannotPayStopsAutoPlayWithOneLastPurchase) {
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(2);  // no win from the dealt balls to pay with
    constexpr int64_t kStart = 45;                     // one round, then 5 credits for a ball
    Open(kStart);
    StartAutoPlay("10", GetParam());
    Rounds log;
    ASSERT_TRUE(PlayWatching(log, [&] { return State() == GameState::PlayExtraBall; }));
    PurchaseRequests purchases;
    // The phase's first automatic step comes a second after it starts.
    ASSERT_TRUE(PlayWatching(
        log, [&] { return !AutoOn(); }, 40))
        << "auto play still on in " << static_cast<int>(State());
    EXPECT_EQ(State(), GameState::PlayExtraBall);
    ASSERT_GT(PatternBingoManager::Instance().iNextExtraBallCredit(), 5);
    EXPECT_EQ(purchases.count, 1) << "one last purchase";
    ASSERT_TRUE(PlayWatching(log, [&] { return NoticeShown(); })) << "the server's refusal shows the notice";
    EXPECT_EQ(State(), GameState::PlayExtraBall);
    ASSERT_TRUE(PlayWatching(
        log, [&] { return !engine::Object::FindObjectOfType<BallController>()->ExtraBallBlockerEnabled(); }));
    EXPECT_EQ(purchases.count, 1);
    Tap("PBController/GUI/UI_BoardUnder/Button_End");
    ASSERT_TRUE(PlayWatching(log, [&] { return State() == GameState::Idle; }));
    ASSERT_FALSE(PlayWatching(
        log, [&] { return State() != GameState::Idle; }, 400));
    EXPECT_EQ(log.dealt, 1);
    EXPECT_EQ(log.spentOnBalls, 0);
    ExpectRestingAndSettled(kStart, log);
}

INSTANTIATE_TEST_SUITE_P(Policies, QuenmoorSceneAutoShort, ::testing::Values("BuyAll", "BuyNone", "Ask"));

// Going home in a round's extra-ball phase leaves its win to the round: reopened and ended, the
// round pays it once.
TEST_F(QuenmoorScene, ARoundLeftForHomeInItsExtraBallPhasePaysOnceWhenReopened) {
    ExpectARoundLeftForHomePaysOnce(1000000);
}

TEST_F(QuenmoorScene, TheScreenHelpPagesWithItsButtonsAndClosesWithItsMask) { PagesTheScreenHelp(); }

TEST_F(QuenmoorScene, ThePlayButtonWaitsBehindTheHelpPicturesUntilTheirReturnButtonClosesThem) {
    HoldsPlayBehindTheHelpPicturesUntilTheirReturn();
}

TEST_F(QuenmoorScene, TheInfoMenusHelpEntryOpensTheHelpPicturesUntilTheGameMovesOn) {
    OpensTheHelpPicturesFromTheInfoMenu();
}

// The panels the flow drives by scene: the top bar steps aside once for the bonus scene, the tip
// asks for a press at rest, the splash rests, and the demo film finds no videos under the data
// folder, so a demo shows none.
TEST_F(QuenmoorScene, TheTopBarTipSplashAndDemoFilmStandInTheShippedScene) {
    ASSERT_TRUE(OpenAtIdle(100000));
    engine::GameObject* gui = Controller()->gui.Get();
    engine::Transform* top = gui->transform()->Find("UI_BoardTop");
    ASSERT_TRUE(top);
    auto* bar = top->gameObject()->GetComponent<Korvane::Bingo::Client::UITopController>();
    ASSERT_TRUE(bar);
    const float home = top->position().x;
    bar->SetScene(1);
    bar->SetScene(1);
    EXPECT_FLOAT_EQ(top->position().x, home + 1600);
    bar->SetScene(0);
    EXPECT_FLOAT_EQ(top->position().x, home);

    auto* main = gui->GetComponent<Korvane::Bingo::Common::UIMainController>();
    ASSERT_TRUE(main && main->m_TipCanNotBuyExtraBall);
    EXPECT_TRUE(main->m_TipCanNotBuyExtraBall->activeSelf()) << "the cabinet's Play key waits for a press";
    EXPECT_EQ(LineStarting("tip:"), "tip: press to play");

    engine::Transform* splash = gui->transform()->Find("Splash");
    ASSERT_TRUE(splash);
    auto* fader = splash->gameObject()->GetComponent<Korvane::Bingo::Common::SplashController>();
    ASSERT_TRUE(fader);
    EXPECT_TRUE(fader->IsDone());

    auto* film = gui->GetComponent<DemoMovie>();
    ASSERT_TRUE(film && film->filmCamera && film->moviePlane);
    EXPECT_FALSE(film->HasVideoData());
    gui->SendMessage("PlayDemoFilm", engine::Any(true));
    EXPECT_FALSE(film->m_bCallExitDemo);
    EXPECT_FALSE(film->filmCamera->enabled());
}

TEST_F(QuenmoorScene, TheDemoStatePlaysAFilmFromTheVideoFolderToItsEnd) { ExpectTheDemoStateToPlayAFilmToItsEnd(); }

// The card marks of the card module, one per card place of the title's layout.
TEST_F(QuenmoorScene, TheLinkMarkersFollowTheChosenAndTheRankedCards) {
    ExpectTheLinkMarkersToFollowTheCards("GUI/CardModule", 4, 3);
}

// The cabinet's meter operations answer by name on the GUI: the credit, the bet and the win set
// outright, a bet taken from the credit (one it cannot cover refused) and given back, the bet's
// buttons and the rebet passed up with the credit, a jackpot count of 10,000, and the loan
// dialog's test offer and its close.
TEST_F(QuenmoorScene, TheCabinetsMeterOperationsAnswerByNameOnTheGui) {
    ASSERT_TRUE(OpenAtIdle(100000));
    engine::GameObject* gui = Controller()->gui.Get();
    CreditController* meters = Meters();
    auto* parent = Controller()->gameObject()->AddComponent<MeterRequestsProbe>();
    const auto text = [](const engine::Ref<engine::Text>& label) { return label ? label->text() : "(none)"; };
    gui->SendMessage("SetCredit", engine::Any(uint32_t{5000}));
    EXPECT_EQ(text(meters->credit), "5,000");
    gui->SendMessage("SetBet", engine::Any(uint64_t{40}));
    EXPECT_EQ(text(meters->bet), "40");
    gui->SendMessage("Bet", engine::Any(uint64_t{60}));
    EXPECT_EQ(text(meters->credit), "4,940");
    EXPECT_EQ(text(meters->bet), "100");
    gui->SendMessage("Bet", engine::Any(uint64_t{10000}));
    EXPECT_EQ(text(meters->credit), "4,940") << "a bet above the credit is refused";
    EXPECT_EQ(meters->_bet, 100u);
    gui->SendMessage("ClearAll");
    EXPECT_EQ(text(meters->credit), "5,040");
    EXPECT_EQ(text(meters->bet), "0");
    gui->SendMessage("SetWin", engine::Any(uint64_t{1234}));
    EXPECT_EQ(text(meters->win), "1,234");
    gui->SendMessage("Bet", engine::Any(ButtonMessage::BetAdd));
    gui->SendMessage("Rebet");
    EXPECT_EQ(parent->heard, (std::vector<std::string>{"Bet BetAdd 5040", "Rebet 5040"}));

    gui->SendMessage("JackpotGo");
    EXPECT_EQ(meters->_creditTarget, 5040u + 10000u);

    engine::Transform* loan = gui->transform()->Find("Dialog/UseWinnings");
    ASSERT_TRUE(loan);
    auto* dialog = loan->gameObject()->GetComponent<UseWinningsController>();
    ASSERT_TRUE(dialog);
    gui->SendMessage("UseWinning1");
    EXPECT_EQ(meters->UseWinningAmount(), 40000u);
    EXPECT_TRUE(dialog->enabled());
    gui->SendMessage("CloseLoanDialog");
    EXPECT_FALSE(dialog->enabled());
}

// The wild-ball question asks again at the next wild ball after one is placed.
TEST_F(QuenmoorScene, TheNonBestNumberQuestionAsksAgainAfterAWildBallIsPlaced) {
    ExpectTheNonBestNumberQuestionToAskAgainAfterAWildBallIsPlaced();
}

// At the end of the deal the title's ball set tells only the cards and the patterns.
TEST_F(QuenmoorScene, TheFrameIsNotToldTheDealtBallsAreOver) { ExpectTheFrameToHearTheDealtBallsAreOver(false); }

// A count shows the credit in single-precision figures.
TEST_F(QuenmoorScene, ACountShowsTheCreditInSinglePrecision) {
    ExpectACountToShowTheCredit("123,456,800", "123,456,800");
}

// End tapped the moment the extra-ball phase begins is taken or refused where the player sees it:
// while the flow would drop the press the console's tap says the button takes no press, and a
// press it does not refuse ends the phase.
TEST_F(QuenmoorScene, AnEndTapAsTheExtraBallPhaseBeginsIsTakenOrRefused) {
    ASSERT_TRUE(OpenAtIdle(1000000));
    constexpr const char* kEnd = "PBController/GUI/UI_BoardUnder/Button_End";
    int32_t phases = 0, refusedAtEntry = 0;
    for (int32_t round = 0; round < 60 && phases < 3; ++round) {
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << "round " << round;
        Tap(kPlay);
        ASSERT_TRUE(FramesUntil([&] { return State() != GameState::Idle; })) << "round " << round;
        ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall || State() == GameState::Idle; }));
        if (State() != GameState::PlayExtraBall) continue;
        ++phases;
        const engine::GameObject* end = engine::GameObject::Find(kEnd);
        ASSERT_TRUE(end && end->activeInHierarchy());
        bool refused = BingoConsole::RefusesTap(*end);
        refusedAtEntry += refused;
        for (int32_t frame = 0; refused && frame < 2000; ++frame) {
            Tap(kEnd);
            engine::Engine::Tick();
            ASSERT_EQ(State(), GameState::PlayExtraBall) << "a refused press ended the phase";
            refused = BingoConsole::RefusesTap(*end);
        }
        ASSERT_FALSE(refused) << "End never took a press";
        // The phase ends with the host's answer to the end, which comes on its own thread and is
        // not one the frames wait for, so any frame count can pass before it; a lost press leaves
        // the phase open for good.
        Tap(kEnd);
        EXPECT_TRUE(FramesUntil([&] { return State() != GameState::PlayExtraBall; }))
            << "a press the console did not refuse was lost, round " << round;
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); }));
    }
    EXPECT_EQ(phases, 3) << "the seed's rounds offer extra balls";
    EXPECT_GT(refusedAtEntry, 0) << "the phase opens with the tray still holding its buttons";
}

// A round's free extra-ball positions are the title's twelve, 30 to 41.
TEST_F(QuenmoorScene, ARoundOpensWithTheTitlesTwelveExtraBallPositions) {
    ASSERT_TRUE(OpenAtIdle(100000));
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; }));
    std::vector<int32_t> positions;
    for (int32_t p = 30; p < 42; ++p) positions.push_back(p);
    EXPECT_EQ(Controller()->vec_iRemainExtraBallPosIdx(), positions);
}
