/*
 * Plays the game's feature through its real commands, views and mediators, with the message bus
 * carrying the calls between them. The fixture fetches the shared models, lays out reel cells and
 * registers a watcher that notes the feature's reports by name; a test then builds the views it
 * needs, puts a round into the models and broadcasts or executes. Time comes from a manual clock
 * at 60 frames a second, so waits are stepped by the engine's run calls and not by real time.
 * Commands are reset before a run, so that a completion seen afterwards belongs to that run.
 */
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SoundTestSupport.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Sabrethil/BaseGetRollingReelCountCmd.h"
#include "slot/games/Sabrethil/ChangeWinCrollingSoundCmd_200041.h"
#include "slot/games/Sabrethil/FeatureEvent.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"
#include "slot/games/Sabrethil/FreeAddMultipleCmd.h"
#include "slot/games/Sabrethil/FreeAddRoundCountCmd.h"
#include "slot/games/Sabrethil/FreeMaxRoundUpdateView.h"
#include "slot/games/Sabrethil/FreeMaxRoundUpdateViewMediator.h"
#include "slot/games/Sabrethil/FreeMultipleView.h"
#include "slot/games/Sabrethil/FreeMultipleViewMediator.h"
#include "slot/games/Sabrethil/FreeReverseReelView.h"
#include "slot/games/Sabrethil/FreeReverseReelViewMediator.h"
#include "slot/games/Sabrethil/FreeRollingSoundSetting.h"
#include "slot/games/Sabrethil/SetSymbolParseCmd_200041.h"
#include "slot/games/Sabrethil/SpinBGMViewMediator_Sabrethil.h"
#include "slot/games/Sabrethil/SpinBGMView_Sabrethil.h"
#include "slot/games/Sabrethil/WinParse_ExtendInfoCmd.h"
#include "slot/games/Sabrethil/tests/SabrethilHosts.h"
#include "tools/devserver/slotmath/mechanics/ReelDirections.h"

#include <bit>

namespace {

// The reels a free round runs reversed, bit per reel.
uint32_t ReversedInRound(const slotmath::FreeRound& round) {
    // Bit 0 is the first reel, so a value of 0b01010 means the second and fourth.
    return round.records.Of<slotmath::mechanics::ReelDirections>().reversed;
}

using namespace Korvane::Slot::Sabrethil;
using Korvane::Slot::GameScene;
using Korvane::Slot::WinInfo;

const slotmath::SlotGame& Sabrethil() { return slottest::sample::TitleGame("200041.json"); }

constexpr int32_t kReels = 5;

// Hears the feature's reports.
struct FeatureWatcher {
    std::vector<std::string> heard;
    void OnAddRoundComplete() { heard.emplace_back("added"); }
    void OnMultipleComplete() { heard.emplace_back("multiplied"); }
    void OnReverseSound() { heard.emplace_back("reverse sound"); }
    void OnMaxLabel() { heard.emplace_back("max"); }
};

// Sabrethil's scene models from its init reply, the reel cells where the scatters fly from, and
// the reversal over five columns.
class SabrethilFeatureTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        // The fixture's own set-up must run first: init, the shared models and the bus used below
        // come from it.
        SpinModelFixture::SetUp();
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = "200041";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Sabrethil()));
        features = Shared<FeatureProxy_Sabrethil>();
        wins = Shared<Korvane::Slot::WinProxy>();
        bus = Shared<IListener>();
        bus->AddListener(&watcher);
        reelProxy = Shared<Korvane::Slot::ReelProxy>();
        reelProxy->allSymbols.assign(5, {});
        // Reel r, row w stands at (2r, 3 - w): the last reel's bottom cell is at (8, 1). Distinct
        // places let the scatter check tell a swapped reel and row.
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 3; ++row)
                reelProxy->allSymbols[static_cast<size_t>(reel)].push_back({{reel * 2.0f, 3.0f - row}, "Game2", 0});
        parse.Setup();
    }
    void TearDown() override {
        // The command is put to sleep first, and the views go while the models still exist. The
        // watcher must be removed before the bus pointer is let go, and the fixture's pointers are
        // dropped ahead of the base tear-down, which takes down what they came from.
        parse.Sleep();
        for (engine::GameObject* object : hosts) engine::Object::DestroyImmediate(object);
        bus->RemoveListener(&watcher);
        parse = {};
        features.reset();
        wins.reset();
        reelProxy.reset();
        bus.reset();
        sound.reset();
        SpinModelFixture::TearDown();
    }
    engine::GameObject* Host(const std::string& name) { return sabrethiltest::Host(hosts, name); }
    // Five columns of five cells and the reversal view over them, each reel on an object of its own.
    FreeReverseReelView* BuildReversal() {
        engine::GameObject* root = Host("Reversal");
        auto* view = root->AddComponent<FreeReverseReelView>();
        for (int32_t reel = 0; reel < kReels; ++reel) {
            engine::GameObject* object = sabrethiltest::ReelUnder(root, reel);
            object->transform()->SetLocalPosition(engine::Vector3(reel * 2.0f, 0, 0));
            auto* column = object->AddComponent<CustomSingleReelView>();
            auto* turn = object->AddComponent<FreeSingleReverseReelView>();
            for (int32_t cell = 0; cell < 5; ++cell) {
                engine::GameObject* symbol = engine::GameObject::Create("Cell" + std::to_string(cell));
                symbol->transform()->SetParent(object->transform());
                // Cells stand 1.84 apart with cell 1 at height 0: 1.84, 0, -1.84, -3.68, -5.52.
                symbol->transform()->SetLocalPosition(engine::Vector3(0, 1.84f * static_cast<float>(1 - cell), 0));
                auto* sprite = symbol->AddComponent<engine::SpriteRenderer>();
                // The sprite's name and sorting order carry the cell's number, so a later check
                // can see which picture moved where.
                sprite->SetSprite(
                    std::make_shared<engine::Sprite>("P" + std::to_string(cell), nullptr, engine::Rect{}));
                sprite->SetSortingOrder(cell);
                auto* cellView = symbol->AddComponent<Korvane::Slot::SymbolView>();
                cellView->foreground = sprite;
                // The middle cell is made the wild, id 0, and the others an ordinary symbol.
                cellView->Setid(cell == 2 ? 0 : 5);
                column->symbols.emplace_back(cellView);
                turn->symbols.emplace_back(symbol);
            }
            view->singleReelView.emplace_back(column);
            view->freeSingleReverseReelView.emplace_back(turn);
        }
        // Activation waits until the lists are filled, so the views come up with their five reels
        // in place.
        root->SetActive(true);
        return view;
    }
    void TakeRound(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, int32_t round) {
        gameState->curScene = GameScene::Free;
        // The round counts from 0, and the index is left one before it, -1 for the first, as it
        // stands before that round's reply is taken in.
        spin->SetfreeResultIndex(round - 1);
        // The reset clears the completion of the round before; SetData then brings the command its
        // message.
        parse.DoReset();
        spin->SetData(reply);
    }
    void WithSounds(const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        for (const std::string& name : names) clips.push_back(slottest::Clip(name, 10));
        hosts.push_back(slottest::MixerWith(std::move(clips)));
        sound = hosts.back()->GetComponent<Korvane::MixerController>()->soundService;
    }

    std::shared_ptr<FeatureProxy_Sabrethil> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<Korvane::Slot::ReelProxy> reelProxy;
    std::shared_ptr<IListener> bus;
    std::shared_ptr<Korvane::SoundService> sound;
    WinParse_ExtendInfoCmd parse;
    FeatureWatcher watcher;
    std::vector<engine::GameObject*> hosts;
};

}  // namespace

// The bus finds the watcher's handlers through these attributes. The registration stands outside
// the unnamed namespace, which is closed before it and opened again after.
ENGINE_TYPE(FeatureWatcher, "SabrethilTest.FeatureWatcher") {
    using L = MessageListenerAttribute;
    using Korvane::Slot::Sabrethil::FeatureEvent;
    type.Method("OnAddRoundComplete", &FeatureWatcher::OnAddRoundComplete,
                {L(FeatureEvent::ON_ADD_ROUND_COUNT_COMPLETE)})
        .Method("OnMultipleComplete", &FeatureWatcher::OnMultipleComplete,
                {L(FeatureEvent::ON_MULTIPLE_UPDATE_COMPLETE)})
        .Method("OnReverseSound", &FeatureWatcher::OnReverseSound, {L(FeatureEvent::ON_REVERSE_REEL_SOUND)})
        .Method("OnMaxLabel", &FeatureWatcher::OnMaxLabel,
                {L(Korvane::Slot::UIEvent::REQUEST_OPEN_FREE_SPIN_MAX_LABEL)});
}

namespace {

TEST_F(SabrethilFeatureTest, EachFreeSpinsRecordTurnsTheReelsItNamesFromOneReadOfTheReply) {
    FreeReverseReelView* reversal = BuildReversal();
    // At least eight free spins are asked for, so the loop below cannot pass on an empty or very
    // short game.
    const auto played = slottest::sample::FindFreeGame(
        Sabrethil(), [](const std::vector<slotmath::FreeRound>& rounds) { return rounds.size() >= 8; });
    const auto reply = Reply(played);
    // The base spin reads its record too; its reels never turn.
    gameState->curScene = GameScene::Base;
    parse.DoReset();
    spin->SetData(reply);
    EXPECT_TRUE(parse.isJobComplete());
    ASSERT_TRUE(features->freeExtendInfo);
    // In a record 1 means forward; 0 or 2 would turn the reel.
    EXPECT_EQ(features->freeExtendInfo->reelDirection, (std::vector<int32_t>(kReels, 1)));
    EXPECT_EQ(reversal->isReverse, std::vector<bool>(kReels, false));

    const auto& rounds = played.outcome.free.rounds;
    const std::vector<RoundRecord>* first = nullptr;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("free spin " + std::to_string(k + 1));
        TakeRound(reply, static_cast<int32_t>(k));
        EXPECT_TRUE(parse.isJobComplete());
        ASSERT_TRUE(features->freeExtendInfo);
        EXPECT_EQ(features->freeExtendInfo->roundMultiper, rounds[k].roundNumber)
            << "the devserver pays at the spin's number";
        std::vector<bool> reversed;
        // The mask from the played game is spread into one flag per reel, to compare with the
        // view's list: 0b00101 gives true, false, true, false, false.
        for (int32_t reel = 0; reel < kReels; ++reel)
            reversed.push_back(((ReversedInRound(rounds[k]) >> reel) & 1u) != 0);
        EXPECT_EQ(reversal->isReverse, reversed);
        // The view's list and the columns' own flags are separate copies of the state, so both are
        // compared.
        for (int32_t reel = 0; reel < kReels; ++reel)
            EXPECT_EQ(reversal->singleReelView[static_cast<size_t>(reel)]->isReverse,
                      reversed[static_cast<size_t>(reel)]);
        // The scatters' places, reel by reel and top row first.
        std::vector<engine::Vector2> scatters;
        // Cells run down a reel before moving to the next: cell 7 is reel 7 / 3 = 2, row 7 % 3 =
        // 1, placed at (4, 2).
        for (int32_t cell = 0; cell < 15; ++cell)
            if (rounds[k].shown[static_cast<size_t>(cell)] == 1)
                scatters.push_back(
                    reelProxy->allSymbols[static_cast<size_t>(cell / 3)][static_cast<size_t>(cell % 3)].position);
        EXPECT_EQ(features->scatterPos, scatters);
        EXPECT_EQ(features->haveScatter(), !scatters.empty());
        // The address is compared, not the content: the same list must come back, which a second
        // parse into a new one would not give.
        if (!first) first = &features->FreeRoundRecords(reply);
        EXPECT_EQ(&features->FreeRoundRecords(reply), first) << "read once per reply";
    }
    std::vector<std::string> shown;
    reversal->AppendConsoleLines(shown);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("reels: ", 0), 0u);
    // The end of the free game turns every reel back.
    bus->Broadcast(FeatureEvent::ON_REVERSE_VIEW_RESET);
    EXPECT_EQ(reversal->isReverse, std::vector<bool>(kReels, false));
    shown.clear();
    reversal->AppendConsoleLines(shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"reels: every reel runs forward"}));
}

TEST_F(SabrethilFeatureTest, ARecordThatDoesNotReadOrNamesTooFewReelsIsRefusedAndTheSpinGoesOnWithNormalReels) {
    FreeReverseReelView* reversal = BuildReversal();
    // A direction of 1 runs forward and another number reverses, so 0 and 2 both appear. A record
    // is refused as a whole when it is unreadable, lacks directions or has fewer than five; read
    // tells which outcome is expected.
    const struct {
        const char* name;
        const char* extend;
        bool read;
        std::vector<bool> turned;
        const char* shown;
    } cases[] = {
        {"two of five reversed",
         R"({"reelDirection": [1, 0, 1, 0, 1]})",
         true,
         {false, true, false, true, false},
         "reels: reels 2 and 4 run reversed, the others forward"},
        {"sent as text, every other value reverses",
         R"("{\"reelDirection\": [2, 2, 2, 1, 1]}")",
         true,
         {true, true, true, false, false},
         "reels: reels 1, 2 and 3 run reversed, the others forward"},
        {"all reversed",
         R"({"reelDirection": [0, 0, 0, 0, 0], "roundMultiper": 4})",
         true,
         {true, true, true, true, true},
         "reels: every reel runs reversed"},
        {"four directions for five reels",
         R"({"reelDirection": [0, 0, 0, 0]})",
         false,
         {false, false, false, false, false},
         "reels: every reel runs forward"},
        {"no directions",
         R"({"roundMultiper": 2})",
         false,
         {false, false, false, false, false},
         "reels: every reel runs forward"},
        {"broken text",
         R"("{reelDirection")",
         false,
         {false, false, false, false, false},
         "reels: every reel runs forward"},
        {"none", "null", false, {false, false, false, false, false}, "reels: every reel runs forward"},
    };
    gameState->curScene = GameScene::Free;
    // The screen is filled with 7, which is not the scatter, so that collecting scatters finds
    // none and the cases depend on the record alone.
    spin->screenSymbol.assign(5, std::vector<int32_t>(3, 7));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A negative index makes the command read extendInfo itself instead of looking in a
        // reply's list of free rounds.
        spin->SetfreeResultIndex(-1);
        spin->extendInfo = lobbyrecord::Json::parse(c.extend);
        parse.DoReset();
        // The handler is called directly, since extendInfo was written by hand and no reply
        // announces it.
        parse.OnSpinDataSetup();
        EXPECT_TRUE(parse.isJobComplete()) << "the spin goes on";
        EXPECT_EQ(features->freeExtendInfo.has_value(), c.read);
        // The cases share one view, so their order matters: after the one with all reels reversed,
        // a refused record must turn the five back.
        EXPECT_EQ(reversal->isReverse, c.turned);
        std::vector<std::string> shown;
        reversal->AppendConsoleLines(shown);
        EXPECT_EQ(shown, (std::vector<std::string>{c.shown}));
    }
}

TEST_F(SabrethilFeatureTest, TurningAReelUpsideDownShiftsItOnceSwapsItsPicturesAndTurningBackRestoresIt) {
    FreeReverseReelView* reversal = BuildReversal();
    engine::Transform* reel = reversal->freeSingleReverseReelView[2]->transform();
    engine::Transform* cell = reversal->freeSingleReverseReelView[2]->symbols[0]->transform();
    CustomSingleReelView* column = reversal->singleReelView[2].Get();
    const engine::Vector3 at = reel->localPosition();
    const engine::Vector3 cellAt = cell->localPosition();
    for (int twice = 0; twice < 2; ++twice) reversal->OnReelViewReverse(2);
    // The reel goes from (4, 0) to (6.37, -6.9), and the cell inside it from (0, 1.84) to (2.37,
    // -0.46).
    EXPECT_FLOAT_EQ(reel->localPosition().x, at.x + 2.37f) << "a reel that stays reversed is not shifted again";
    EXPECT_FLOAT_EQ(reel->localPosition().y, at.y - 6.9f);
    EXPECT_FLOAT_EQ(reel->localEulerAngles().z, 180);
    EXPECT_FLOAT_EQ(cell->localEulerAngles().z, 180);
    EXPECT_FLOAT_EQ(cell->localPosition().x, cellAt.x + 2.37f);
    EXPECT_FLOAT_EQ(cell->localPosition().y, cellAt.y - 2.3f);
    // Pictures are mirrored about the middle cell: 1 trades with 3, and 0 takes the one from 4. A
    // swap done twice would cancel out, so this also shows that the second call did not swap
    // again.
    EXPECT_EQ(column->symbols[1]->foreground->sprite()->name, "P3");
    EXPECT_EQ(column->symbols[3]->foreground->sprite()->name, "P1");
    EXPECT_EQ(column->symbols[0]->foreground->sprite()->name, "P4");
    EXPECT_EQ(column->symbols[2]->foreground->sortingOrder(), 2 + 5) << "the wild's cell draws above";
    EXPECT_TRUE(column->isReverse);
    // The flag is set by hand so the check that turning back clears it has something to clear.
    column->hasReverseDamped = true;
    reversal->OnReelViewPositive(2);
    EXPECT_FLOAT_EQ(reel->localPosition().x, at.x);
    EXPECT_FLOAT_EQ(reel->localPosition().y, at.y);
    EXPECT_FLOAT_EQ(reel->localEulerAngles().z, 0);
    EXPECT_FLOAT_EQ(cell->localPosition().y, cellAt.y);
    EXPECT_EQ(column->symbols[1]->foreground->sprite()->name, "P1");
    EXPECT_FALSE(column->isReverse);
    EXPECT_FALSE(column->hasReverseDamped);
    // Turning back a reel that is not turned only clears its flags.
    column->hasReverseDamped = true;
    reversal->OnReelViewPositive(2);
    EXPECT_FLOAT_EQ(reel->localPosition().x, at.x);
    EXPECT_FALSE(column->hasReverseDamped);
}

TEST_F(SabrethilFeatureTest, TheReverseSoundIsLikelierTheMoreReelsTurn) {
    // The threshold falls as more reels turn: 3 reversed need a draw of 6 to 9, four in ten; 5
    // need 3 to 9, seven in ten; 0 or 2 need a 9.
    const struct {
        int32_t reversed;
        int32_t fewestDraw;  // the lowest draw of 0 to 9 that asks for the sound
    } cases[] = {{0, 9}, {2, 9}, {3, 6}, {4, 6}, {5, 3}};
    for (const auto& c : cases)
        for (int32_t draw = 0; draw < 10; ++draw)
            EXPECT_EQ(FreeReverseReelViewMediator::SoundsAt(c.reversed, draw), draw >= c.fewestDraw)
                << c.reversed << " reversed, draw " << draw;
    // In the base scene no record turns a reel and no sound is asked for.
    FreeReverseReelView* reversal = BuildReversal();
    // Twenty tries with all reels named as reversed make a silent pass by luck unlikely: at seven
    // in ten each, a sound would almost surely be heard if the scene were ignored.
    gameState->curScene = GameScene::Base;
    for (int i = 0; i < 20; ++i) {
        features->SetCurrentRoundInfo(FeatureProxy_Sabrethil::ReadRecord(
            lobbyrecord::Json::parse(R"({"reelDirection": [0, 0, 0, 0, 0]})"), nullptr));
    }
    EXPECT_EQ(reversal->isReverse, std::vector<bool>(kReels, false));
    EXPECT_TRUE(watcher.heard.empty());
    gameState->curScene = GameScene::Free;
    // A fixed seed makes the 200 draws the same at each run, so the loose bounds cannot fail now
    // and then.
    engine::Random::Global().SetSeed(7);
    int sounds = 0;
    for (int i = 0; i < 200; ++i) {
        watcher.heard.clear();
        // The stored record is set again as it is, with all five directions 0; each setting makes
        // its own draw.
        features->SetCurrentRoundInfo(features->freeExtendInfo);
        sounds += watcher.heard.size() == 1;
    }
    // About 140 are expected, 200 times 0.7; the bounds leave room for chance on both sides.
    EXPECT_GT(sounds, 100) << "seven in ten with every reel reversed";
    EXPECT_LT(sounds, 180);
}

TEST_F(SabrethilFeatureTest, AFiveOfAKindOfTheWildShowsItsWildCellsAsItsOwnWinningPicture) {
    const auto win = [](int32_t symbol, int32_t combo, std::vector<int32_t> ids) {
        WinInfo info;
        info.winSymbol = symbol;
        info.winCombo = combo;
        for (size_t reel = 0; reel < ids.size(); ++reel)
            info.AddCell(ids[reel], static_cast<int32_t>(reel), 1, reel == 0);
        return info;
    };
    wins->winParseData.emplace();
    // Four cases: five pure wilds, five with another symbol among them, four wilds only, and five
    // of another symbol with a wild in it. The symbol and the length must both match before a cell
    // changes.
    wins->winParseData->winInfos = {win(0, 5, {0, 0, 0, 0, 0}), win(0, 5, {0, 3, 0, 0, 0}), win(0, 4, {0, 0, 0, 0}),
                                    win(3, 5, {3, 0, 3, 3, 3})};
    SetSymbolParseCmd_200041 swap;
    swap.Setup();
    swap.DoReset();
    swap.Execute(nullptr);
    EXPECT_TRUE(swap.isJobComplete());
    std::vector<std::vector<int32_t>> ids;
    for (const WinInfo& info : wins->winParseData->winInfos) {
        ids.emplace_back();
        for (const auto& cell : info.winSymbolPos) ids.back().push_back(cell.id);
    }
    // The 3 in the second win stays, and the 0 in the last one stays too, because its winning
    // symbol is 3.
    EXPECT_EQ(ids, (std::vector<std::vector<int32_t>>{
                       {10, 10, 10, 10, 10}, {10, 3, 10, 10, 10}, {0, 0, 0, 0}, {3, 0, 3, 3, 3}}));
    swap.Sleep();
}

TEST_F(SabrethilFeatureTest, TheFlowCommandsWaitForTheFifthReelAndForTheViewsOnlyWhenTheyHaveSomethingToShow) {
    // The base spin's state holds until all five reels roll.
    BaseGetRollingReelCountCmd count;
    count.Setup();
    count.DoReset();
    count.Execute(nullptr);
    // Four reports leave the command waiting and the fifth ends it, after which the shared count
    // is 0 again for the next spin.
    for (int32_t reel = 0; reel < 4; ++reel) bus->Broadcast(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_SPIN);
    EXPECT_FALSE(count.isJobComplete());
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_SPIN);
    EXPECT_TRUE(count.isJobComplete());
    EXPECT_EQ(features->rollingReelCount, 0);

    // Added spins and the multiplier: without anything to show, or without a view, each completes at once.
    const struct {
        const char* name;
        int32_t scatters;
        bool maxTrigger;
        int32_t roundNumber;
        bool addWaits, multiplierWaits;
    } cases[] = {
        {"no scatter, the first spin", 0, false, 0, false, false},
        {"scatters at the maximum", 3, true, 2, false, true},
        {"scatters", 2, false, 3, true, true},
    };
    FreeAddRoundCountCmd add;
    FreeAddMultipleCmd multiple;
    add.Setup();
    multiple.Setup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        features->scatterPos.assign(static_cast<size_t>(c.scatters), engine::Vector2());
        spin->SetfreeResultIndex(c.maxTrigger ? 0 : -1);
        // RoundInfo takes the round's number, then the total of spins, then the spins added.
        spin->roundInfo = Korvane::Protocol::RoundInfo{c.roundNumber, 8, 0};
        add.DoReset();
        add.Execute(nullptr);
        multiple.DoReset();
        multiple.Execute(nullptr);
        // No view in this scene answers: a wait would never end, so none begins.
        EXPECT_TRUE(add.isJobComplete());
        EXPECT_TRUE(multiple.isJobComplete());
    }
    // The commands are local, so they are put to sleep before they go out of scope, while the bus
    // could still call them.
    add.Sleep();
    multiple.Sleep();
    count.Sleep();
}

TEST_F(SabrethilFeatureTest, TheSmallWinsCountUpWithTheGamesSoundsBelowTwentyTimesTheBet) {
    // Builds a new table at each call, so the base and free settings cannot share one. The levels
    // close in on the limit: 19.99 is just below 20, and 20 itself already keeps its sound.
    const auto table = [] {
        auto setting = std::make_shared<Korvane::Slot::WinScrollingSetting>();
        for (float multiple : {0.0f, 5.0f, 19.99f, 20.0f, 50.0f}) {
            Korvane::Slot::WinScrollingSetting::ScrollingSetting level;
            level.multiple = multiple;
            level.scrollingSoundName = "big";
            setting->settings.push_back(level);
        }
        return setting;
    };
    scrolling->baseScrollingSetting = table();
    scrolling->freeScrollingSetting = table();
    ChangeWinCrollingSoundCmd_200041 base;
    FreeRollingSoundSetting free;
    // The cast gives both pointers one type, which the braced list needs; the calls then reach
    // each command's own Table.
    for (ChangeWinCrollingSoundCmd_200041* command : {&base, static_cast<ChangeWinCrollingSoundCmd_200041*>(&free)}) {
        command->Setup();
        command->scrollingSoundName = "Sound_Small";
        command->scrollingEndSoundName = "Sound_SmallEnd";
        command->DoReset();
        command->Execute(nullptr);
        EXPECT_TRUE(command->isJobComplete());
        command->Sleep();
    }
    // Base and free tables are checked after both commands have run, so one that wrote to the
    // wrong table would show here.
    for (const auto& setting : {scrolling->baseScrollingSetting, scrolling->freeScrollingSetting}) {
        std::vector<std::string> names;
        for (const auto& level : setting->settings) names.push_back(level.scrollingSoundName);
        EXPECT_EQ(names, (std::vector<std::string>{"Sound_Small", "Sound_Small", "Sound_Small", "big", "big"}));
    }
}

TEST_F(SabrethilFeatureTest, TheMultiplierRisesToTheNextSpinsWithItsLevelsParticlesAndStartsAgainAtOneX) {
    engine::GameObject* host = Host("Multiplier");
    auto* view = host->AddComponent<FreeMultipleView>();
    view->levelContainer = std::make_shared<FreeEffectLevelContainer>();
    // The levels begin at 5x and 10x, so the cases sit on both sides of the limits: 4x and 5x, 9x
    // and 10x.
    view->levelContainer->freeEffectLevel_01 = 5;
    view->levelContainer->freeEffectLevel_02 = 10;
    for (int level = 0; level < 3; ++level) {
        engine::GameObject* effect = engine::GameObject::Create("Level" + std::to_string(level));
        effect->transform()->SetParent(host->transform());
        view->particles.emplace_back(effect->AddComponent<engine::ParticleSystem>());
    }
    engine::GameObject* animated = engine::GameObject::Create("Anim");
    animated->transform()->SetParent(host->transform());
    view->anim = animated->AddComponent<engine::Animator>();
    view->freeAddMultipliesActionView = animated->AddComponent<FreeAddMultipliesActionView>();
    host->SetActive(true);
    FreeAddMultipleCmd command;
    command.Setup();
    const struct {
        int32_t roundNumber;
        const char* shown;
        int32_t particle;
    } cases[] = {{1, "2x", 0}, {3, "4x", 0}, {4, "5x", 1}, {8, "9x", 1}, {9, "10x", 2}, {11, "12x", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The shown multiplier is roundNumber + 1: round 4 shows 5x and lights particle 1.
        spin->roundInfo = Korvane::Protocol::RoundInfo{c.roundNumber, 12, 0};
        command.DoReset();
        command.Execute(nullptr);
        // The 0.3 seconds let the text change, yet the command must still wait, as the animation
        // has not reported its end.
        engine::Engine::RunFor(0.3);
        EXPECT_EQ(view->shownText(), c.shown);
        for (int level = 0; level < 3; ++level)
            EXPECT_EQ(view->particles[static_cast<size_t>(level)]->gameObject()->activeSelf(), level == c.particle);
        EXPECT_FALSE(command.isJobComplete()) << "the animation's end event ends it";
        // The animation's end event is given by hand; the particle goes off with it, while
        // completion is given another 0.3 seconds.
        view->freeAddMultipliesActionView->OnAnimationCompleteFunction();
        EXPECT_FALSE(view->particles[static_cast<size_t>(c.particle)]->gameObject()->activeSelf());
        engine::Engine::RunFor(0.3);
        EXPECT_TRUE(command.isJobComplete());
    }
    // An animation without its end event still ends the wait.
    spin->roundInfo = Korvane::Protocol::RoundInfo{2, 12, 0};
    command.DoReset();
    command.Execute(nullptr);
    // Without the event a time limit in the feature must end the wait; 3 seconds of engine time
    // bound the search, so a hang fails.
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return command.isJobComplete(); }, engine::RunLimit::Seconds(3)));
    std::vector<std::string> shown;
    view->AppendConsoleLines(shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"multiplier: 3x"}));
    // The start board opens a new free game, which begins again at 1x whatever was shown before.
    bus->Broadcast(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_START_BOARD);
    EXPECT_EQ(view->shownText(), "1x");
    command.Sleep();
}

TEST_F(SabrethilFeatureTest, AddedSpinsFlyToTheBoardAndCountTheTotalUpAtTheTemposPace) {
    engine::GameObject* host = Host("FreeMaxRoundUpdateView");
    auto* view = host->AddComponent<FreeMaxRoundUpdateView>();
    engine::GameObject* templateObject = engine::GameObject::Create("Flyer");
    templateObject->transform()->SetParent(host->transform());
    templateObject->AddComponent<engine::SpriteRenderer>();
    view->symbolView = templateObject->AddComponent<Korvane::Slot::SymbolView>();
    engine::GameObject* label = engine::GameObject::Create("Total");
    label->transform()->SetParent(host->transform());
    view->tmp_totalRound = label->AddComponent<engine::Text>();
    engine::GameObject* added = engine::GameObject::Create("Added");
    added->transform()->SetParent(host->transform());
    view->tmp_AddRounds = added->AddComponent<engine::Text>();
    engine::GameObject* board = engine::GameObject::Create("Board");
    board->transform()->SetParent(host->transform());
    view->extraRoundBoardAnimator = board->AddComponent<engine::Animator>();
    view->freeAddRoundActionView = board->AddComponent<FreeAddRoundActionView>();
    view->freeAddRoundTempoContainer = std::make_shared<FreeAddRoundTempoContainer>();
    // The pairs give an added count and the seconds per spin from there on: 3 added take 0.5 each,
    // 1.5 in all, while 7 pass the 5 and take 0.2 each, 1.4 in all.
    view->freeAddRoundTempoContainer->addRoundTempo = {{1, 0.5f}, {5, 0.2f}};
    host->SetActive(true);
    FreeAddRoundCountCmd command;
    command.Setup();
    const struct {
        const char* name;
        int32_t scatters, shownTotal, total, add;
        float countSeconds;
        const char* addedText;
        bool max;
    } cases[] = {
        {"seven added at the quick tempo", 3, 8, 8, 7, 7 * 0.2f, "+7", false},
        {"three at the slow one", 4, 15, 15, 3, 3 * 0.5f, "+3", false},
        {"from 45 to 53 the maximum label from 50 on", 2, 45, 45, 8, 8 * 0.2f, "+8", true},
        {"nothing left to count", 2, 20, 20, 0, 0, "+0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        watcher.heard.clear();
        // The label is set to the total before the added spins, the number the count-up starts
        // from.
        view->tmp_totalRound->SetText(std::to_string(c.shownTotal));
        features->scatterPos.assign(static_cast<size_t>(c.scatters), engine::Vector2(1, 1));
        spin->SetfreeResultIndex(-1);
        spin->roundInfo = Korvane::Protocol::RoundInfo{3, c.total, c.add};
        command.DoReset();
        command.Execute(nullptr);
        // The flight and what comes before the board are waited out; the last 0.05 is slack
        // against frame rounding.
        engine::Engine::RunFor(0.5 + 0.8 + 0.05);
        EXPECT_EQ(view->tmp_AddRounds->text(), c.addedText);
        EXPECT_TRUE(board->activeSelf()) << "the board plays once the scatters land";
        view->freeAddRoundActionView->OnAnimationCompleteFunction();
        // Half of the counting time must not be enough; the other half, with 0.6 seconds to spare,
        // must be.
        engine::Engine::RunFor(c.countSeconds * 0.5f);
        if (c.countSeconds > 0) {
            EXPECT_FALSE(command.isJobComplete()) << "still counting";
        }
        engine::Engine::RunFor(c.countSeconds * 0.5f + 0.5f + 0.1f);
        EXPECT_TRUE(command.isJobComplete());
        EXPECT_EQ(view->tmp_totalRound->text(), std::to_string(c.total + c.add));
        // The maximum label is expected when the count passes 50: 45 + 8 = 53 does, while 8 + 7 =
        // 15, 15 + 3 = 18 and 20 + 0 do not.
        EXPECT_EQ(std::count(watcher.heard.begin(), watcher.heard.end(), "max") > 0, c.max);
    }
    // A single scatter shows nothing and answers at once.
    features->scatterPos.assign(1, engine::Vector2());
    command.DoReset();
    command.Execute(nullptr);
    EXPECT_TRUE(command.isJobComplete());
    command.Sleep();
}

TEST_F(SabrethilFeatureTest, TheFreeMusicFollowsTheMultipliersLevelAndAWinLowersIt) {
    WithSounds({"Free01", "Free02", "Free03", "Reverse"});
    engine::GameObject* host = Host("Music");
    auto* view = host->AddComponent<SpinBGMView_Sabrethil>();
    view->freeBGMSoundName_01 = "Free01";
    view->freeBGMSoundName_02 = "Free02";
    view->freeBGMSoundName_03 = "Free03";
    view->freeReverseSound = "Reverse";
    // The container keeps its own default levels; the cases expect its changes at rounds 4 and 9,
    // that is at 5x and 10x.
    view->levelContainer = std::make_shared<FreeEffectLevelContainer>();
    host->SetActive(true);
    const struct {
        GameScene scene;
        int32_t roundNumber;
        const char* playing;
    } cases[] = {{GameScene::Base, 3, ""},       {GameScene::Free, 3, "Free01"}, {GameScene::Free, 4, "Free02"},
                 {GameScene::Free, 8, "Free02"}, {GameScene::Free, 9, "Free03"}, {GameScene::Base, 1, "Free03"}};
    // The cases form one sequence. In the base scene the update is ignored: before any music the
    // name stays empty, and at the end Free03 stays on although round 1 would ask for Free01.
    for (const auto& c : cases) {
        gameState->curScene = c.scene;
        spin->roundInfo = Korvane::Protocol::RoundInfo{c.roundNumber, 12, 0};
        bus->Broadcast(FeatureEvent::ON_MULTIPLE_UPDATE);
        EXPECT_EQ(sound->GetCurrentBGMName(), c.playing) << "spin " << c.roundNumber;
    }
    // A second is run so that fades from the last change of piece are over before volumes are
    // read.
    engine::Engine::RunFor(1);
    const auto volume = [&] { return sound->GetBGMSoundBehavior()->audioSource()->volume(); };
    gameState->curScene = GameScene::Base;
    bus->Broadcast(Korvane::Slot::UIEvent::ON_SCROLLING_START);
    engine::Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(volume(), 0.7f);
    bus->Broadcast(Korvane::Slot::UIEvent::ON_SCROLLING_END);
    engine::Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(volume(), 0.7f) << "the base game leaves it lowered";
    gameState->curScene = GameScene::Free;
    // This end message has no start of its own, yet the free scene fades from 0.7 to 1, so the
    // lowered volume left above is raised.
    bus->Broadcast(Korvane::Slot::UIEvent::ON_SCROLLING_END);
    engine::Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(volume(), 1.0f);
    bus->Broadcast(FeatureEvent::ON_STOP_REVERSE_REEL_SOUND);  // none plays: nothing happens
    bus->Broadcast(FeatureEvent::ON_REVERSE_REEL_SOUND);
    EXPECT_TRUE(sound->IsPlayFX("Reverse"));
    bus->Broadcast(FeatureEvent::ON_STOP_REVERSE_REEL_SOUND);
    EXPECT_FALSE(sound->IsPlayFX("Reverse"));
}

}  // namespace
