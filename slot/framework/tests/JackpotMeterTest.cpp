/*
 * Plays the host and the spin data for the in-game jackpot meters and the grand win board, then
 * reads back the texts they show. HostSends fills the shared jackpot record and broadcasts a
 * message without values, while link wins reach the meters as JSON inside the spin entity. Numbers
 * roll over engine time, so the tests step the engine and compare labels midway and at the end.
 * When the board finishes, it signals the link feature, whose messages LinkEar records in order,
 * and the grand meter restarts. A last test checks the count-up arithmetic by itself.
 */
#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/tests/CreditBarFixture.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/win/CountProgress.h"
#include "slot/framework/win/GrandJpWinView.h"
#include "slot/framework/win/InGameJackpotView.h"

namespace JackpotFixture {

// The link feature's side: it waits for the board's hand-over and end.
struct LinkEar {
    // Kept in order of arrival and compared as a whole, so a missing, repeated or early message
    // fails the test.
    std::vector<std::string> heard;
    void OnFirstCollect() { heard.push_back("first collect"); }
    void OnGrandWinComplete() { heard.push_back("grand complete"); }
};

}  // namespace JackpotFixture

// LinkEar is a plain struct; the attributes given here tie its methods to the two link messages
// once it is added to the bus.
ENGINE_TYPE(JackpotFixture::LinkEar, "JackpotFixture.LinkEar") {
    using JackpotFixture::LinkEar;
    using Korvane::Slot::LinkEvent;
    type.Method("OnFirstCollect", &LinkEar::OnFirstCollect,
                {MessageListenerAttribute(LinkEvent::REQUEST_FIRST_COLLECT_POINT_EFFECT)})
        .Method("OnGrandWinComplete", &LinkEar::OnGrandWinComplete,
                {MessageListenerAttribute(LinkEvent::ON_SHOW_GRAND_WIN_COMPLETE)});
}

namespace {

using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;
using Korvane::Slot::InGameJackpotView;
using Korvane::Slot::LinkEvent;

// Four meters; the host's pools restart from {1,000, 500, 100, 50} and start at
// {5,000, 2,000, 800, 300}.
class JackpotMeterTest : public slottest::MoneySceneFixture {
protected:
    void SetUp() override {
        MoneySceneFixture::SetUp();
        link = Shared<Korvane::Slot::LinkProxy>();
        bus->AddListener(&linkEar);
        host = engine::GameObject::Create("Jackpots");
        // Kept inactive until the labels are filled in and the scene state is set. Activating it
        // at the end of SetUp sends the request to the host that the first test looks for.
        host->SetActive(false);
        meters = host->AddComponent<InGameJackpotView>();
        // Label order is the order of the prize records and of jpCurrentNumbers: index 0 is the
        // grand, 2 the minor and 3 the mini.
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* label = engine::GameObject::Create("Meter");
            label->transform()->SetParent(host->transform());
            meters->jackpotNumbers.emplace_back(label->AddComponent<engine::TextMesh>());
        }
        Enter(GameScene::Base, GameState::Prespin);
        host->SetActive(true);
    }
    void TearDown() override {
        // The listener is a member of the fixture, so it leaves the bus before the fixture goes
        // away.
        bus->RemoveListener(&linkEar);
        // The board exists in one test only and is null in the others.
        for (engine::GameObject* object : {host, board})
            if (object) engine::Object::DestroyImmediate(object);
        MoneySceneFixture::TearDown();
    }
    // What the host does before each of its two messages.
    void HostSends(const char* message, InGameJackpotPrizeInfo current) {
        // The record must be complete before the broadcast, because the message itself carries no
        // amounts.
        InGameJackpotInfo& info = agent->LobbyToGameData().inGameJackpotInfo;
        info.basePrizeInfo = {1'000, 500, 100, 50};
        info.initPrizeInfo = {5'000, 2'000, 800, 300};
        info.currentPrizeInfo = current;
        bus->Broadcast(message);
    }
    // The current values stay empty here: on this message the meters start from initPrizeInfo.
    void Init() { HostSends("ToGame.ON_REQUEST_SLOT_JACKPOT_INIT", {}); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& label : meters->jackpotNumbers) texts.push_back(label->text);
        return texts;
    }

    std::shared_ptr<Korvane::Slot::LinkProxy> link;
    JackpotFixture::LinkEar linkEar;
    engine::GameObject* host = nullptr;
    engine::GameObject* board = nullptr;
    engine::Ref<InGameJackpotView> meters;
};

TEST_F(JackpotMeterTest, MetersAskTheHostThenMoveOnlyInBaseIdleRisingOrRestartingFromTheirBase) {
    EXPECT_EQ(hostEvents, (std::vector<std::string>{"ToLobby.ON_REQUEST_SLOT_JACKPOT_INIT"}));
    HostSends("ToGame.ON_SLOT_JACKPOT_UPDATE", {9'000, 9'000, 9'000, 9'000});
    engine::Engine::RunFor(5);
    EXPECT_EQ(Shown(), (std::vector<std::string>(4, ""))) << "nothing moves before the first values";
    Init();
    // The early 9,000s are gone: the first values shown are those of the init message.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"5,000", "2,000", "800", "300"}));

    // An update during a spin waits; the grand rises, the minor's 0 is ignored, the mini was won
    // elsewhere and restarts from its base.
    HostSends("ToGame.ON_SLOT_JACKPOT_UPDATE", {6'000, 2'000, 0, 250});
    engine::Engine::RunFor(5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"5,000", "2,000", "800", "300"}));
    Enter(GameScene::Base, GameState::Idle);
    EXPECT_EQ(Shown()[3], "50") << "down to the base at once";
    // Half of the 5 s roll. The checks ask only for a value strictly between start and target, so
    // they don't depend on the easing curve.
    engine::Engine::RunFor(2.5);
    EXPECT_GT(meters->jpCurrentNumbers[0], 5'000);
    EXPECT_LT(meters->jpCurrentNumbers[0], 6'000);
    EXPECT_GT(meters->jpCurrentNumbers[3], 50);
    engine::Engine::RunFor(2.5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"6,000", "2,000", "800", "250"}));

    // In Idle an update moves at once; values beyond single precision end exactly on the target.
    HostSends("ToGame.ON_SLOT_JACKPOT_UPDATE", {123'456'789, 2'000, 800, 250});
    engine::Engine::RunFor(2.5);
    // Between 2^26 and 2^27, where this target lies, neighbouring floats are 8 apart. The target
    // itself leaves a remainder of 5 when divided by 8, so the exact end value has to come from
    // the integer and not from the rolled float.
    EXPECT_EQ(meters->jpCurrentNumbers[0] % 8, 0) << "coarse steps above 2^24";
    engine::Engine::RunFor(2.5);
    EXPECT_EQ(Shown()[0], "123,456,789");
}

TEST_F(JackpotMeterTest, ALinkSpinsJackpotWinsMoveTheirMetersAtOnceAndTheGrandBoardHandsItsAmountOver) {
    Init();
    Enter(GameScene::Link, GameState::Spin);
    spin->entity = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
    // Both nested results are optionals and must be filled from the outside in before the JSON can
    // be assigned.
    spin->entity->spinResult.emplace();
    spin->entity->spinResult->baseGameResult.emplace();
    spin->entity->spinResult->baseGameResult->extendInfoForbaseGameResult =
        lobbyrecord::Json::parse(R"({"jpSymbolInRound":[[7, 7]],"jpWinInRound":[[0, 0]]})");
    bus->Broadcast(LinkEvent::ON_JP_DATA_SETUP);
    engine::Engine::RunFor(5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"5,000", "2,000", "800", "300"})) << "no jackpot cell, no change";
    // Symbols and wins pair up by round and position, and code 10000 + n belongs to meter n. Code
    // 10001 wins 7,000 and then 9,000, so meter 1 shows 9,000; 10003 gives 400 to meter 3 and
    // 10000 gives 60,000 to meter 0. Symbol 5 is no jackpot, and without a 10002 the minor keeps
    // its 800.
    spin->entity->spinResult->baseGameResult->extendInfoForbaseGameResult = lobbyrecord::Json::parse(
        R"({"jpSymbolInRound":[[10001, 5, 10003], [10001, 10000]],"jpWinInRound":[[7000, 0, 400], [9000, 60000]]})");
    bus->Broadcast(LinkEvent::ON_JP_DATA_SETUP);
    engine::Engine::RunFor(5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"60,000", "9,000", "800", "400"})) << "the largest win per level";

    // The grand board: the full amount first, then a count from 0 over 7 s, the flight and the
    // hand-over, after which the grand meter restarts from its base.
    board = engine::GameObject::Create("GrandWin");
    // Inactive until every reference and duration below is set, so the view comes alive fully
    // wired.
    board->SetActive(false);
    auto* view = board->AddComponent<Korvane::Slot::GrandJpWinView>();
    engine::GameObject* panel = engine::GameObject::Create("Board");
    panel->transform()->SetParent(board->transform());
    panel->transform()->SetPosition(engine::Vector3(0, 0, 0));
    auto* animator = panel->AddComponent<engine::Animator>();
    view->root_Anim = animator;
    engine::GameObject* digit = engine::GameObject::Create("Digit");
    digit->transform()->SetParent(panel->transform());
    digit->AddComponent<engine::SpriteRenderer>();
    auto* number = engine::GameObject::Create("Number")->AddComponent<Korvane::Slot::CustomizedNumberSystem>();
    number->transform()->SetParent(panel->transform());
    auto art = std::make_shared<Korvane::Slot::CustomizedNumberSetting>();
    // Each sprite is named after its character, which lets boardNumber read the displayed number
    // back from the sprites.
    for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ","})
        art->settings.push_back({key, engine::Sprite::Create(nullptr, key), 60});
    number->numberSettingObj = art;
    number->baseItem = digit;
    number->maxItemCount = 12;
    view->grandWinNumber = number;
    engine::GameObject* collect = engine::GameObject::Create("Collect");
    collect->transform()->SetParent(board->transform());
    // Set apart from the panel at x 0, so the flight really moves the panel and the later check
    // for x 0 proves its return.
    collect->transform()->SetPosition(engine::Vector3(5, 0, 0));
    view->collectBoard = collect;
    engine::GameObject* total = engine::GameObject::Create("Total");
    total->transform()->SetParent(board->transform());
    view->text_totalPoint = total->AddComponent<engine::Text>();
    // The 8 s run from the moment the board appears and include the 7 s count. The flight then
    // ends at 9 s and the completion message follows at 9.5 s.
    view->keepShowingTime = 8;
    view->flyDuration = 1;
    view->afterEndGrandWin = 0.5f;
    board->SetActive(true);
    // Joins the active items alone, since spare digits stay in numberItems while switched off.
    const auto boardNumber = [number] {
        std::string text;
        for (const auto& item : number->numberItems)
            if (item && item->gameObject()->activeSelf()) text += item->sprite()->name;
        return text;
    };
    // The link proxy needs the same round data as the meters, and needs it before the board is
    // asked to show the grand win.
    link->extendGameResult = Korvane::Slot::LinkRespinGameResult::Read(
        spin->entity->spinResult->baseGameResult->extendInfoForbaseGameResult);

    bus->Broadcast(LinkEvent::REQUEST_SHOW_GRAND_WIN);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(boardNumber(), "60,000");
    engine::Engine::RunFor(1);
    std::string counted = boardNumber();
    // std::stoll stops at the first comma and would read "12,345" as 12.
    std::erase(counted, ',');
    EXPECT_GT(std::stoll(counted), 0);
    EXPECT_LT(std::stoll(counted), 60'000) << "counting from 0";
    engine::Engine::RunFor(6);
    EXPECT_EQ(boardNumber(), "60,000");
    EXPECT_TRUE(linkEar.heard.empty());
    engine::Engine::RunFor(2);  // held until 8 s, then a flight of 1 s
    EXPECT_EQ(linkEar.heard, (std::vector<std::string>{"first collect"}));
    EXPECT_EQ(view->text_totalPoint->text(), "60,000");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->transform()->position().x, 0) << "back where it started";
    EXPECT_EQ(Shown()[0], "1,000") << "the grand pool restarts from its base";
    // The code of the grand, as it stands in jpSymbolInRound.
    EXPECT_EQ(link->currentTakeWinType, 10000);
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(linkEar.heard, (std::vector<std::string>{"first collect", "grand complete"}));
}

// No host message is sent here, so the values shown can only come from the JSON. Refused are an
// object without the pool keys, an empty list of initial values and a JSON array.
TEST_F(JackpotMeterTest, AReplayTakesItsPoolsFromALinkResultOnly) {
    EXPECT_FALSE(meters->SetPoolInitData(lobbyrecord::Json::parse(R"({"other":1})")));
    EXPECT_FALSE(
        meters->SetPoolInitData(lobbyrecord::Json::parse(R"({"jpPoolInitValue":[],"jpPoolCurrentValue":[1,2,3,4]})")));
    EXPECT_FALSE(meters->SetPoolInitData(lobbyrecord::Json::parse(R"([1,2])")));
    // A refused result must not mark the meters as initialised.
    EXPECT_FALSE(meters->alreadyInit);
    EXPECT_TRUE(meters->SetPoolInitData(
        lobbyrecord::Json::parse(R"({"jpPoolInitValue":[10,20,30,40],"jpPoolCurrentValue":[11,22,33,44]})")));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"11", "22", "33", "44"}));
    // The labels show the current values, while the initial ones are kept by meter index.
    EXPECT_EQ(meters->poolInitData[2], 30);
}

}  // namespace

TEST(CountProgressTest, ACountUpShowsWholeCreditsOfTheAmountEvenPastFloatPrecision) {
    struct Case {
        int64_t amount;
        float progress;
        int64_t shown;
    };
    // Progress is clamped to the range 0 to 1: 2.0 yields the full 999 and -1.0 yields 0.
    // 16,777,217 is 2^24 + 1, the first whole number a float can't hold, and the last amount lies
    // close to the int64_t limit, so multiplying in single precision would miss both the exact
    // results and the range.
    for (const Case& c : {Case{123'456'789'012, 0.5f, 61'728'394'506}, Case{16'777'217, 1.0f, 16'777'217},
                          Case{1'000'000, 0.25f, 250'000}, Case{999, 2.0f, 999}, Case{999, -1.0f, 0},
                          Case{9'000'000'000'000'000'000, 1.0f, 9'000'000'000'000'000'000}})
        EXPECT_EQ(Korvane::Slot::CountProgress(c.amount, c.progress), c.shown) << c.amount << " at " << c.progress;
}
