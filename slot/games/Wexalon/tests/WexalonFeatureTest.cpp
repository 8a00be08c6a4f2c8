/*
 * Runs Wexalon's parse and flow commands without their views, on spins taken from the title's math
 * and on records made by hand. A reply enters through SetData, the parse commands fill
 * FeatureProxy and WinProxy from it, and the flow commands then broadcast a request and stay
 * incomplete until the test broadcasts the completion a view would send. Heard listens on the same
 * bus and keeps the sequence. A command has to be set up once and reset before each run. The last
 * two tests take their commands from the bundle's scene files, so they also check the order the
 * scenes list them in.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/flows/FreePrespinFlowCmd.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/tests/SceneStateCommands.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/win/WinLineParseCmd.h"
#include "slot/framework/win/WinScatterParserCmd.h"
#include "slot/games/Wexalon/FeatureEvent.h"
#include "slot/games/Wexalon/FreeGameCmds.h"
#include "slot/games/Wexalon/ParseCmds.h"
#include "slot/games/Wexalon/WildCmds.h"
#include "slot/games/Wexalon/tests/Heard.h"
#include "tools/devserver/slotmath/mechanics/CardPickRound.h"
#include "tools/devserver/slotmath/mechanics/WildMultiplierRound.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

// Ties each handler to its event. An event with no entry here is not recorded, so an exact
// comparison of the names speaks for the listed events alone.
ENGINE_TYPE(WexalonFixture::Heard, "WexalonFixture.Heard") {
    using Korvane::Slot::Wexalon::FeatureEvent;
    using WexalonFixture::Heard;
    using L = MessageListenerAttribute;
    type.Method("OnFeatureDataComplete", &Heard::OnFeatureDataComplete, {L(FeatureEvent::ON_FEATURE_DATA_COMPLETE)})
        .Method("OnClearWin", &Heard::OnClearWin, {L(Korvane::Slot::WinEvent::REQUEST_CLEAR_WIN)})
        .Method("OnShowNewLockWild", &Heard::OnShowNewLockWild, {L(FeatureEvent::REQUEST_SHOW_NEW_LOCK_WILD)})
        .Method("OnNewLockWildShown", &Heard::OnNewLockWildShown, {L(FeatureEvent::ON_SHOW_NEW_LOCK_WILD_COMPLETE)})
        .Method("OnShowBaseMultiplier", &Heard::OnShowBaseMultiplier,
                {L(FeatureEvent::REQUEST_SHOW_BASE_WILD_MULTIPLIER)})
        .Method("OnBaseMultiplierShown", &Heard::OnBaseMultiplierShown,
                {L(FeatureEvent::ON_SHOW_BASE_WILD_MULTIPLIER_COMPLETE)})
        .Method("OnShowRetriggerBoard", &Heard::OnShowRetriggerBoard,
                {L(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD)})
        .Method("OnRetriggerBoardComplete", &Heard::OnRetriggerBoardComplete,
                {L(Korvane::Slot::FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE)})
        .Method("OnShowAddRound", &Heard::OnShowAddRound, {L(Korvane::Slot::UIEvent::REQUEST_SHOW_ADD_ROUND)})
        .Method("OnShowAllCard", &Heard::OnShowAllCard, {L(FeatureEvent::REQUEST_SHOW_ALL_CARD)})
        .Method("OnAllCardShown", &Heard::OnAllCardShown, {L(FeatureEvent::ON_SHOW_ALL_CARD_COMPLETE)})
        .Method("OnShowCompleteBoard", &Heard::OnShowCompleteBoard,
                {L(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD)});
}

namespace {

// The card pick a free round keeps for its record.
const slotmath::mechanics::CardRound& CardOf(const slotmath::FreeRound& round) {
    // The result refers into the round's own records, so the round has to outlive it.
    return round.records.Of<slotmath::mechanics::CardRound>();
}

using namespace Korvane::Slot::Wexalon;
using Korvane::Slot::GameScene;
using slottest::sample::Spin;
using Strings = std::vector<std::string>;

// The one source of both the spins and the init reply, so the line table and the symbols in them
// agree.
const slotmath::SlotGame& Wexalon() { return slottest::sample::TitleGame("200003.json"); }

// Asks for a spin by what its outcome must contain, so a test states its need and does not lean on
// one particular spin.
Spin FindSpin(const std::function<bool(const slotmath::SpinOutcome&)>& wanted) {
    return slottest::sample::FindIn(Wexalon(), wanted);
}

// A free-game record made by hand: the cards in dealing order, how many of them are dealt, and the
// lock grid by reel and row, where 2 is a held wild, 1 a new one and 0 none.
FeatureExtendInfoForFreeGameResult Record(std::vector<uint8_t> cards, int32_t dealt,
                                          std::vector<std::vector<int32_t>> locks = {}) {
    FeatureExtendInfoForFreeGameResult record;
    record.clientHitData = std::move(cards);
    record.hitDataLength = dealt;
    record.lockWildPosition = std::move(locks);
    // Fixed at 3, so that the display ids expected for such a record can be worked out: a plain
    // wild shows as 3 + 12 = 15.
    record.wildMultiper = 3;
    return record;
}

// Wexalon's game scene: its init reply, the model and the parse and flow commands as its scenes
// list them, the bus heard.
class WexalonFeatureTest : public slottest::SpinModelFixture {
protected:
    // Lets the container resolve the reel data source interface to its concrete class for the
    // objects the fixture creates.
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.Slot.IReelDataSource</bind><to>Korvane.Slot.ReelDataSource</to></BindMap>\n";
    }
    void SetUp() override {
        SpinModelFixture::SetUp();
        init->gameID = "200003";
        // The init reply goes in before the commands are set up, so they start with the game's own
        // tables in place.
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Wexalon()));
        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        bus = Shared<IListener>();
        // Setup makes the commands answer the bus; TearDown calls Sleep on the same list to undo
        // it.
        for (Korvane::ICommand* command : Commands()) command->Setup();
        bus->AddListener(&heard);
    }
    void TearDown() override {
        // The bus holds the address of a member, so the listener comes off before the fixture is
        // torn down.
        if (bus) bus->RemoveListener(&heard);
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        features.reset();
        wins.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    // SetUp and TearDown both walk this list, so a command member added to the fixture must be
    // added here too or it will not hear any event.
    std::vector<Korvane::ICommand*> Commands() {
        return {&lines, &baseParse, &freeParse, &special, &multiplier, &idleWild, &newWild, &scatter, &complete};
    }
    // The reset clears the completion left by an earlier run, which lets one test run the same
    // command several times.
    void Run(Korvane::ICommand& command) {
        command.DoReset();
        command.Execute(nullptr);
    }
    // Free spin `round` (from 0) of `played` arrives: the line parse, then the free record's.
    void ShowFreeRound(const Spin& played, int32_t round) {
        gameState->curScene = GameScene::Free;
        // The index is set one short because the arriving reply moves on to the next free result:
        // round 0 starts from -1.
        spin->SetfreeResultIndex(round - 1);
        // The parse commands are reset but not executed; the arrival of the data in SetData sets
        // them to work, so the reset has to come first.
        lines.DoReset();
        freeParse.DoReset();
        spin->SetData(Reply(played));
    }
    // Does the same for a base spin, with the base record's parser in place of the free one and no
    // free index to set.
    void ShowBase(const Spin& played) {
        gameState->curScene = GameScene::Base;
        lines.DoReset();
        baseParse.DoReset();
        spin->SetData(Reply(played));
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<IListener> bus;
    Korvane::Slot::WinLineParseCmd lines;
    ParseBaseExtendInfoCmd baseParse;
    ParseFreeExtendInfoCmd freeParse;
    WexalonWinSpecialParserCmd special;
    BaseWildMultiplierCmd multiplier;
    FreeIdleShowWildCmd idleWild;
    FreeShowNewWildCmd newWild;
    WexalonFreeBoardShowScatterFlowCmd scatter;
    WexalonFreeBoardFeatureCompleteFlowCmd complete;
    WexalonFixture::Heard heard;
};

TEST_F(WexalonFeatureTest, TheCardRowTakesEachPickAndTurnsTheCardsNeverPickedInSlotOrder) {
    EXPECT_EQ(features->GetCurrentSelectCardString(), "10_10_10_10_10_10_10_10");
    // One card is dealt, so the pick takes entry 0, a 2, and slot 3 is where the player puts it.
    features->currentFreeExtendInfo = Record({2, 0, 3, 1, 2, 0, 1, 3}, 1);
    features->SetPlayerSelectCard(3);
    EXPECT_EQ(features->GetCurrentSelectCardString(), "10_10_10_2_10_10_10_10");

    // Three dealt, slots 1, 4 and 6 turned: slots 0, 2, 3, 5 and 7 take entries 3 to 7.
    features->ResetProxy();
    features->currentSelectedCard = {10, 0, 10, 10, 3, 10, 2, 10};
    features->currentFreeExtendInfo = Record({0, 3, 2, 1, 2, 0, 1, 3}, 3);
    // The call also fills the proxy's own row, which is why IsAllSelected holds afterwards.
    const FeatureProxy::CardRow& final = features->GetFinalPlayerCard();
    // Entries 3 to 7 are 1, 2, 0, 1 and 3 and go to the open slots from left to right; the picked
    // 0, 3 and 2 stay in slots 1, 4 and 6.
    EXPECT_EQ(final, (FeatureProxy::CardRow{1, 0, 2, 0, 3, 1, 2, 3}));
    EXPECT_TRUE(features->IsAllSelected());
    features->ResetProxy();
    EXPECT_EQ(features->GetCurrentSelectCardString(), "10_10_10_10_10_10_10_10");
    EXPECT_FALSE(features->currentFreeExtendInfo);

    // A record that deals no card at its length changes nothing.
    features->currentFreeExtendInfo = Record({0, 1}, 5);
    EXPECT_EQ(features->GetNextSelectData(), -1);
    features->SetPlayerSelectCard(0);
    EXPECT_EQ(features->GetCurrentSelectCardString(), "10_10_10_10_10_10_10_10");
    // Both cards count as dealt, so nothing is left from entry 2 on and the open slots stay face
    // down.
    features->currentFreeExtendInfo = Record({0, 1}, 2);
    features->GetFinalPlayerCard();
    EXPECT_EQ(features->GetCurrentSelectCardString(), "10_10_10_10_10_10_10_10") << "no card beyond the dealt list";
}

// The server keeps the cards' order and the client the slots: the recovery record keeps each pick's
// round and slot, and a free game left in play comes back with the picks of the rounds before it.
TEST_F(WexalonFeatureTest, PicksKeptInTheRecoveryRecordTurnTheRowOfAResumedFreeGameAndBadOnesAreDropped) {
    // Two rounds with a pick are needed: one that lies before the round to resume and one made in
    // that round.
    const Spin played = FindSpin([](const slotmath::SpinOutcome& o) {
        return o.triggered && std::count_if(o.free.rounds.begin(), o.free.rounds.end(),
                                            [](const slotmath::FreeRound& r) { return r.retriggered; }) >= 2;
    });
    std::vector<int32_t> picked;  // the free rounds that pick, by index
    for (size_t k = 0; k < played.outcome.free.rounds.size(); ++k)
        if (played.outcome.free.rounds[k].retriggered) picked.push_back(static_cast<int32_t>(k));
    const auto cards = played.outcome.free.cards;
    gameState->curScene = GameScene::Free;
    spin->SetData(Reply(played));
    recovery->recoveryInfo.extraInfo.clear();
    for (const int32_t round : picked) {
        // No reply arrives in this loop, so the index is set to the round itself, not one short.
        // It is the round that the recovery record stores with the pick.
        spin->SetfreeResultIndex(round);
        features->currentFreeExtendInfo =
            Record(std::vector<uint8_t>(cards.begin(), cards.end()),
                   CardOf(played.outcome.free.rounds[static_cast<size_t>(round)]).cardsDealt);
        // The first pick goes to slot 5 and the next to slot 2, so the slot order differs from the
        // dealing order and the record has to carry the slots.
        features->SetPlayerSelectCard(round == picked[0] ? 5 : 2);
    }
    // Each pick is kept as round:slot, with commas between them.
    EXPECT_EQ(recovery->recoveryInfo.extraInfo, std::to_string(picked[0]) + ":5," + std::to_string(picked[1]) + ":2");

    // Left in the second pick's round: only the first pick is the rounds' before it.
    log.Clear();
    // Adds three entries that are no picks: a round that is not a number, slot 9 in a row of
    // eight, and a round without a slot. Each should cost one logged error and leave the good
    // entries alone.
    recovery->recoveryInfo.extraInfo += ",x:3,1:9," + std::to_string(picked[0]);
    features->ResumeCardRow(picked[1]);
    FeatureProxy::CardRow row = FeatureProxy::FreshRow();
    // The slot comes from the recovery record and the card from the server's order: the first pick
    // gets entry 0.
    row[5] = static_cast<uint8_t>(cards[0]);
    EXPECT_EQ(features->currentSelectedCard, row);
    EXPECT_EQ(recovery->recoveryInfo.extraInfo, std::to_string(picked[0]) + ":5") << "the later pick is made again";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u) << "each pick that is none is told";
    // No round lies before round 0, so there is no pick to bring back and the row is all face
    // down.
    features->ResumeCardRow(0);
    EXPECT_EQ(features->currentSelectedCard, FeatureProxy::FreshRow());
}

TEST_F(WexalonFeatureTest, ARandomPickTakesAFaceDownSlotAndAFullRowGivesSlotZero) {
    features->currentSelectedCard = {0, 1, 2, 3, 0, 10, 1, 2};
    // The choice is random, so it is repeated; with slot 5 alone face down every draw must return
    // it.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(features->GetUnselectedRandomCardIndex(), 5);
    features->currentSelectedCard[5] = 3;
    // A full row gives 0, which is also a real slot, so the result alone does not tell that
    // nothing was left to pick.
    EXPECT_EQ(features->GetUnselectedRandomCardIndex(), 0);
    EXPECT_EQ(features->GetUnselectedCardIndex(), 0);
}

TEST_F(WexalonFeatureTest, WhileACardIsFaceDownTheSpinNeverCountsAsMaxTriggerAndTheNextSpinsFlagWaits) {
    const Spin played =
        FindSpin([](const slotmath::SpinOutcome& o) { return o.triggered && o.free.rounds.size() >= 3; });
    // The reply is set on the model directly, not through SetData, so no parse command touches the
    // flags before the test does.
    spin->entity = Reply(played);
    // Refers into the stored reply, so what SetCurrentRoundInfo changes there is seen through it.
    auto& rounds = *spin->entity->spinResult->freeGameResult->freeGameOneRoundResult;
    // A round without display info reads as not flagged, so the check does not dereference an
    // empty value.
    const auto flag = [&rounds](size_t i) {
        return rounds[i].displayLogicInfo && rounds[i].displayLogicInfo->maxTriggerCountFlag;
    };
    for (size_t i : {size_t{0}, size_t{1}}) rounds[i].displayLogicInfo->maxTriggerCountFlag = true;
    // Round 0 is now the current spin and round 1 the next; the row is still fresh, so cards are
    // face down.
    spin->SetfreeResultIndex(0);
    features->SetCurrentRoundInfo(Record({}, 0));
    EXPECT_FALSE(flag(0)) << "cleared while a card is face down";
    EXPECT_TRUE(flag(1)) << "the current spin's flag was set, so the next one's stays";

    rounds[0].displayLogicInfo->maxTriggerCountFlag = false;
    // With the current spin unflagged, the next spin's flag is taken off the reply and remembered
    // in isNextRoundMaxTrigger instead.
    features->SetCurrentRoundInfo(Record({}, 0));
    EXPECT_FALSE(flag(1));
    EXPECT_TRUE(features->isNextRoundMaxTrigger) << "held back for the pick board";

    // With every card turned the flags stay as sent.
    features->currentSelectedCard = {0, 1, 2, 3, 0, 1, 2, 3};
    rounds[0].displayLogicInfo->maxTriggerCountFlag = true;
    rounds[1].displayLogicInfo->maxTriggerCountFlag = true;
    features->SetCurrentRoundInfo(Record({}, 0));
    EXPECT_TRUE(flag(0));
    EXPECT_TRUE(flag(1));
}

TEST_F(WexalonFeatureTest, TheBaseMultiplierShowsOnlyAboveOneAndForAWildWithinAWinningLinesCombination) {
    // The line table's first line is the middle row; a wild on reel 0 or reel 3 of it.
    struct Case {
        const char* name;
        int32_t multiplier;
        int32_t wildReel;
        int32_t combo;
        bool shows;
    };
    for (const Case& c :
         {Case{"multiplier 1", 1, 0, 3, false}, Case{"multiplier 2, wild in the combination", 2, 0, 3, true},
          Case{"multiplier 3, wild past the combination", 3, 3, 3, false},
          Case{"multiplier 3, wild at the combination's last reel", 3, 2, 3, true}}) {
        SCOPED_TRACE(c.name);
        // The screen is filled with symbol 6 and a single wild, symbol 0, is put on the middle row
        // of the reel under test.
        spin->screenSymbol.assign(5, std::vector<int32_t>(3, 6));
        spin->screenSymbol[static_cast<size_t>(c.wildReel)][1] = 0;
        Korvane::Protocol::LineGameResult lineGame;
        // One win on the first line. A combination of 3 covers reels 0 to 2, so a wild on reel 2
        // counts and one on reel 3 does not.
        lineGame.lineResult = std::vector<Korvane::Protocol::LineResult>{{0, 100, 6, c.combo}};
        spin->lineGameResult = lineGame;
        features->baseExtendInfo.wildMultiper = c.multiplier;
        EXPECT_EQ(features->HasBaseWildMulplier(), c.shows);
        heard.names.clear();
        Run(multiplier);
        // With nothing to show the command completes at once; otherwise it waits for the view's
        // completion event.
        EXPECT_EQ(multiplier.isJobComplete(), !c.shows);
        if (!c.shows) continue;
        EXPECT_EQ(heard.names, (Strings{"show multiplier"}));
        bus->Broadcast(FeatureEvent::ON_SHOW_BASE_WILD_MULTIPLIER_COMPLETE);
        EXPECT_TRUE(multiplier.isJobComplete());
    }
    // No wild on the screen: the first wild's position is the origin; else reel-major.
    spin->screenSymbol.assign(5, std::vector<int32_t>(3, 6));
    // The origin is also a real cell, so this result does not by itself say that a wild exists.
    EXPECT_EQ(features->GetFirstWildSymbolPosition(), std::make_pair(0, 0));
    // Reel 2 has its wild in a higher row than reel 0, so the expected (0, 2) proves that the
    // search goes reel by reel, not row by row.
    spin->screenSymbol[2][1] = 0;
    spin->screenSymbol[0][2] = 0;
    EXPECT_EQ(features->GetFirstWildSymbolPosition(), std::make_pair(0, 2));
    // The multiplier becomes part of the clip's name, so the animator needs a state for each value
    // that can be shown.
    EXPECT_EQ(FeatureClip::GetBaseWildMultiplierClip(3), "Base_SymbolWW_3X");
}

TEST_F(WexalonFeatureTest, ABaseSpinsRecordFromTheServerIsReadAndABrokenOneShowsNoMultiplier) {
    const Spin played =
        FindSpin([](const slotmath::SpinOutcome& o) { return !o.triggered && o.baseWildMultiplier == 3; });
    ShowBase(played);
    EXPECT_EQ(features->BaseWildMulplier(), 3);
    EXPECT_EQ(heard.names, (Strings{"data"}));
    // The record is now a JSON string and not an object, so it cannot be read as a base record.
    spin->extendInfo = lobbyrecord::Json("not json");
    baseParse.DoReset();
    // No new reply arrives, so the handler is called by hand on the replaced record.
    baseParse.OnSpinDataSetup();
    // A base record that fails to read gives 0, not the 3 of the spin before, so an old multiplier
    // is not shown again.
    EXPECT_EQ(features->BaseWildMulplier(), 0);
    EXPECT_FALSE(features->HasBaseWildMulplier());
    EXPECT_EQ(heard.names, (Strings{"data", "data"})) << "announced, so no state waits";
}

TEST_F(WexalonFeatureTest, WinningFreeCellsShowByTheFreeMultiplierHeldWildsAndSymbolTwo) {
    // A free spin with a line win through a held locked wild.
    const auto throughHeld = [](const slotmath::FreeRound& round) {
        const auto& lines = Wexalon().Math().lines;
        for (const slotmath::LineWin& win : round.round.lineWins)
            for (int32_t reel = 0; reel < win.count; ++reel)
                if ((CardOf(round).heldWilds >>
                     (reel * 3 + lines[static_cast<size_t>(win.line)][static_cast<size_t>(reel)])) &
                    1u)
                    return true;
        return false;
    };
    const Spin played = FindSpin([&](const slotmath::SpinOutcome& o) {
        return o.triggered && std::any_of(o.free.rounds.begin(), o.free.rounds.end(), throughHeld);
    });
    // The search ends because the spin was chosen for having such a round.
    int32_t index = 0;
    while (!throughHeld(played.outcome.free.rounds[static_cast<size_t>(index)])) ++index;
    const slotmath::FreeRound& round = played.outcome.free.rounds[static_cast<size_t>(index)];
    ShowFreeRound(played, index);
    ASSERT_TRUE(features->currentFreeExtendInfo);
    const int32_t m = round.records.Of<slotmath::mechanics::WildMultiplierRound>().multiplier;
    EXPECT_EQ(features->FreeWildMulplier(), m);
    // The grid of cells marked 2, the wilds already held as this spin arrives.
    const FeatureProxy::Grid held = features->CurrentRoundLockWild();
    ASSERT_TRUE(wins->winParseData);
    int32_t checked = 0;
    for (const Korvane::Slot::WinInfo& win : wins->winParseData->winInfos)
        for (const Korvane::Slot::WinSymbolInfo& cell : win.winSymbolPos) {
            const auto reel = static_cast<size_t>(cell.positions.x);
            const auto row = static_cast<size_t>(cell.positions.y);
            const int32_t shown = spin->screenSymbol[reel][row];
            // The order of the choices matters: symbol 2 comes first, then a held wild whatever
            // lies beneath it, then a wild on the reel itself. With m = 2 these give 26, 20 and
            // 14; other symbols keep their own id.
            const int32_t expected = shown == 2 ? m + 24 : held[reel][row] ? m + 18 : shown == 0 ? m + 12 : shown;
            EXPECT_EQ(cell.id, expected) << "reel " << reel << ", row " << row;
            // Counts the cells under a held wild, so the loop cannot pass without having met the
            // case the spin was picked for.
            checked += held[reel][row];
        }
    EXPECT_GT(checked, 0) << "a winning cell under a held wild";
    EXPECT_EQ(heard.names, (Strings{"data"}));

    // The step's rules in their order, for m = 3: symbol 2 wins over a held wild.
    features->currentFreeExtendInfo = Record({}, 0, {{2, 2, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    Korvane::Slot::WinInfo win;
    // The cells are given as id, reel and row. Against the grid, (0, 0) and (0, 1) are held and
    // (1, 0) is a new lock, so the ids become 3 + 24, 3 + 18 and 3 + 12; (1, 1) is a plain wild
    // and (2, 2) an ordinary symbol.
    win.AddCell(2, 0, 0, true);
    win.AddCell(5, 0, 1, false);
    win.AddCell(0, 1, 0, false);
    win.AddCell(0, 1, 1, false);
    win.AddCell(7, 2, 2, false);
    wins->winParseData.emplace();
    wins->winParseData->winInfos = {win};
    freeParse.ParseWinLine();
    std::vector<int32_t> ids;
    for (const auto& cell : wins->winParseData->winInfos[0].winSymbolPos) ids.push_back(cell.id);
    EXPECT_EQ(ids, (std::vector<int32_t>{27, 21, 0 + 15, 15, 7})) << "a new lock (1) counts as no held wild";
}

TEST_F(WexalonFeatureTest, ABrokenFreeRecordKeepsTheLastSpinsCardsAndStillAnnouncesTheData) {
    features->currentFreeExtendInfo = Record({0, 1, 2, 3, 0, 1, 2, 3}, 2);
    gameState->curScene = GameScene::Free;
    // A card is stored in a byte and 999 does not fit, so the whole record fails to read, not just
    // that entry.
    spin->extendInfo = lobbyrecord::Json::object({{"clientHitData", {1, 999}}});
    freeParse.DoReset();
    freeParse.OnSpinDataSetup();
    // The failure must still finish the command and announce the data, or the state that waits on
    // them would hang.
    EXPECT_TRUE(freeParse.isJobComplete());
    // Unlike a broken base record, a broken free one leaves the previous record in place, since
    // the dealt cards belong to the whole free game.
    EXPECT_EQ(features->currentFreeExtendInfo->hitDataLength, 2);
    EXPECT_EQ(heard.names, (Strings{"data"}));
}

TEST_F(WexalonFeatureTest, TheNewLockedWildCommandsWaitOnlyForNewWildsAndTheLaterOneClearsTheWinFirst) {
    // Held wilds alone: neither command has anything to lock, so both finish at once and send
    // nothing.
    features->currentFreeExtendInfo = Record({}, 0, {{2, 0, 0}, {0, 2, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    EXPECT_FALSE(features->HasNewLockWild());
    Run(idleWild);
    Run(newWild);
    EXPECT_TRUE(idleWild.isJobComplete());
    EXPECT_TRUE(newWild.isJobComplete());
    EXPECT_TRUE(heard.names.empty());

    // New wilds lie at reel 0 row 1 and reel 2 row 2, next to a held one at reel 0 row 0. The two
    // grids read from this record must not mix them.
    features->currentFreeExtendInfo = Record({}, 0, {{2, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(features->NewLockWild()[2], (std::vector<bool>{false, false, true}));
    EXPECT_EQ(features->CurrentRoundLockWild()[0], (std::vector<bool>{true, false, false}));
    Run(newWild);
    // The win is cleared before the lock is asked for, so the winning cells no longer play when
    // the new wilds go down.
    EXPECT_EQ(heard.names, (Strings{"clear win", "show new wilds"}));
    EXPECT_FALSE(newWild.isJobComplete());
    bus->Broadcast(FeatureEvent::ON_SHOW_NEW_LOCK_WILD_COMPLETE);
    EXPECT_TRUE(newWild.isJobComplete());
}

TEST_F(WexalonFeatureTest, SpecialTriggerCellsShowSymbol31AndTheReturnFromTheFreeGameWithoutAWinAddsNone) {
    Korvane::Protocol::SpecialFeatureResult trigger;
    trigger.specialHitInfo = "freeGame_03";
    trigger.specialScreenWin = 400;
    // Marks the cells reel 0 row 1 and reel 2 row 0. Three reels are listed for a screen of five,
    // so the parser has to manage with a shorter list.
    trigger.specialScreenHitData = std::vector<std::optional<std::vector<bool>>>{std::vector<bool>{false, true, false},
                                                                                 std::vector<bool>{false, false, false},
                                                                                 std::vector<bool>{true, false, false}};
    spin->specialFeatureResult = {trigger};
    spin->screenSymbol.assign(5, std::vector<int32_t>(3, 1));
    wins->winParseData.emplace();
    Run(special);
    ASSERT_EQ(wins->winParseData->winInfos.size(), 1u);
    const Korvane::Slot::WinInfo& win = wins->winParseData->winInfos[0];
    EXPECT_EQ(win.winCredit, 400);
    // The win keeps the symbol that is on the screen, while its cells carry the display id 31.
    EXPECT_EQ(win.winSymbol, 1);
    // A trigger belongs to no line, which -1 stands for.
    EXPECT_EQ(win.lineIndex, -1);
    ASSERT_EQ(win.winSymbolPos.size(), 2u);
    EXPECT_EQ(win.winSymbolPos[0].id, 31);
    // The first cell alone carries the credit, so the 400 is shown once and not on every trigger
    // cell.
    EXPECT_TRUE(win.winSymbolPos[0].showWinCredit);
    EXPECT_EQ(win.winSymbolPos[1].id, 31);
    EXPECT_FALSE(win.winSymbolPos[1].showWinCredit);

    wins->winParseData.emplace();
    // The trigger result is still on the model after the return; the flag, the previous scene and
    // the zero win together keep it from being shown again.
    gameState->isBackFromSceneFlag = true;
    gameState->preScene = GameScene::Free;
    spin->afterAccumulateWinWithoutBaseGameWin = 0;
    Run(special);
    EXPECT_TRUE(wins->winParseData->winInfos.empty());
}

TEST_F(WexalonFeatureTest, TheRetriggersSpinsAreHeldBackWhileTheScatterShowsAndTheEndTurnsTheCardsBeforeTheBoard) {
    gameState->curScene = GameScene::Free;
    wins->scatterInfo.emplace();
    // The last value is the added rounds, the 5 that moves into tempAddRound and back below.
    spin->roundInfo = Korvane::Protocol::RoundInfo{2, 8, 5};
    Run(scatter);
    EXPECT_FALSE(scatter.isJobComplete());
    // The added rounds are parked in the proxy while the scatter plays and put back at its end,
    // before the pick board is asked for.
    bus->Broadcast(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER);
    EXPECT_EQ(spin->roundInfo->addRound, 0) << "the counter adds nothing with the scatter";
    EXPECT_EQ(features->tempAddRound, 5);
    bus->Broadcast(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE);
    EXPECT_EQ(spin->roundInfo->addRound, 5);
    EXPECT_EQ(features->tempAddRound, 0);
    EXPECT_EQ(heard.names, (Strings{"retrigger board"}));
    // The command is done when the pick board has closed, not when the scatter has played.
    bus->Broadcast(Korvane::Slot::FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE);
    EXPECT_TRUE(scatter.isJobComplete());

    heard.names.clear();
    // Six cards are still face down, so the end of the free game has something to turn.
    features->currentSelectedCard = {0, 1, 10, 10, 10, 10, 10, 10};
    Run(complete);
    EXPECT_EQ(heard.names, (Strings{"show all cards", "clear win"}));
    // The complete board waits for the row's report, so it does not cover the cards while they
    // turn.
    bus->Broadcast(FeatureEvent::ON_SHOW_ALL_CARD_COMPLETE);
    EXPECT_EQ(heard.names.back(), "complete board");
    EXPECT_FALSE(complete.isJobComplete());
    bus->Broadcast(Korvane::Slot::FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE);
    EXPECT_TRUE(complete.isJobComplete());
    // Finishing also resets the row, so the next free game starts with every card face down.
    EXPECT_EQ(features->GetCurrentSelectCardString(), "10_10_10_10_10_10_10_10");
}

// The bundle's free scene makes the landing plan once the free record has deferred the spin's
// max-trigger flag: while a card is face down a flagged spin still anticipates its third scatter;
// with every card turned the flag stands and the plan, kept from a spin that cannot retrigger,
// slows nothing.
TEST_F(WexalonFeatureTest, TheBundlesFreeSpinAnticipatesAThirdScatterUnlessEveryCardIsTurnedAtTheMost) {
    const slottest::SceneStateMachines free("200003/WexalonFree.scene.json");
    const auto prespin = free.Commands(GameState::Prespin);
    ptrdiff_t parseAt = -1, plansAt = -1;
    // Finds both commands by type in the scene's list, since it is their relative place that
    // matters.
    for (size_t i = 0; i < prespin.size(); ++i) {
        if (std::dynamic_pointer_cast<ParseFreeExtendInfoCmd>(prespin[i])) parseAt = static_cast<ptrdiff_t>(i);
        if (std::dynamic_pointer_cast<WexalonFreeSymbolHitParseCmd>(prespin[i])) plansAt = static_cast<ptrdiff_t>(i);
    }
    ASSERT_GE(parseAt, 0);
    // The parse may change the max-trigger flag that the plan reads, so a plan made first would
    // use the flag as sent.
    ASSERT_GT(plansAt, parseAt) << "the plan follows the record";
    const auto plan = std::dynamic_pointer_cast<WexalonFreeSymbolHitParseCmd>(prespin[static_cast<size_t>(plansAt)]);
    ASSERT_TRUE(plan->symbolHitSettingCollection) << "with the bundle's landing rules";
    // These are the scene's own command objects, not the fixture's members, so the test sets them
    // up here and puts them to sleep at its end.
    for (const auto& command : prespin) command->Setup();
    auto reels = Shared<Korvane::Slot::ReelProxy>();
    // The first free spin: two scatters on the first two reels, flagged at the most.
    const Spin played = slottest::sample::WithFreeRound(
        slottest::sample::FindFreeGame(Wexalon(), [](const auto& rounds) { return rounds.size() >= 2; }), 0,
        [](slotmath::wire::Json& round) {
            slotmath::wire::Json screen = slotmath::wire::Json::array();
            // Symbol 1, the scatter, lies in the top row of reels 0 and 1; reels 2 to 4 have none,
            // so a third could still land there.
            for (int reel = 0; reel < 5; ++reel) screen.push_back({reel < 2 ? 1 : 6, 7, 8});
            round["screenSymbol"] = screen;
            round["displayLogicInfo"]["maxTriggerCountFlag"] = true;
        });
    const struct {
        const char* name;
        FeatureProxy::CardRow row;
        std::vector<bool> slows;
    } cases[] = {
        {"a card face down", {0, 10, 10, 10, 10, 10, 10, 10}, {false, false, true, true, true}},
        {"every card turned", {0, 1, 2, 3, 0, 1, 2, 3}, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        features->currentSelectedCard = c.row;
        gameState->curScene = GameScene::Free;
        spin->SetfreeResultIndex(-1);
        // Cleared on each pass, so the second case cannot pass or fail on the plan of the first.
        reels->reelRollingInfo.needSlowMotion.assign(5, false);
        for (const auto& command : prespin)
            if (!std::dynamic_pointer_cast<Korvane::Slot::FreePrespinFlowCmd>(command)) command->DoReset();
        spin->SetData(Reply(played));
        EXPECT_TRUE(plan->isJobComplete());
        EXPECT_EQ(reels->reelRollingInfo.needSlowMotion, c.slows);
    }
    for (const auto& command : prespin) command->Sleep();
}

// A card's wilds lock once: in the free Idle before the spin they first pay in, or, picked on the
// last spin, as the free game ends; never again in the Idle after that. The trigger's cells show
// as display symbol 31 in both scenes.
TEST_F(WexalonFeatureTest, TheBundleLocksACardsWildsOnceInTheIdleBeforeTheyPayAndShowsTriggersAsSymbol31) {
    const slottest::SceneStateMachines base("200003/WexalonBase.scene.json");
    const slottest::SceneStateMachines free("200003/WexalonFree.scene.json");
    // Both scenes must parse the scatter first and the special trigger second.
    for (const auto* file : {&base, &free}) {
        const auto listed = file->Commands(GameState::ShowScatter);
        ASSERT_GE(listed.size(), 2u);
        EXPECT_TRUE(std::dynamic_pointer_cast<Korvane::Slot::WinScatterParserCmd>(listed[0]));
        EXPECT_TRUE(std::dynamic_pointer_cast<WexalonWinSpecialParserCmd>(listed[1]))
            << "the special parse after the scatter parse";
    }
    EXPECT_FALSE(free.Find<FreeIdleShowWildCmd>(GameState::AfterScatter)) << "no lock before the spin's wins";
    const auto idle = free.Find<FreeIdleShowWildCmd>(GameState::Idle);
    const auto last = free.Find<FreeShowNewWildCmd>(GameState::FeatureComplete);
    ASSERT_TRUE(idle && last);
    EXPECT_FALSE(std::dynamic_pointer_cast<FreeShowNewWildCmd>(idle)) << "the Idle's does not clear the wins";
    idle->Setup();
    last->Setup();

    // A free game whose card locks wilds before its last spin.
    const Spin played = slottest::sample::FindFreeGame(Wexalon(), [](const auto& rounds) {
        for (size_t i = 0; i + 1 < rounds.size(); ++i)
            if (CardOf(rounds[i]).pickedWilds != 0) return true;
        return false;
    });
    const auto& rounds = played.outcome.free.rounds;
    const auto special = base.Find<WexalonWinSpecialParserCmd>(GameState::ShowScatter);
    special->Setup();
    ShowBase(played);
    Run(*special);
    ASSERT_TRUE(wins->winParseData && !wins->winParseData->winInfos.empty());
    const Korvane::Slot::WinInfo& trigger = wins->winParseData->winInfos.front();
    ASSERT_TRUE(trigger.specialHitInfo);
    for (const auto& cell : trigger.winSymbolPos) EXPECT_EQ(cell.id, WexalonWinSpecialParserCmd::SPECIAL_DISPLAY_ID);

    std::vector<size_t> lockedAfter;  // the rounds whose card's wilds locked in the Idle after them
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("free round " + std::to_string(k + 1));
        // No Idle is run before the first free spin. From then on the proxy still holds the record
        // of round k - 1, so a lock seen here belongs to that round's card.
        if (k > 0) {
            heard.names.clear();
            Run(*idle);
            if (!heard.names.empty()) {
                EXPECT_EQ(heard.names, (Strings{"show new wilds"}));
                EXPECT_FALSE(idle->isJobComplete()) << "the Idle waits for the lock";
                bus->Broadcast(FeatureEvent::ON_SHOW_NEW_LOCK_WILD_COMPLETE);
                lockedAfter.push_back(k - 1);
            }
            EXPECT_TRUE(idle->isJobComplete());
        }
        // Brings in the next record, in which the wilds just locked should no longer count as new;
        // otherwise the next Idle would lock them again.
        ShowFreeRound(played, static_cast<int32_t>(k));
    }
    std::vector<size_t> picked;
    for (size_t k = 0; k + 1 < rounds.size(); ++k)
        if (CardOf(rounds[k]).pickedWilds != 0) picked.push_back(k);
    // Equal lists mean that no pick's wilds were missed and none locked a second time.
    EXPECT_EQ(lockedAfter, picked);
    // The last round's own announcement is cleared away, so that any name heard now comes from the
    // end command.
    heard.names.clear();
    Run(*last);
    EXPECT_EQ(!heard.names.empty(), CardOf(rounds.back()).pickedWilds != 0)
        << "only a last spin's card locks at the end";
    // These come from the scene files and are not in Commands(), so TearDown would not put them to
    // sleep.
    idle->Sleep();
    last->Sleep();
    special->Sleep();
}

}  // namespace
