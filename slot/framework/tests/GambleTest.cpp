/*
 * Plays the double-up from entering the Gamble scene to leaving for the base game, with the flow
 * commands on a state machine and a table built by hand. A test opens a server, builds the table,
 * puts a win on the balance proxy and starts the scene; then it presses a button or clicks a card
 * and runs the engine until the state it waits for. The faces, the win and the credit are then
 * compared with the server's reply. With the development server the outcome is read back from the
 * result proxy, while the scripted server is given its reply before the duel starts. Win and
 * limits sit in shared proxies, so they are set before the scene starts.
 */
#include "engine/assets/SceneFile.h"
#include "engine/input/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/flows/GambleAfterShowWinFlowCmd.h"
#include "slot/framework/flows/GambleIdleFlowCmd.h"
#include "slot/framework/flows/GambleInitFlowCmd.h"
#include "slot/framework/flows/GamblePreSpinFlowCmd.h"
#include "slot/framework/flows/GambleRollCompleteFlowCmd.h"
#include "slot/framework/flows/GambleSpinFlowCmd.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/GambleProxyEvent.h"
#include "slot/framework/models/GambleResultProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/tests/FlowServerFixture.h"
#include "slot/framework/tests/SampleReplies.h"
#include "slot/framework/tests/ScriptedGameServer.h"
#include "slot/framework/ui/GambleUIView.h"
#include "slot/framework/ui/GambleView.h"

#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot;
using Json = nlohmann::ordered_json;

// Also the highest index in the table's sprite list, so a card lying face down reads as this
// number in Faces().
constexpr int32_t kBack = GambleView::kCardBack;

// The double-up against a game server: the table (banker and four cards with faces named by
// card id, labels, buttons) and the Gamble scene's commands on a state machine.
class GambleTest : public slottest::FlowServerFixture {
protected:
    // The base fixture is set up first, then the shared proxies are fetched. The init entity has
    // to exist before the two gamble limits can be written into it; a test may overwrite them
    // later, as long as it does so before StartGamble.
    void SetUp() override {
        FlowServerFixture::SetUp();
        balance = Shared<BalanceProxy>();
        init = Shared<InitProxy>();
        results = Shared<GambleResultProxy>();
        init->entity.emplace();
        init->entity->gambleTimes = slottest::sample::Game().Math().gambleTimes;
        init->entity->gambleLimit = slottest::sample::Game().Math().gambleLimit;
    }
    // Undoes SetUp in reverse: the table and the proxy references go before the base fixture is
    // torn down. The table is null in a test that never called MakeTable, hence the check.
    void TearDown() override {
        if (table) engine::Object::DestroyImmediate(table.Get());
        balance.reset();
        init.reset();
        results.reset();
        FlowServerFixture::TearDown();
    }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
    // The collider, the renderer and the label are in place before the PokerView is added, so the
    // view finds a complete card whenever it looks for them.
    engine::Ref<PokerView> Card(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* card = Child(parent, name);
        card->AddComponent<engine::Collider>();
        card->AddComponent<engine::SpriteRenderer>();
        Child(card, "Label")->AddComponent<engine::Text>()->SetText(name);
        return card->AddComponent<PokerView>();
    }
    void MakeTable() {
        table = engine::GameObject::Create("GambleTable");
        // The table stays inactive while its fields are filled and is switched on at the end, so
        // the view does not become active with cards or sprites still unset.
        table->SetActive(false);
        view = table->AddComponent<GambleView>();
        view->currentWinText = Child(table.Get(), "CurrentWin")->AddComponent<engine::Text>();
        view->doubleUpWinText = Child(table.Get(), "DoubleUpWin")->AddComponent<engine::Text>();
        view->gambleLimitText = Child(table.Get(), "Limit")->AddComponent<engine::Text>();
        view->gambleTimesText = Child(table.Get(), "Times")->AddComponent<engine::Text>();
        view->banker = Card(table.Get(), "Banker");
        view->player0 = Card(table.Get(), "Player0");
        view->player1 = Card(table.Get(), "Player1");
        view->player2 = Card(table.Get(), "Player2");
        view->player3 = Card(table.Get(), "Player3");
        // Half a second until the other cards turn. The tests run the engine for 0.75 seconds
        // before they read the faces, so a longer delay here needs a longer run there.
        view->timeToFlipOtherCards = 0.5f;
        // The loop includes kBack itself. The sprite at index n is named "card" plus n, which lets
        // Face() turn a shown sprite back into its card id.
        for (int32_t id = 0; id <= kBack; ++id)
            view->pokerSprites.push_back(
                std::make_shared<engine::Sprite>("card" + std::to_string(id), nullptr, engine::Rect{}));
        // Both buttons exist by name under the parent before the GambleUIView is added to it.
        engine::GameObject* buttons = Child(table.Get(), "Buttons");
        Child(buttons, "Gamble");
        Child(buttons, "TakeWin");
        ui = buttons->AddComponent<GambleUIView>();
        table->SetActive(true);
    }
    // Registers one command per state and runs until Idle, where the table waits for a duel or for
    // the win to be taken. Transition gets a resting command, so a series that ends stays there
    // for the test to look at.
    void StartGamble() {
        StartScene(
            GameScene::Gamble,
            {Step<GambleInitFlowCmd>(GameState::Init), Step<GambleIdleFlowCmd>(GameState::Idle),
             Step<GamblePreSpinFlowCmd>(GameState::Prespin), Step<GambleSpinFlowCmd>(GameState::Spin),
             Step<GambleRollCompleteFlowCmd>(GameState::RollComplete),
             Step<GambleAfterShowWinFlowCmd>(GameState::AfterShowWin), Step<slottest::RestCmd>(GameState::Transition)});
        ASSERT_TRUE(RunUntilState(GameState::Idle));
    }
    // The face a card shows, by card id; -1 for none.
    static int32_t Face(const engine::Ref<PokerView>& card) {
        // The id follows the four letters of "card": "card17" gives 17. A card without a sprite
        // gives -1, which no sprite of the table can give.
        const auto& face = card->image->sprite();
        return face ? std::stoi(face->name.substr(4)) : -1;
    }
    // The banker comes first, then positions 0 to 3 from the table. The expected vectors in the
    // tests follow this order, which is not the order of the cards in a reply.
    std::vector<int32_t> Faces() const {
        return {Face(view->banker), Face(view->player0), Face(view->player1), Face(view->player2), Face(view->player3)};
    }
    // Reads the two ends of the row, positions 0 and 3, and is true when both take clicks.
    bool PlayerCardsOpen() const { return view->player0->ClickEnabled() && view->player3->ClickEnabled(); }
    // Until the duel's cards are all shown and the flow has decided what follows.
    bool RunUntilDecided() {
        // Idle means another duel may follow, Transition that the series is over. Idle is also the
        // state before a duel, so call this once the duel has reached AfterShowWin; otherwise it
        // can end before anything was decided.
        return engine::Engine::RunUntil(
            [this] { return stateProxy->curState == GameState::Idle || stateProxy->curState == GameState::Transition; },
            engine::RunLimit::Frames(600));
    }
    // The Gamble scene left for the base game.
    bool Left() const {
        return stateProxy->curState == GameState::Transition && stateProxy->nextScene == GameScene::Base;
    }

    std::shared_ptr<BalanceProxy> balance;
    std::shared_ptr<InitProxy> init;
    std::shared_ptr<GambleResultProxy> results;
    engine::Ref<engine::GameObject> table;
    engine::Ref<GambleView> view;
    engine::Ref<GambleUIView> ui;
};

// A scene lists the table's card faces by card id.
TEST_F(GambleTest, AScenesGambleTableLoadsWithItsCardFaces) {
    // Three null entries are enough here: the test counts the list's places, not the sprites in
    // them.
    const engine::SceneFile scene = engine::SceneFile::ParseScene(
        R"({"objects": [{"name": "GambleTable", "active": false, "components": [
            {"type": "Korvane.Slot.GambleView", "fields": {"pokerSprites": [null, null, null]}}]}]})",
        "resources/scenes/Gamble.scene.json");
    const std::vector<engine::GameObject*> roots = scene.Build();
    ASSERT_EQ(roots.size(), 1u);
    const auto* loaded = roots[0]->GetComponent<GambleView>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->pokerSprites.size(), 3u);
}

TEST_F(GambleTest, DuelsWonAndLostMoveTheWinAndTheCreditAsTheServerDoesAndTakingTheWinEndsTheSeries) {
    StartDevServer(11);
    MakeTable();
    bool won = false, lost = false, collected = false;
    // The outcomes come from the server, so series are played until one was lost and a later one
    // was taken home, with 30 as the bound.
    for (int series = 0; series < 30 && !(lost && collected); ++series) {
        // A gamble needs a win the server holds too, so base game rounds are spun until one pays.
        const Json round =
            SpinUntil([](const Json& reply) { return reply["spinResult"]["playerTotalWin"].get<int64_t>() > 0; });
        ASSERT_TRUE(round.is_object());
        // The base game has taken the round's win, as the server has.
        credit = ServerCredit();
        const int64_t win = round["spinResult"]["playerTotalWin"].get<int64_t>();
        balance->SetWin(win);
        StartGamble();
        EXPECT_EQ(view->currentWinText->text(), std::to_string(win));
        EXPECT_EQ(view->doubleUpWinText->text(), std::to_string(2 * win));
        EXPECT_EQ(view->gambleTimesText->text(), "5");
        EXPECT_EQ(view->gambleLimitText->text(), "1000000");
        EXPECT_TRUE(ui->IsShown());
        EXPECT_TRUE(view->banker->ClickEnabled());
        EXPECT_FALSE(PlayerCardsOpen());

        // After a loss has been seen, the next won duel is taken home.
        const bool collectNextWin = lost;
        for (int duel = 0; duel < 10; ++duel) {
            // Stake and credit are noted before the button is pressed, because the duel changes
            // both. A stake of 50 doubled to 100 must raise the credit by 50, and a lost one must
            // lower it by 50.
            const int64_t stake = balance->Win();
            const int64_t before = credit;
            ui->OnGambleDown();
            ASSERT_TRUE(RunUntilState(GameState::RollComplete));
            EXPECT_FALSE(ui->IsShown()) << "no second gamble while one is out";
            EXPECT_FALSE(view->banker->ClickEnabled());
            EXPECT_TRUE(PlayerCardsOpen());
            view->OnPlayerCardClick(2);
            EXPECT_FALSE(PlayerCardsOpen());
            ASSERT_TRUE(RunUntilState(GameState::AfterShowWin));
            engine::Engine::RunFor(0.75f);  // the other cards turn after the picked one
            // The entity is copied, so the checks below work on this duel's reply whatever the
            // proxy holds later.
            const Korvane::Protocol::GambleResultEntity reply = *results->entity;
            const std::vector<int32_t> cards = reply.playInfo.value_or(std::vector<int32_t>{});
            ASSERT_EQ(cards.size(), 5u);
            // Card 0 of the reply is the banker's and card 1 the player's. A reply of 5, 10, 20,
            // 30, 40 with position 2 picked shows 5, then 20, 30, 10, 40.
            EXPECT_EQ(Faces(), (std::vector<int32_t>{cards[0], cards[2], cards[3], cards[1], cards[4]}))
                << "the pick at position 2 shows the player's card, the others the rest in order";
            EXPECT_EQ(balance->Win(), reply.playerWin);
            EXPECT_EQ(credit - before, reply.playerWin - stake);
            EXPECT_EQ(credit, ServerCredit());
            ASSERT_TRUE(RunUntilDecided());
            // A duel won by the bank leaves no win to stake, so the scene must be left at once and
            // the series stops here.
            if (*reply.doublePlayResult == "bankWin") {
                EXPECT_EQ(reply.playerWin, 0);
                EXPECT_TRUE(Left());
                lost = true;
                break;
            }
            won = true;
            if (Left()) break;  // a limit reached
            EXPECT_EQ(Faces(), (std::vector<int32_t>(5, kBack))) << "turned down for the next duel";
            EXPECT_EQ(view->currentWinText->text(), std::to_string(reply.playerWin));
            EXPECT_EQ(view->doubleUpWinText->text(), std::to_string(2 * int64_t{reply.playerWin}));
            if (collectNextWin) {
                const int64_t kept = credit;
                ui->OnTakeWin();
                ASSERT_TRUE(RunUntilState(GameState::Transition));
                EXPECT_TRUE(Left());
                EXPECT_EQ(credit, kept) << "the won duels are credited already";
                EXPECT_EQ(credit, ServerCredit());
                collected = true;
                break;
            }
        }
    }
    // The loops can run out without meeting an outcome; these three flags make sure that the
    // branches above were really taken.
    EXPECT_TRUE(won);
    EXPECT_TRUE(lost);
    EXPECT_TRUE(collected);
}

TEST_F(GambleTest, AGambleTheServerRefusesEndsTheSeriesWithAnErrorAndTheCreditAsItWas) {
    StartDevServer(3);
    MakeTable();
    // The game believes in a win the server does not hold: the server answers 1002.
    credit = ServerCredit();
    const int64_t before = credit;
    // The win is set on the client's side alone, with no paying round spun before it. It must
    // still be 40 after the refusal.
    balance->SetWin(40);
    StartGamble();
    ui->OnGambleDown();
    ASSERT_TRUE(RunUntilState(GameState::Transition));
    EXPECT_TRUE(Left());
    EXPECT_EQ(lobbyErrors, (std::vector<int32_t>{1002}));
    EXPECT_TRUE(log.Contains("the gamble ended without a duel (1002 no win to gamble)", engine::LogLevel::Error));
    EXPECT_EQ(credit, before);
    EXPECT_EQ(credit, ServerCredit());
    EXPECT_EQ(balance->Win(), 40);
    EXPECT_EQ(Faces(), (std::vector<int32_t>(5, kBack))) << "no card turned";
}

TEST_F(GambleTest, AnUnplayableReplyEndsTheSeriesWithAnErrorAndTheCreditAsItWas) {
    slottest::ScriptedGameServer game;
    OpenGame(game.Address());
    MakeTable();
    struct Case {
        std::string entity;
        std::string why;
    };
    // Each case pairs a reply with a part of the error it must log. The reasons differ from case
    // to case, so a message from one cannot satisfy another. The last one deals 52 as the player's
    // card, which is refused although the banker may hold it in a tie.
    const std::vector<Case> cases = {
        {"<html>busy</html>", "the gamble reply cannot be played: unreadable"},
        {R"({"doublePlayResult":"jackpot","playerWin":20,"playInfo":[1,2,3,4,5],"spinCount":1})",
         "\"jackpot\" is none of"},
        {R"({"doublePlayResult":"playerWin","playerWin":20,"playInfo":[1,2,3],"spinCount":1})", "deals 3 cards, not 5"},
        {R"({"doublePlayResult":"playerWin","playerWin":-20,"playInfo":[1,2,3,4,5],"spinCount":1})",
         "the win -20 is negative"},
        {R"({"doublePlayResult":"playerWin","playerWin":20,"playInfo":[1,2,60,4,5],"spinCount":1})",
         "card 60 is no card"},
        {R"({"doublePlayResult":"tie","playerWin":10,"playInfo":[1,52,3,4,5],"spinCount":1})", "card 52 is no card"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entity);
        credit = 1000;
        balance->SetWin(10);
        StartGamble();
        game.Answer(NetworkProxy::GAMBLE_RESPONSE, c.entity);
        ui->OnGambleDown();
        ASSERT_TRUE(RunUntilState(GameState::Transition));
        EXPECT_TRUE(Left());
        EXPECT_TRUE(log.Contains(c.why, engine::LogLevel::Error));
        EXPECT_EQ(credit, 1000);
        EXPECT_EQ(balance->Win(), 10);
        EXPECT_EQ(Face(view->banker), kBack);
    }
    // One post per case: an unplayable reply is not asked for again.
    EXPECT_EQ(game.Posts(), static_cast<int>(cases.size()));
}

TEST_F(GambleTest, TheSeriesGoesOnAfterATieOrAWinUntilTheDuelsOrTheLimitRunOut) {
    slottest::ScriptedGameServer game;
    OpenGame(game.Address());
    MakeTable();
    // Small limits replace the sample game's, so that three duels use up the count and a win of
    // 500, doubled to 1000, meets the limit.
    init->entity->gambleTimes = 3;
    init->entity->gambleLimit = 1000;
    // Builds a reply from its parts; the cards are passed as ready JSON text, and the count is the
    // number of the duel within the series.
    auto duel = [](const char* result, int32_t win, const char* cards, int32_t count) {
        return std::string(R"({"doublePlayResult":")") + result + R"(","playerWin":)" + std::to_string(win) +
               R"(,"playInfo":)" + cards + R"(,"spinCount":)" + std::to_string(count) + "}";
    };
    struct Duel {
        // The credit moves by the new win less the stake: 10 to 10 leaves 1000, 10 to 20 gives
        // 1010, 20 to 40 gives 1030. With position 1 picked, cards 5, 30, 31, 32, 33 show as 5,
        // 31, 30, 32, 33.
        std::string reply;
        bool pick;                   // the player picks position 1
        std::vector<int32_t> faces;  // banker, positions 0 to 3, once all are shown
        int64_t credit;
        bool leaves;
    };
    // A series from a win of 10 at a credit of 1000.
    const std::vector<Duel> series = {
        // A banker card of 52 leaves nothing to pick: every position shows in order.
        {duel("tie", 10, "[52,10,11,12,13]", 1), false, {52, 10, 11, 12, 13}, 1000, false},
        {duel("playerWin", 20, "[5,30,31,32,33]", 2), true, {5, 31, 30, 32, 33}, 1010, false},
        // The third of three duels ends the series, won or not.
        {duel("playerWin", 40, "[6,40,41,42,43]", 3), true, {6, 41, 40, 42, 43}, 1030, true},
    };
    credit = 1000;
    balance->SetWin(10);
    StartGamble();
    for (const Duel& d : series) {
        SCOPED_TRACE(d.reply);
        // The reply is handed over before the click, so it is ready when the duel asks for it.
        game.Answer(NetworkProxy::GAMBLE_RESPONSE, d.reply);
        view->OnGambleDown();  // the banker card starts a duel too
        if (d.pick) {
            ASSERT_TRUE(RunUntilState(GameState::RollComplete));
            view->OnPlayerCardClick(1);
        } else {
            ASSERT_TRUE(RunUntilState(GameState::AfterShowWin));
            EXPECT_FALSE(PlayerCardsOpen()) << "nothing to pick";
        }
        ASSERT_TRUE(RunUntilState(GameState::AfterShowWin));
        engine::Engine::RunFor(0.75f);
        EXPECT_EQ(Faces(), d.faces);
        EXPECT_EQ(credit, d.credit);
        ASSERT_TRUE(RunUntilDecided());
        EXPECT_EQ(Left(), d.leaves);
    }

    // A doubled win that reaches the limit ends the series while duels remain.
    balance->SetWin(300);
    // The scene is started anew, as the series above has left it. This duel is the first of three,
    // so only the limit can end the series.
    StartGamble();
    game.Answer(NetworkProxy::GAMBLE_RESPONSE, duel("playerWin", 500, "[7,50,51,1,2]", 1));
    ui->OnGambleDown();
    ASSERT_TRUE(RunUntilState(GameState::RollComplete));
    view->OnPlayerCardClick(0);
    ASSERT_TRUE(RunUntilState(GameState::AfterShowWin));
    engine::Engine::RunFor(0.75f);
    // 1030 from the series above, plus the win of 500 less the stake of 300.
    EXPECT_EQ(credit, 1230);
    Shared<IListener>()->Broadcast(GambleProxyEvent::ON_GAMBLE_COMPLETE);  // a card's end event again
    ASSERT_TRUE(RunUntilDecided());
    EXPECT_TRUE(Left());
    EXPECT_EQ(credit, 1230) << "a repeated end of the reveal changes nothing";

    // Taking the win from Idle leaves at once, with no card turned.
    StartGamble();
    ui->OnTakeWin();
    ASSERT_TRUE(RunUntilState(GameState::Transition));
    EXPECT_TRUE(Left());
    EXPECT_EQ(Faces(), (std::vector<int32_t>(5, kBack)));
    EXPECT_EQ(credit, 1230);
    // Three duels of the series and the one that met the limit; taking the win posts nothing.
    EXPECT_EQ(game.Posts(), 4);
}

}  // namespace
