/*
 * Plays bingo rounds against a seeded host inside the test process and checks what the card views,
 * their effects, their sounds and the texture registry show for them. One fixture starts the host,
 * puts the model over it, surrounds the shipped card module with probe objects and steps the
 * engine frame by frame, while its helpers send the messages that drive a round. Expected card
 * contents are read from the model, not written down. A second fixture does without host and scene
 * and fills a texture storage with distinct textures. Tests that touch the model or the views must
 * open the scene first.
 */
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/client/CreditController.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BonusHitEffect.h"
#include "bingo/common/client/views/CardController.h"
#include "bingo/common/client/views/CardCountIndicator.h"
#include "bingo/common/client/views/CardModuleController.h"
#include "bingo/common/client/views/FrameController.h"
#include "bingo/common/client/views/IBallController.h"
#include "bingo/common/client/views/IMessageBoardController.h"
#include "bingo/common/client/views/IUIBarController.h"
#include "bingo/common/client/views/SimpleTextureEffect.h"
#include "bingo/common/client/views/TextureManager.h"
#include "bingo/common/client/views/TextureStorage.h"
#include "bingo/common/tests/BusListener.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/quenmoor/client/tests/SeededQuenmoorHost.h"
#include "bingo/quenmoor/client/views/BonusHitEffect.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SceneFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

using namespace Korvane::Bingo::Client;
using namespace Korvane::Bingo::Quenmoor;
using RIZori::Quenmoor::PatternBingoManager;
using RIZori::Quenmoor::PBCard;
using GS = GameState;

namespace {

// Holds the state of the touch blocker as one flag: the last of the two calls wins and repeated
// calls do not add up. A test reads it to learn whether input is still held back after the dealt
// balls.
class CardsGuiProbe : public engine::Behaviour {
public:
    void OpenMaskScreen() { mask = true; }
    void CloseMaskScreen() { mask = false; }
    bool mask = false;
};

// Fills the bar's place so that the controller's m_UnderUI reference, taken through the interface,
// has an object to point at. The calls do nothing, so no test can depend on what the bar shows.
class CardsBarProbe : public engine::Behaviour, public IUIBarController {
public:
    void SetScene(int32_t) override {}
    void ActiveDenomButton() override {}
    void DeActiveDenomButton() override {}
};

class CardsBoardProbe : public engine::Behaviour, public IMessageBoardController {
public:
    void Show(const std::string&, const std::string&) override {}
    void ShowFor(const std::string&, const std::string&, float) override {}
    // Going idle raises the event at once, with no message running out first, so whoever waits for
    // the board is not held up by frames the test would have to count.
    void Idle() override { OnIdleEvent.Invoke(); }
    void ControlMiniGameBlackScene(bool) override {}
    bool IsShowing() const override { return false; }
};

// The ball set: keeps the extra-ball price it is told to show.
class CardsBallSetProbe : public engine::Behaviour, public IBallController {
public:
    void RecoverData(const std::vector<int32_t>&) override {}
    void RecoverData(const std::vector<int32_t>&, int32_t) override {}
    void RecoverData(const std::vector<int32_t>&, const std::vector<int32_t>&, const std::vector<int32_t>&,
                     const std::vector<bool>&) override {}
    void SetNumbers(const std::vector<int32_t>&) override {}
    // The count comes from a plain field, not from the balls the model dealt. It starts at 30, the
    // full number of dealt balls, and a test lowers it to 29 to pretend that one ball is still to
    // come.
    int32_t ballCount() const override { return shown; }
    // Appends instead of overwriting, so a test can tell no price, one price and a price sent
    // twice apart.
    void SetExtraBallCredit(uint32_t credit) { prices.push_back(credit); }
    std::vector<uint32_t> prices;
    int32_t shown = 30;
};

// The pattern icon panel: keeps the pattern ids it was asked to light.
class CardsPatternProbe : public engine::Behaviour, public IPatternIconController {
public:
    void StandBy() override {}
    void RecoverData(int32_t) override {}
    void RecoverData(int32_t, bool) override {}
    // Repeated ids are kept too: a pattern lit on two cards appears twice in the list.
    void Toggle(int32_t id) override { lit.push_back(id); }
    // Without a percentage bonus the win's credit is appended at once.
    void AppendCredit() { transform()->root()->gameObject()->SendMessage("BonusAdded"); }
    std::vector<int32_t> lit;
};

}  // namespace

// The method names bound here are strings, so renaming a C++ method without its string, or the
// string without its senders, still compiles and shows up only when the message is sent.
ENGINE_TYPE(CardsGuiProbe, "CardViewsTests.GuiProbe") {
    type.Base<engine::Behaviour>()
        .Method("OpenMaskScreen", &CardsGuiProbe::OpenMaskScreen)
        .Method("CloseMaskScreen", &CardsGuiProbe::CloseMaskScreen);
}
ENGINE_TYPE(CardsBarProbe, "CardViewsTests.BarProbe") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(CardsBoardProbe, "CardViewsTests.BoardProbe") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(CardsBallSetProbe, "CardViewsTests.BallSetProbe") {
    type.Base<engine::Behaviour>().Method("SetExtraBallCredit", &CardsBallSetProbe::SetExtraBallCredit);
}
ENGINE_TYPE(CardsPatternProbe, "CardViewsTests.PatternProbe") {
    type.Base<engine::Behaviour>().Method("AppendCredit", &CardsPatternProbe::AppendCredit);
}

namespace {

// The folder serves two readers: the fixture packs it into a bundle in memory, and Source() reads
// the card module's JSON from it directly. Both therefore see the same prefab on disk.
const std::filesystem::path kBundle = engine::Settings::ContentDir() / "bundles" / "quenmoor";

// The real host on a free port with Quenmoor's server on a seeded source, the model over it, and
// the bingo scene's controller with the card module of the shipped prefab at "GUI/CardModule".
class CardViews : public enginetest::EngineFixture {
protected:
    // The base fixture comes first because the engine calls below rely on it. The machine lock is
    // static state that outlives a test, so it is cleared before any view is made; a lock left on
    // by an earlier test would freeze clips and mute sounds here.
    void SetUp() override {
        EngineFixture::SetUp();
        PBController::SetMachineLock(false);
        engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
        // The sink is given all levels but keeps error messages alone. It captures this fixture,
        // so it has to be removed before the fixture goes, which is why its id is stored for
        // TearDown.
        sink = engine::Log::AddSink([this](const engine::LogRecord& record) {
            if (record.level == engine::LogLevel::Error) errors.push_back(record.message);
        });
        bundle = engine::AssetBundle::LoadFromMemory(engine::BundleWriter::FromFolder(kBundle).Build(), "quenmoor");
        // A named holder object made before any scene exists. The fade-out test finds it by this
        // name and counts its children to see whether a round end made new objects.
        engine::GameObject::Create("TimmerStorage");
        // The fixed seed makes the server's draws repeatable. Tests still do not assume which
        // round wins; they deal until one fits.
        host = quenmoortest::StartSeededHost(20261226);
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
        // the bundle and the sink used there are set up before this check.
        ASSERT_TRUE(BingoDummyServer::withServer([](const KorvaneServer* server) { return server != nullptr; }));
    }
    // Takes things down in the reverse order of their use: the scene while host and bundle still
    // exist, then the host, then the bundle with its assets, and the log sink after them so that
    // errors logged on the way are still received. A test that destroys the scene itself must set
    // the pointer to null, or it would be destroyed twice.
    void TearDown() override {
        if (scene) engine::Object::DestroyImmediate(scene);
        quenmoortest::StopSeededHost(host);
        bundle->Unload(true);
        engine::Log::RemoveSink(sink);
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
        EngineFixture::TearDown();
    }

    // The scene on the model; `prefab` replaces the shipped card module's file.
    void Open(const nlohmann::json* prefab = nullptr) {
        // The host has to know its game before the model connects to its port on the next step.
        // The three callbacks ignore the amounts they are given, because the tests read credit and
        // bet from the model.
        host->SetGame(
            BingoProtocol::GameType::Quenmoor, 1, 100000, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        // The fixture keeps a plain pointer and does not own the model. The instance is released
        // together with the scene's controller, so the pointer must not be used after that
        // component is destroyed.
        model = &PatternBingoManager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        scene = engine::GameObject::Create("PBController");
        // The scene stays inactive while it is put together and is switched on as the last step,
        // when the controller's references to GUI, ball set, icons and module are all in place.
        scene->SetActive(false);
        engine::GameObject* guiObject = Child(scene, "GUI");
        gui = guiObject->AddComponent<CardsGuiProbe>();
        Child(guiObject, "UI_BoardUnder")->AddComponent<CardsBarProbe>();
        Child(guiObject, "MessageBoard")->AddComponent<CardsBoardProbe>();
        patterns = Child(guiObject, "Patterns")->AddComponent<CardsPatternProbe>();
        engine::GameObject* balls = Child(scene, "BallSet");
        ballSet = balls->AddComponent<CardsBallSetProbe>();
        auto* credit = guiObject->AddComponent<CreditController>();
        credit->AutoTakeWin = true;
        credit->rollingSpeed = 1 << 20;
        Child(guiObject, "MaskScreenCollider")->SetActive(false);
        // The module is placed after the probes, and its ball set reference is filled in by hand,
        // since the prefab cannot refer to an object that exists in this scene alone.
        module = Place(prefab, guiObject->transform());
        cards = module->GetComponent<CardModuleController>();
        ASSERT_NE(cards, nullptr);
        cards->BallSet = balls;
        // The other objects the controller looks up, empty.
        for (const std::string& path : PBController::SceneObjectPaths()) {
            engine::Transform* at = scene->transform();
            // Walks one path segment by segment and creates what is missing. For
            // "GUI/MessageBoard" the first slash is at 3, giving "GUI"; start becomes 4, find
            // returns npos, min turns that into the length 16, and the rest "MessageBoard" is
            // taken; start is then 17 and the loop ends. A child that already exists is reused, so
            // the probes made above are kept and not shadowed by empty objects of the same name.
            for (size_t start = 0; start <= path.size();) {
                const size_t slash = std::min(path.find('/', start), path.size());
                const std::string name = path.substr(start, slash - start);
                engine::Transform* next = at->Find(name);
                at = next ? next : Child(at->gameObject(), name.c_str())->transform();
                start = slash + 1;
            }
        }
        controller = scene->AddComponent<PBController>();
        controller->gui = guiObject;
        controller->m_UnderUI =
            ViewRef<IUIBarController>::On(guiObject->transform()->Find("UI_BoardUnder")->gameObject());
        controller->BallSet = balls;
        controller->PatternIcon = patterns->gameObject();
        controller->CardModule = module;
        scene->SetActive(true);
    }
    // Makes the object first and parents it afterwards. The returned pointer is borrowed: the
    // child goes when its parent is destroyed, and callers do not delete it.
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
    // With no JSON the instance comes from the bundle's own asset. With JSON a template is loaded
    // from the edited text and kept in the fixture, so that it lives on after this call while
    // instances of it are in use.
    engine::GameObject* Place(const nlohmann::json* prefab, engine::Transform* parent) {
        if (!prefab) return engine::Object::Instantiate(*bundle->LoadAsset<engine::GameObject>("CardModule"), parent);
        templates.push_back(engine::PrefabFile::Load(prefab->dump(), "CardModule.prefab.json", "quenmoor"));
        return engine::Object::Instantiate(*templates.back(), parent);
    }
    // Reads and parses the file anew on each call, so a caller may cut parts out of its copy
    // without touching another case's. If the file cannot be opened the text is empty and the
    // parser throws, which fails the test instead of giving an empty prefab.
    static nlohmann::json Source() {
        std::ifstream in(kBundle / "CardModule.prefab.json");
        return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    void Frame() { engine::Engine::Tick(); }
    // Frames until the condition holds; the host answers on its own thread.
    bool FramesUntil(const std::function<bool()>& condition) {
        // Between checks of the condition the helper runs this fixture's frames. It can end
        // without the condition being met, so callers wrap the result in ASSERT_TRUE.
        return quenmoortest::FramesUntil(model, condition, [this] { Frame(); });
    }
    GS State() const { return controller->CurrentState(); }
    // A press and release over a mesh button.
    static void Tap(engine::GameObject* button) {
        // ASSERT_NE leaves Tap alone, not the test that called it: on a null button nothing is
        // pressed and the caller carries on with a failure recorded.
        ASSERT_NE(button, nullptr);
        button->SendMessage("OnMouseDown");
        button->SendMessage("OnMouseUpAsButton");
    }
    // The dealing is over; the round is ended without buying and settled back to Idle.
    void EndRound() {
        // Picks up where the dealt balls end. Whether an extra ball is offered depends on the
        // round, so the wait accepts both states: at PlayExtraBall the Play button is pressed to
        // go on without a purchase, and at Idle there is nothing left to press.
        module->SendMessage("NormalBallOver");
        ASSERT_TRUE(FramesUntil([&] { return State() == GS::PlayExtraBall || State() == GS::Idle; }));
        if (State() == GS::PlayExtraBall)
            module->transform()->root()->gameObject()->SendMessage("ButtonClicked", engine::Any(ButtonMessage::Play));
        ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    }
    // Deals rounds until one wins on a dealt ball.
    void DealWinningRound() {
        // Returns in the middle of the winning round, without EndRound, so the caller finds the
        // cards as the last dealt ball left them. Losing rounds are played out to Idle first
        // because the next one can start from nowhere else. Twenty rounds are a cap that turns a
        // run without wins into a failure instead of an endless loop.
        for (int round = 0; round < 20; ++round) {
            // Fatal assertions inside the helpers end just the helper they stand in. The failure
            // flag is therefore asked for after each step, and callers ask again after this
            // method.
            if (DealRound() || HasFatalFailure()) return;
            EndRound();
            if (HasFatalFailure()) return;
        }
        FAIL() << "no round of twenty won on a dealt ball";
    }
    void Post(int32_t code, int32_t data) { PBNotificationCenter::Instance().PostNotification(nullptr, code, data); }

    // Plays a round and shows its 30 dealt balls as the ball controller does: each ball, and for a
    // ball with wins its announcement pattern by pattern. True when a dealt ball won.
    bool DealRound() {
        // A separate method does the work because GoogleTest's fatal assertions can be used only
        // in functions that return void; the result comes back through the reference. It starts as
        // false here, since DealBalls sets it to true and never back.
        bool won = false;
        DealBalls(won);
        return won;
    }
    void DealBalls(bool& anyWin) {
        // Waiting for Idle first matters: Play pressed in another state means something else, as
        // EndRound shows, where it closes the extra-ball offer.
        ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
        module->transform()->root()->gameObject()->SendMessage("ButtonClicked", engine::Any(ButtonMessage::Play));
        ASSERT_TRUE(FramesUntil([&] { return State() == GS::DealingBall; }));
        for (int32_t b = 0; b < PBCard::kDealtBalls; ++b) {
            module->SendMessage("BallEnter", engine::Any(b));
            // The list holds the cards that won on ball b, one entry for each win. Null and empty
            // both mean that the ball won nothing, and then no announcement messages are sent.
            const auto* won = model->QueryWonCardID(b);
            if (!won || won->empty()) continue;
            anyWin = true;
            module->SendMessage("Ready", engine::Any(b));
            // The announcement is bracketed: Ready, then show and show-over for each win, then
            // ReadyOver. The pair {b, k} is ball index and place in the win list, not a card id;
            // with wins on cards 0 and 2, k is 0 and then 1.
            for (int32_t k = 0; k < static_cast<int32_t>(won->size()); ++k) {
                module->SendMessage("ShowBallAndPattern", engine::Any(std::vector<int32_t>{b, k}));
                module->SendMessage("ShowBallAndPatternOver", engine::Any(std::vector<int32_t>{b, k}));
            }
            module->SendMessage("ReadyOver", engine::Any(b));
        }
    }

    std::shared_ptr<engine::AssetBundle> bundle;
    // Templates loaded from edited JSON, held until the fixture itself goes.
    std::vector<std::shared_ptr<engine::GameObject>> templates;
    // Filled by the log sink for the whole test. Tests that expect errors clear it before each
    // case.
    std::vector<std::string> errors;
    int sink = 0;
    BingoDummyServer* host = nullptr;
    PatternBingoManager* model = nullptr;
    engine::GameObject* scene = nullptr;
    engine::GameObject* module = nullptr;
    PBController* controller = nullptr;
    // Points into the object held by module. When a test replaces the module, both pointers have
    // to be set again.
    CardModuleController* cards = nullptr;
    CardsGuiProbe* gui = nullptr;
    CardsPatternProbe* patterns = nullptr;
    CardsBallSetProbe* ballSet = nullptr;
};

bool Drawn(const std::vector<int32_t>& balls, int32_t number) {
    return std::find(balls.begin(), balls.end(), number) != balls.end();
}

// A marked cell is one whose number was drawn, whether or not it belongs to a won pattern. The two
// possible states are left out: they belong to cells still waiting for their ball.
bool IsMarked(CellState state) { return state == CellState::HitNumber || state == CellState::HitPattern; }

}  // namespace

// Compares each cell with the model's card data after a winning round, then follows the same round
// into the extra-ball offer and the next dealing. The order matters, as later parts start from the
// state the earlier ones left.
TEST_F(CardViews, AfterTheDealtBallsTheCellsShowTheNumbersTheMarksAndTheWinsOfTheRound) {
    Open();
    DealWinningRound();
    ASSERT_FALSE(HasFatalFailure());
    Frame();  // the cells' clips set their covers
    // The text after << is evaluated only if the check fails, and then the list is not empty, so
    // front() is never called on an empty vector. The same form ends several other tests.
    EXPECT_TRUE(errors.empty()) << errors.front();
    const std::vector<int32_t>& balls = model->vec_iNormalBall();
    ASSERT_EQ(balls.size(), 30u);
    const int32_t bet = model->iBet();
    int marked = 0, wonCells = 0;
    for (int32_t id = 0; id < 4; ++id) {
        MainCardController* card = cards->Card(id);
        ASSERT_NE(card, nullptr) << id;
        const PBCard& data = *model->vec_cCards()[static_cast<size_t>(id)];
        for (int32_t i = 0; i < PBCard::kCells; ++i) {
            CardCellController* cell = card->Cell(i);
            ASSERT_NE(cell, nullptr);
            const int32_t number = data.ary_iCardNumber()[static_cast<size_t>(i)];
            SCOPED_TRACE(testing::Message() << "card " << id << " cell " << i << " number " << number);
            EXPECT_EQ(cell->numberText(), std::to_string(number));
            // A cell is marked exactly when its number was drawn.
            EXPECT_EQ(IsMarked(cell->state()), Drawn(balls, number));
            marked += IsMarked(cell->state());
            switch (cell->state()) {
                case CellState::HitNumber: EXPECT_EQ(cell->spriteName(), "Card_L_CoverBlue"); break;
                case CellState::HitPattern:
                    ++wonCells;
                    EXPECT_EQ(cell->playingClip(), "CellHitPatternIdle");  // the blink has ended
                    EXPECT_EQ(cell->spriteName(), "Card_L_CoverRed");
                    break;
                case CellState::HitPossible:
                case CellState::HitSqueezePossible:
                    // Index 29 is the last of the 30 dealt balls. The model's figure is per unit
                    // of bet, so it is multiplied before comparing: 1550 at a bet of 10 is 15500,
                    // shown as "15.5-". A product of zero is skipped, because the cell then has no
                    // value whose text could be checked.
                    if (const int32_t value = data.ary2_iEachBallCellPossible()[29][static_cast<size_t>(i)] * bet;
                        value > 0) {
                        EXPECT_EQ(cell->possibleText(), CardCellController::PossibleText(value));
                    }
                    break;
                case CellState::None: EXPECT_EQ(cell->spriteName(), "Card_L_CoverWhite"); break;
            }
        }
        // One number from Blackout after the last dealt ball: the card-wide list decides.
        const auto& possible = data.vec_iPossiblePatternID();
        EXPECT_EQ(card->isOneToBingo(29), std::find(possible.begin(), possible.end(), 15) != possible.end()) << id;
        // Ball index 41 is the last ball of a round. No ball follows that could complete the card,
        // so the answer is false whatever the card lacks.
        EXPECT_FALSE(card->isOneToBingo(41));
    }
    // These two counts keep the loop from passing on too little: without a won cell the branch for
    // HitPattern would never have been checked.
    EXPECT_GT(marked, 0);
    EXPECT_GT(wonCells, 0);
    // The tension sound plays exactly when a card is one number from Blackout.
    bool oneAway = false;
    for (int32_t id = 0; id < 4; ++id) oneAway = oneAway || cards->Card(id)->isOneToBingo(29);
    EXPECT_EQ(cards->OneToBingoSound()->isPlaying(), oneAway);
    // The wins lit their pattern icons; the dealt balls keep the touch blocker up.
    EXPECT_FALSE(patterns->lit.empty());
    EXPECT_TRUE(gui->mask);

    // The dealing ends: 20005 moves the flow on, and the price goes to the ball set once the
    // module's "Expand" clip has played (0.5 s, two frames).
    module->SendMessage("NormalBallOver");
    Frame();
    EXPECT_NE(State(), GS::DealingBall);
    // A price of 0 still counts as an offer. A negative price, or a model that refuses extra
    // balls, means that the ball set must not be told any price.
    const bool offered = model->iNextExtraBallCredit() >= 0 && model->bCanPlayExtraBall();
    // One frame has passed, so the clip is still running and the price has to wait. The next two
    // frames carry it past its end.
    EXPECT_TRUE(ballSet->prices.empty());
    Frame();
    Frame();
    if (offered) {
        ASSERT_EQ(ballSet->prices.size(), 1u);
        EXPECT_EQ(ballSet->prices[0], static_cast<uint32_t>(model->iNextExtraBallCredit()));
    } else {
        EXPECT_TRUE(ballSet->prices.empty());
    }

    // The next play's dealing clears the cards but keeps their numbers.
    PBNotificationCenter::Instance().PostNotification(nullptr, 20004);
    for (int32_t id = 0; id < 4; ++id) {
        EXPECT_FALSE(cards->Card(id)->bBingo());
        for (int32_t i = 0; i < PBCard::kCells; ++i) EXPECT_EQ(cards->Card(id)->Cell(i)->state(), CellState::None);
    }
}

// Works through the buttons on the cards and checks the model's count, the card covers and the
// indicator after each press, so a change that reaches the model but not every card is noticed.
TEST_F(CardViews, BetAndCardCountChangesReachEveryCardAndTheLastCardStaysOpen) {
    Open();
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    PBNotificationCenter::Instance().PostNotification(nullptr, 10003);
    for (int32_t id = 0; id < 4; ++id) {
        const engine::TextMesh* text = cards->Card(id)->CardBetAmount.Get();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, std::to_string(model->iBet())) << id;
    }
    auto* indicator = module->GetComponentInChildren<CardCountIndicator>();
    ASSERT_NE(indicator, nullptr);
    auto* countSound = indicator->GetComponent<engine::AudioSource>();

    // Closing cards from the last one: each closes exactly the cards the model left out.
    for (int32_t closing = 3; closing >= 0; --closing) {
        Tap(cards->Card(closing)->ButtonOff.Get());
        // Traced: closing card 3 leaves 3 open, card 2 leaves 2, card 1 leaves 1, and closing card
        // 0 would leave none, so the count is held at max(1, 0) = 1. As cards close from the end,
        // the closed ones are those with id >= open.
        const int32_t open = std::max(1, closing);
        EXPECT_EQ(model->iCardCount(), open);
        for (int32_t id = 0; id < 4; ++id) {
            SCOPED_TRACE(testing::Message() << "closing " << closing << " card " << id);
            EXPECT_EQ(cards->Card(id)->CloseCard(), id >= open);
            EXPECT_EQ(cards->Card(id)->m_goLogo->activeSelf(), id >= open);
            EXPECT_EQ(cards->Card(id)->ButtonOn->activeSelf(), id >= open);
        }
        EXPECT_EQ(indicator->m_tmNumber()->text, std::to_string(open));
    }
    // The last open card cannot be closed; opening one again counts up and plays that count's sound.
    EXPECT_FALSE(cards->Card(0)->CloseCard());
    // The tapped card itself opens, not the next one in order: cards 0 and 2 are now in play and
    // card 1 stays closed. The count of 2 therefore says how many cards are open, not which.
    Tap(cards->Card(2)->ButtonOn.Get());
    EXPECT_EQ(model->iCardCount(), 2);
    EXPECT_FALSE(cards->Card(2)->CloseCard());
    EXPECT_TRUE(cards->Card(1)->CloseCard());
    EXPECT_EQ(indicator->m_tmNumber()->text, "2");
    EXPECT_TRUE(countSound->isPlaying());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Remembers what the cards show, replaces the whole module and lets the new one rebuild itself
// from the model, which has kept the round.
TEST_F(CardViews, ARecoveredModuleShowsTheCardsAsTheRoundLeftThem) {
    Open();
    DealWinningRound();
    ASSERT_FALSE(HasFatalFailure());
    // One flat list for all cards, 15 cells to a card: card 2, cell 4 is found at 2 * 15 + 4 = 34.
    std::vector<CellState> shown;
    std::vector<bool> bingo;
    for (int32_t id = 0; id < 4; ++id) {
        bingo.push_back(cards->Card(id)->bBingo());
        for (int32_t i = 0; i < PBCard::kCells; ++i) shown.push_back(cards->Card(id)->Cell(i)->state());
    }
    // A fresh module, as after a restart into the extra-ball phase.
    engine::Object::DestroyImmediate(module);
    module = Place(nullptr, gui->transform());
    cards = module->GetComponent<CardModuleController>();
    // The new module gets a frame to start up before it is asked to recover. Index 29 then tells
    // it that all dealt balls are out.
    Frame();
    cards->RecoverData(29, RIZori::RecoverType::ExtraBall);
    bool oneAway = false;
    for (int32_t id = 0; id < 4; ++id) {
        MainCardController* card = cards->Card(id);
        const PBCard& data = *model->vec_cCards()[static_cast<size_t>(id)];
        EXPECT_EQ(card->bBingo(), bingo[static_cast<size_t>(id)]) << id;
        EXPECT_EQ(card->goBingoCover->activeSelf(), bingo[static_cast<size_t>(id)]) << id;
        oneAway = oneAway || card->isOneToBingo(29);
        for (int32_t i = 0; i < PBCard::kCells; ++i) {
            const CellState state = card->Cell(i)->state();
            // Marks and wins come back as shown; a squeeze pattern's missing cell pulses.
            if (IsMarked(shown[static_cast<size_t>(id * 15 + i)])) {
                EXPECT_EQ(state, shown[static_cast<size_t>(id * 15 + i)]) << id << " " << i;
            }
            // The possible value comes from the card's per-cell list, again per unit of bet. Cells
            // without a mark are checked by this text alone, as their state may differ from what
            // was shown before the restart.
            if (const int32_t possible = data.ary_iEachCellPossible()[static_cast<size_t>(i)] * model->iBet();
                possible > 0) {
                EXPECT_EQ(card->Cell(i)->possibleText(), CardCellController::PossibleText(possible));
            }
        }
    }
    EXPECT_EQ(cards->OneToBingoSound()->isPlaying(), oneAway);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CardViews, PossibleValuesShowThousandsAndMillionsWithTheirSigns) {
    // The cases sit on the borders. 9999 is still written out and 10000 is the first shortened
    // value; 999999 keeps the thousands sign with three decimals, and 1000000 changes to the
    // millions sign. Trailing zeros are dropped: 15500 gives 15.5 and not 15.500.
    const std::pair<int32_t, const char*> cases[] = {
        {1, "1"},        {9999, "9999"},    {10000, "10-"},     {15500, "15.5-"}, {999999, "999.999-"},
        {1000000, "1/"}, {1500000, "1.5/"}, {2750000, "2.75/"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(CardCellController::PossibleText(value), text) << value;
}

// Builds a damaged copy of the module beside the working one, case by case, and expects a single
// error that tells which part is gone.
TEST_F(CardViews, AMissingPartOfTheModuleGivesOneErrorNamingItAndTheModuleStaysUsable) {
    using nlohmann::json;
    struct Case {
        // Text that the error must contain. It has to match how the module names the part, quotes
        // included where they are given.
        const char* missing;
        std::function<void(json&)> remove;
    };
    // The parts are cut out by position, not by name: clip 2 of the first component, and children
    // 3 and 4 of the root. Reordering the prefab would remove a different part, and the expected
    // names would no longer match.
    const Case cases[] = {
        {"\"Expand\"", [](json& root) { root["components"][0]["fields"]["clips"].erase(2); }},
        {"Card_L_3", [](json& root) { root["children"].erase(3); }},
        {"BaseGameExtraBallBGM", [](json& root) { root["children"].erase(4); }},
    };
    Open();
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // Errors are counted per case, so what an earlier module logged must not carry over.
        errors.clear();
        json prefab = Source();
        c.remove(prefab["root"]);
        engine::GameObject* broken = Place(&prefab, gui->transform());
        auto* view = broken->GetComponent<CardModuleController>();
        Frame();
        // Fatal, because the next line reads the first entry. More than one error fails as well: a
        // missing part is to be reported once, not each time it is looked for.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.missing), std::string::npos) << errors[0];
        // It goes on without the part.
        view->BallEnter(3);
        view->NormalBallOver();
        view->StartExtraBallBGM();
        view->Silent(true);
        view->CloseAudio();
        PBNotificationCenter::Instance().PostNotification(nullptr, 20002);
        Frame();
        Frame();
        // The damaged module listens to notices while it exists, so it is removed before the next
        // case posts any.
        engine::Object::DestroyImmediate(broken);
    }
}

// Follows one bonus effect on card 2 to its natural end, cancels a second one and destroys the
// scene under a third, counting the finish notices each time.
TEST_F(CardViews, TheBonusEffectEndsAfterItsSoundAndNothingIsCalledOnceTheSceneIsGone) {
    Open();
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    std::vector<int32_t> finished;
    // The handler refers to the local list. That holds because the scene, and the module with it,
    // is destroyed inside this test, before the list goes out of scope.
    cards->ShowCardBonusEffectFinish.Add(ICardModuleController::BonusEffectEvent::Handler(
        [&finished](const void*, const ShowCardBonusEffectArg& arg) { finished.push_back(arg.iCardID); }));
    MainCardController* card = cards->Card(2);
    // The height is saved first: the card is lifted by SplashHeight for the duration of the effect
    // and has to come back to exactly this value.
    const float y = card->transform()->position().y;
    card->BeginShowBonusEffect();
    EXPECT_FLOAT_EQ(card->transform()->position().y, y + card->SplashHeight);
    EXPECT_TRUE(card->m_AwardEffect->m_bEnable());
    // The bonus sound is 3 s long: 12 frames of 0.25 s.
    for (int i = 0; i < 11; ++i) Frame();
    EXPECT_TRUE(finished.empty());
    Frame();
    Frame();
    EXPECT_EQ(finished, std::vector<int32_t>{2});
    EXPECT_FLOAT_EQ(card->transform()->position().y, y);
    EXPECT_FALSE(card->m_AwardEffect->m_bEnable());

    // A cancelled effect ends at once, exactly once.
    card->BeginShowBonusEffect();
    cards->CancelBonusEffect(2);
    // Sixteen frames are 4 s, longer than the sound. If the cancelled effect's own ending were
    // still pending it would fire in this time and add a third entry.
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_EQ(finished, (std::vector<int32_t>{2, 2}));

    // An effect still running when the scene goes, then the model's notices and the lock: ignored.
    card->BeginShowBonusEffect();
    engine::Object::DestroyImmediate(scene);
    // Cleared so that TearDown does not destroy the scene again. The other view pointers of the
    // fixture are dead from here on as well.
    scene = nullptr;
    for (int32_t code : {20001, 20002, 20004, 10001}) PBNotificationCenter::Instance().PostNotification(nullptr, code);
    PBController::SetMachineLock(true);
    PBController::SetMachineLock(false);
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_EQ(finished.size(), 2u);
}

// Destroys just the controller component, leaving the card module alive without a model, and then
// sends it the messages and notices that would normally make it read one.
TEST_F(CardViews, AReleasedModelIsNeverReadByTheCards) {
    Open();
    DealWinningRound();
    ASSERT_FALSE(HasFatalFailure());
    // The scene's controller releases the model as it goes; the card views stay a moment longer.
    engine::Object::DestroyImmediate(controller);
    model = nullptr;
    ASSERT_FALSE(PatternBingoManager::HasInstance());
    module->SendMessage("BallEnter", engine::Any(12));
    module->SendMessage("ShowBallAndPattern", engine::Any(std::vector<int32_t>{12, 0}));
    module->SendMessage("NormalBallOver");
    cards->RecoverData(29, RIZori::RecoverType::ExtraBall);
    cards->Card(1)->SendMessage("ButtonClicked", engine::Any(ButtonMessage::Off));
    cards->Card(1)->ClickCellNumber(7);
    for (int32_t code : {20002, 20004, 10001}) PBNotificationCenter::Instance().PostNotification(nullptr, code);
    // Asked again after all the calls: none of them may have brought a model back into being. The
    // next check shows that the Off press did nothing, as there is no model to take the card out
    // of play.
    EXPECT_FALSE(PatternBingoManager::HasInstance());
    EXPECT_FALSE(cards->Card(1)->CloseCard());
}

namespace {

// Keeps the last text posted under each code it listens to.
class PostedTexts : public bingotest::BusListener {
public:
    using BusListener::BusListener;
    // Appends each post in order of arrival, so a test can tell one post from two. An entry reads
    // "code:text"; a payload that is not a string becomes "?", which keeps it visible in the list.
    void OnNotify(const Notification& notify) override {
        const auto* text = notify.m_data.TryAs<std::string>();
        texts.push_back(std::to_string(notify.m_iMsgCode) + ":" + (text ? *text : "?"));
    }
    std::vector<std::string> texts;
};

}  // namespace

// Chooses a candidate cell from the model, suggests it to the module and checks the frame, the
// touchable cells, the post that a touch makes and the end of the suggestion.
TEST_F(CardViews, TheWildBallSuggestionFramesTheCandidateOnTheBestCardAndItsTouchPlacesTheBall) {
    Open();
    DealWinningRound();
    ASSERT_FALSE(HasFatalFailure());
    MainCardController* best = cards->Card(1);
    const PBCard& data = *model->vec_cCards()[1];
    int32_t cellIndex = -1;
    // Stops at the first cell of card 1 that the model holds as None, so the candidate is a number
    // not yet drawn. If the card had no such cell the index would stay -1, and the assertion below
    // ends the test before it is used.
    for (int32_t i = 0; i < PBCard::kCells && cellIndex < 0; ++i)
        if (data.ary_enumCellState()[static_cast<size_t>(i)] == CellState::None) cellIndex = i;
    ASSERT_GE(cellIndex, 0);
    const int32_t number = data.ary_iCardNumber()[static_cast<size_t>(cellIndex)];

    cards->SetWildBallBestCardIDAndNumber(1, number);
    EXPECT_TRUE(cards->m_bIsShowWildBall());
    EXPECT_EQ(best->m_iCandidateNumber(), number);
    engine::Transform* frame = best->transform()->Find("CandidateFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->gameObject()->activeSelf());
    const engine::Vector3 cell = best->transform()->Find("LargeCardCell_" + std::to_string(cellIndex))->position();
    const engine::Vector3 scale = best->transform()->localScale();
    // The side offsets are given in the card's own units and are scaled with it, while the lift of
    // 15 is added in world units. Changing the card's scale moves the frame sideways but not up.
    EXPECT_FLOAT_EQ(frame->position().x, cell.x + best->CandidateFrameOffsetX * scale.x);
    EXPECT_FLOAT_EQ(frame->position().y, cell.y + 15);
    EXPECT_FLOAT_EQ(frame->position().z, cell.z + best->CandidateFrameOffsetZ * scale.z);
    // Only the cells that can still take a ball are touchable.
    for (int32_t i = 0; i < PBCard::kCells; ++i) {
        auto* touch = best->Cell(i)->GetComponent<engine::Collider>();
        EXPECT_EQ(touch->enabled(), data.ary_enumCellState()[static_cast<size_t>(i)] == CellState::None) << i;
    }
    for (int32_t id : {0, 2, 3})
        EXPECT_FALSE(cards->Card(id)->transform()->Find("CandidateFrame")->gameObject()->activeSelf()) << id;

    // The suggested number places the wild ball; another number asks only while a wild ball is due.
    PostedTexts posted({10010, 20011});
    best->ClickCellNumber(number);
    // Picks a number that is sure to differ from the candidate: 1, or 2 when the candidate is 1.
    // No wild ball is due here, so this click may post nothing, and the list below must hold the
    // first click's entry alone, written as card id, underscore, number.
    best->ClickCellNumber(number == 1 ? 2 : 1);
    EXPECT_EQ(posted.texts, std::vector<std::string>{"10010:1_" + std::to_string(number)});

    module->SendMessage("ShowWildBallSettlement");
    EXPECT_FALSE(cards->m_bIsShowWildBall());
    EXPECT_FALSE(frame->gameObject()->activeSelf());
}

// Works on one cell and one award effect directly, with no round running, so each state change can
// be checked without the module interfering.
TEST_F(CardViews, ACellKeepsItsPossibleValueAndTheAwardEffectItsMaskUntilToldOtherwise) {
    Open();
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    CardCellController* cell = cards->Card(0)->Cell(4);
    // The border for the faster clip is a hundred times the bet. At a bet of 10, 999 plays the
    // normal clip and 1000 the high one.
    const int32_t high = model->iBet() * 100;
    cell->SetState(CellState::HitPossible);
    cell->SetiPossibleValue(high - 1);
    EXPECT_EQ(cell->playingClip(), "CellHitPossible");
    cell->SetiPossibleValue(high);
    EXPECT_EQ(cell->playingClip(), "CellHitPossibleHigh");
    cell->SetiPossibleValue(0);  // ignored
    EXPECT_EQ(cell->iPossibleValue(), high);
    EXPECT_EQ(cell->possibleText(), CardCellController::PossibleText(high));
    // Going back to None is what clears the value. Zero and negative values are ignored when set,
    // so they cannot be used to reset a cell.
    cell->SetState(CellState::None);
    EXPECT_EQ(cell->iPossibleValue(), 0);
    cell->SetiPossibleValue(-5);
    EXPECT_EQ(cell->iPossibleValue(), 0);

    // A cell of a won pattern blinks fast while its pattern is announced, then rests.
    cell->SetState(CellState::HitPattern);
    cell->SetbIsBlinkHitPattern(true);
    EXPECT_EQ(cell->playingClip(), "CellHitPatternX3");
    cell->SetbIsBlinkHitPattern(false);
    EXPECT_EQ(cell->playingClip(), "CellHitPatternIdle");
    // The machine lock stands every clip of the cell still.
    auto speeds = [cell] {
        std::vector<float> all;
        for (engine::AnimationState* state : cell->GetComponent<engine::Animation>()->states())
            all.push_back(state->speed);
        return all;
    };
    PBController::SetMachineLock(true);
    // Comparing with a whole vector checks two things at once: the cell has seven clips, and none
    // of them keeps running under the lock.
    EXPECT_EQ(speeds(), std::vector<float>(7, 0.0f));
    PBController::SetMachineLock(false);
    EXPECT_EQ(speeds(), std::vector<float>(7, 1.0f));

    CardBigAwardEffect* effect = cards->Card(0)->m_AwardEffect.Get();
    ASSERT_NE(effect, nullptr);
    std::vector<std::shared_ptr<engine::Texture2D>> masks, frames;
    // The textures are separate objects, and the checks below compare pointers, so each result
    // tells exactly which texture was chosen.
    for (int i = 0; i < 3; ++i) masks.push_back(std::make_shared<engine::Texture2D>(4, 4));
    for (int i = 0; i < 3; ++i) frames.push_back(std::make_shared<engine::Texture2D>(8, 8));
    effect->m_MaskTextures = masks;
    effect->m_PatternTextures = frames;
    // Saved before any effect begins, because the Blackout award changes the scale and the next
    // common award has to bring this one back.
    const engine::Vector3 scale = effect->transform()->localScale();
    effect->BeginEffect(-1, eMaskType::MASK_DoubleH, eAwardType::AWARD_COMMON);
    EXPECT_EQ(effect->material()->GetTexture("_MaskTex"), masks[0]);
    // Without a mask of its own the effect here keeps the last one set. Where it took its textures
    // from a registry it uses the white texture instead, as the registry's award test checks.
    effect->BeginEffect(-1, eMaskType::MASK_NONE, eAwardType::AWARD_COMMON);
    EXPECT_EQ(effect->material()->GetTexture("_MaskTex"), masks[0]);
    // 24 frames a second on 0.25 s frames: one texture a frame, frozen while the machine is locked.
    Frame();
    // The first frame starts the clock and the second shows texture 0. At 24 a second six textures
    // would be due in 0.25 s, yet the effect moves on by one per frame, so none is skipped.
    Frame();
    EXPECT_EQ(effect->material()->mainTexture(), frames[0]);
    Frame();
    EXPECT_EQ(effect->material()->mainTexture(), frames[1]);
    PBController::SetMachineLock(true);
    Frame();
    Frame();
    EXPECT_EQ(effect->material()->mainTexture(), frames[1]);
    PBController::SetMachineLock(false);
    // The first frame after the lock goes on with the very next texture. Time spent locked is not
    // caught up.
    Frame();
    EXPECT_EQ(effect->material()->mainTexture(), frames[2]);
    // Blackout covers the whole card; finishing puts the effect away until the next award.
    effect->BeginEffect(-1, eMaskType::MASK_NONE, eAwardType::AWARD_BINGO);
    EXPECT_EQ(effect->transform()->localScale(), engine::Vector3(721, 1, 378));
    effect->FinishEffect();
    EXPECT_FALSE(effect->m_bEnable());
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    // Beginning again must undo what the Blackout left: the object is switched on, the scale
    // returns to the saved one and the mask is chosen anew.
    effect->BeginEffect(-1, eMaskType::MASK_LuckyHat, eAwardType::AWARD_COMMON);
    EXPECT_EQ(effect->transform()->localScale(), scale);
    EXPECT_EQ(effect->material()->GetTexture("_MaskTex"), masks[1]);
}

// Assembles a small card by hand instead of taking it from a prefab, then compares it with model
// card 2 before and after that card is taken out of play.
TEST_F(CardViews, ASmallCardShowsItsModelCardItsCoverByTheCountAndAsksToBeMagnified) {
    Open();
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    engine::GameObject* object = engine::GameObject::Create("Card_S_2");
    // Inactive until its id, cell prefab and logo are set, since the card reads them when it comes
    // to life.
    object->SetActive(false);
    // The names are what the card looks for: CardCell_0 to CardCell_14 mark the places where its
    // cells go.
    for (int32_t i = 0; i < PBCard::kCells; ++i) Child(object, ("CardCell_" + std::to_string(i)).c_str());
    engine::GameObject* logo = Child(object, "Logo");
    logo->AddComponent<engine::SpriteRenderer>();
    logo->AddComponent<engine::Collider>();
    Child(object, "GoldWinScore")->AddComponent<engine::TextMesh>();
    auto* card = object->AddComponent<CardController>();
    card->iCardID = 2;
    card->CardCell = bundle->LoadAsset<engine::GameObject>("CardCell").get();
    card->m_goLogo = logo;
    object->SetActive(true);
    Frame();
    const PBCard& data = *model->vec_cCards()[2];
    for (int32_t i = 0; i < PBCard::kCells; ++i)
        EXPECT_EQ(card->Cell(i)->numberText(), std::to_string(data.ary_iCardNumber()[static_cast<size_t>(i)])) << i;

    // In play: no cover, the touch asks for the card magnified.
    card->Clean();
    EXPECT_FALSE(logo->activeSelf());
    EXPECT_TRUE(logo->GetComponent<engine::Collider>()->enabled());
    PostedTexts posted({20001});
    card->OnMouseUpAsButton();
    EXPECT_EQ(posted.texts, std::vector<std::string>{"20001:2"});
    // Left out by the count: the logo cover, untouchable.
    for (int32_t id : {3, 2}) cards->Card(id)->SendMessage("ButtonClicked", engine::Any(ButtonMessage::Off));
    ASSERT_EQ(model->iCardCount(), 2);
    card->Clean();
    EXPECT_TRUE(logo->activeSelf());
    EXPECT_EQ(logo->GetComponent<engine::SpriteRenderer>()->sprite()->name, "Card_S_Logo");
    EXPECT_FALSE(logo->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(card->m_tmGoldWinScore()->gameObject()->activeSelf());
    // The card was never put under the scene object, so destroying the scene would not remove it.
    engine::Object::DestroyImmediate(object);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The small card of the many-card layout: a Blackout's gold win on the cover follows the title's
// jackpot bets (none: the normal win at every ball), a bingo type that pays nothing leaves the figure
// as it is, and a card cleaned while in play keeps the logo under its hidden cover, so a later close
// shows the logo, not the last round's blackout cover.
TEST_F(CardViews, ASmallCardShowsItsTitlesGoldWinAndKeepsTheLogoUnderTheCoverOfACardInPlay) {
    Open();
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    struct Row {
        const char* title;
        int32_t jackpotGoldWinBets;
        int32_t ball;
        int32_t bets;
    };
    // The rows pair a title's setting with a ball index. At 29, the last dealt ball, a Blackout
    // pays the jackpot bets if the title has any; from 30 on it pays the normal 1500. With a bet
    // of 10, Tovenar shows 115000 at ball 29 and 15000 at ball 30, while Birrolet shows 15000 at
    // both.
    for (const Row& row : {Row{"Birrolet", 0, 29, 1500}, Row{"Birrolet", 0, 30, 1500}, Row{"Tovenar", 11500, 29, 11500},
                           Row{"Tovenar", 11500, 30, 1500}}) {
        SCOPED_TRACE(std::string(row.title) + " ball " + std::to_string(row.ball));
        engine::GameObject* object = engine::GameObject::Create("Card_S_0");
        object->SetActive(false);
        for (int32_t i = 0; i < PBCard::kCells; ++i) Child(object, ("CardCell_" + std::to_string(i)).c_str());
        engine::GameObject* gold = Child(object, "AnmGoldenWin");
        gold->AddComponent<engine::SpriteRenderer>();
        auto* goldAnimation = gold->AddComponent<engine::SpriteSheetAnimation>();
        // One sprite per clip is enough: the card needs clips of these names to play and stop, and
        // the test does not look at their pictures.
        for (const char* clip : {"GoldenWin", "GoldenWin_Bingo"})
            goldAnimation->clips.push_back({clip, {std::make_shared<engine::Sprite>()}, 12, true, {}});
        engine::GameObject* logo = Child(object, "Logo");
        logo->AddComponent<engine::SpriteRenderer>();
        logo->AddComponent<engine::Collider>();
        Child(object, "GoldWinScore")->AddComponent<engine::TextMesh>();
        auto* card = object->AddComponent<CardController>();
        card->iCardID = 0;
        card->jackpotGoldWinBets = row.jackpotGoldWinBets;
        card->CardCell = bundle->LoadAsset<engine::GameObject>("CardCell").get();
        card->m_goLogo = logo;
        object->SetActive(true);
        Frame();
        ASSERT_GE(model->iCardCount(), 1);
        const int32_t bet = model->iBet();
        EXPECT_EQ(card->BlackoutGoldWin(RIZori::BingoType::Normal), bet * 1500);
        EXPECT_EQ(card->BlackoutGoldWin(RIZori::BingoType::Jackpot), bet * (row.jackpotGoldWinBets ? 11500 : 1500));
        // An empty result differs from a win of 0: the caller then leaves the figure on the card
        // alone.
        EXPECT_EQ(card->BlackoutGoldWin(RIZori::BingoType::GoldWin3000), std::nullopt);

        // The Blackout presentation ends: the cover, untouchable, with the win of that ball.
        card->Clean();
        // The clip is started first so that StopBingoAnimation has a running presentation to end.
        ASSERT_TRUE(goldAnimation->Play("GoldenWin"));
        card->StopBingoAnimation(row.ball);
        EXPECT_TRUE(logo->activeSelf());
        EXPECT_EQ(logo->GetComponent<engine::SpriteRenderer>()->sprite()->name, "Card_S_BingoCover");
        EXPECT_FALSE(logo->GetComponent<engine::Collider>()->enabled());
        EXPECT_EQ(card->m_tmGoldWinScore()->text, std::to_string(bet * row.bets));

        // The next round: the card is still in play; its cover hides over the logo sprite.
        card->Clean();
        EXPECT_FALSE(logo->activeSelf());
        EXPECT_TRUE(logo->GetComponent<engine::Collider>()->enabled());
        EXPECT_EQ(logo->GetComponent<engine::SpriteRenderer>()->sprite()->name, "Card_S_Logo");
        // Closes the card without another Clean in between. The sprite under the hidden cover is
        // what appears now, which is why Clean has to put the logo back even while the card is in
        // play.
        card->SetCloseCard(true);
        EXPECT_TRUE(logo->activeSelf());
        EXPECT_EQ(logo->GetComponent<engine::SpriteRenderer>()->sprite()->name, "Card_S_Logo");
        engine::Object::DestroyImmediate(object);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CardViews, TheExtraBallMusicFadesWithTheAnnouncementsGivesWayAtTheLastBallAndClosesWithTheRound) {
    Open();
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    engine::AudioSource* music = cards->ExtraBallBGM();
    engine::AudioSource* tension = cards->OneToBingoSound();
    ASSERT_TRUE(music && tension);
    // The fade lasts one second: four frames.
    cards->StartExtraBallBGM();
    EXPECT_TRUE(music->isPlaying());
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    // Silent(true) fades down by 0.25 a frame: 1.0, 0.75, 0.5. The Silent(false) that follows at
    // 0.5 comes too early to count, so the fade runs on to 0.25 and then to 0. Given again there,
    // it takes effect and four frames bring the volume back to 1.0.
    cards->Silent(true);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    cards->Silent(false);  // at or below 0.2 only
    Frame();
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    Frame();
    cards->Silent(false);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);

    // The last ball can make no card one number from Blackout: the tension sound gives way.
    tension->Play();
    // Returns false because no card qualifies at the last ball, and stops a tension sound that is
    // already playing. The extra-ball music has to go on undisturbed.
    EXPECT_FALSE(cards->TryToPlayOneToBingo(41));
    EXPECT_FALSE(tension->isPlaying());
    EXPECT_TRUE(music->isPlaying());

    // The machine lock mutes both; the round's end fades both out over 0.7 s and stops them.
    PBController::SetMachineLock(true);
    EXPECT_TRUE(music->mute);
    EXPECT_TRUE(tension->mute);
    PBController::SetMachineLock(false);
    EXPECT_FALSE(music->mute);
    // Started again because the last-ball check above stopped it; without this the later check
    // that the round's end stops it would prove nothing.
    tension->Play();
    cards->CloseAudio();
    // One frame is 0.25 s of the 0.7 s fade, so the music must still be audible. After four
    // frames, 1.0 s, the fade is over and both sources have stopped.
    Frame();
    EXPECT_GT(music->volume(), 0.0f);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(tension->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
}

// Every round ends with the fade-out: the fades made by the first are replayed, from each sound's
// volume at that time, so a round end makes no object.
TEST_F(CardViews, EveryRoundEndReplaysTheSameFadeOuts) {
    Open();
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    engine::AudioSource* music = cards->ExtraBallBGM();
    engine::AudioSource* tension = cards->OneToBingoSound();
    ASSERT_TRUE(music && tension);
    engine::Transform* storage = engine::GameObject::Find("TimmerStorage")->transform();
    for (int round = 0; round < 3; ++round) {
        cards->StartExtraBallBGM();
        for (int i = 0; i < 4; ++i) Frame();
        tension->Play();
        // Counted right before the fade-out, so that objects made by the fade-in are not blamed on
        // it. Round 0 is left out of the comparison, as its fade-outs are made there and may add
        // children.
        const int32_t held = storage->childCount();
        cards->CloseAudio();
        if (round > 0) {
            EXPECT_EQ(storage->childCount(), held) << "round " << round;
        }
        Frame();
        // The music ended the last round at volume 0 and was faded in again since. A replay that
        // started from an old volume instead of the present one could already be silent here.
        EXPECT_GT(music->volume(), 0.0f) << "round " << round;
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_FALSE(music->isPlaying()) << "round " << round;
        EXPECT_FALSE(tension->isPlaying()) << "round " << round;
        EXPECT_FLOAT_EQ(music->volume(), 0.0f) << "round " << round;
    }
}

namespace {

// A scene's texture storage with distinct textures in every array, and the bingo scene's registry.
class TextureRegistry : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The storage has to exist before a test creates the registry, which takes its textures
        // from it. Distinct textures in all arrays let a pointer comparison name both the array
        // and the index.
        storage = engine::GameObject::Create("TextureStorage")->AddComponent<TextureStorage>();
        for (auto* textures : {&storage->Pattern_Bingo, &storage->Pattern_Bonus, &storage->Pattern_Common,
                               &storage->Pattern_Mask, &storage->Hit})
            for (auto& texture : *textures) texture = std::make_shared<engine::Texture2D>(2, 2);
    }
    void TearDown() override {
        // Drops the static registry so that the next test builds its own over its own storage. A
        // test may have done this already, so the call must also cope with there being no
        // registry.
        TextureManager::OnDestory();
        EngineFixture::TearDown();
    }
    TextureStorage* storage = nullptr;
};

}  // namespace

TEST_F(TextureRegistry, TheSceneRegistryHoldsItsFiveGroupsAndAnswersNothingOutsideThem) {
    TextureManager& registry = TextureManager::CreateDefault();
    EXPECT_EQ(&TextureManager::CreateDefault(), &registry);
    // The order of the rows is the order of the slots, which other code uses as numbers.
    // Pattern_Mask counts 3 although its array goes on: entry 3 is the white texture, reached
    // through GetWhiteTexture and not as part of the group.
    const std::pair<const char*, int32_t> groups[] = {
        {"Common", 48}, {"Bonus", 72}, {"Bingo", 84}, {"Pattern_Mask", 3}, {"Hit", 8}};
    for (int32_t slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(registry.GetTextureGroup(groups[slot].first), slot);
        EXPECT_EQ(registry.GetTextureCountInGroup(slot), groups[slot].second);
    }
    EXPECT_EQ(registry.GetTexture(1, 5), storage->Pattern_Bonus[5]);
    EXPECT_EQ(registry.GetWhiteTexture(), storage->Pattern_Mask[3]);
    // The arguments are the storage array, the new group's name and its size. The group lands in
    // slot 5, the first free one after the default five, so the next empty slot is 6.
    registry.AddTextureGroup("Hit", "Extra", 2);
    EXPECT_EQ(registry.GetTextureGroup("Extra"), 5);
    registry.AddTextureGroup("Pattern_Bingo", "Extra", 9);  // a name already there changes nothing
    EXPECT_EQ(registry.GetTextureCountInGroup(5), 2);
    EXPECT_EQ(registry.FindEmptyGroup(), 6);
    // Two kinds of bad request are mixed: groups -1, 7 and 10 do not exist and count 0 textures,
    // while group 4 exists with 8 textures and is asked for index 8 and index -1. All five give
    // null, but only the first kind may report a count of 0.
    for (const auto& [group, id] : {std::pair{-1, 0}, {10, 0}, {7, 0}, {4, 8}, {4, -1}}) {
        EXPECT_EQ(registry.GetTexture(group, id), nullptr) << group << " " << id;
        EXPECT_EQ(registry.GetTextureCountInGroup(group) == 0, group < 0 || group >= 7) << group;
    }
    EXPECT_EQ(registry.GetTextureGroup("Nothing"), -1);
    EXPECT_EQ(storage->GetArrary("Nothing"), nullptr);
    TextureManager::OnDestory();
    EXPECT_EQ(TextureManager::Instance(), nullptr);
}

TEST_F(TextureRegistry, AFlipBookWrapsAfterItsLastTextureAndAnAwardEffectTakesItsGroupsFromTheRegistry) {
    TextureManager::CreateDefault();
    engine::GameObject* object = engine::GameObject::Create("Hit");
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    auto* effect = object->AddComponent<SimpleTextureEffect>();
    effect->m_TexName = "Hit";
    effect->m_fFPS = 0.25f;  // one texture a frame
    // The first tick starts the component, which gives it its material and puts its object away
    // until an effect begins.
    engine::Engine::Tick();
    EXPECT_FALSE(object->activeSelf());
    ASSERT_NE(effect->material(), nullptr);
    effect->BeginEffect(-1);
    std::vector<std::shared_ptr<engine::Texture2D>> shown;
    // Ten ticks cover a full turn of the 8 textures and the wrap. The picture after tick 0 is not
    // checked; tick 1 shows texture 0, tick 8 shows texture 7, and tick 9 is (9 - 1) % 8 = 0, the
    // first again.
    for (int i = 0; i < 10; ++i) {
        engine::Engine::Tick();
        shown.push_back(effect->material()->mainTexture());
    }
    // The first frame only starts the clock; then one texture a frame, the ninth is the first again.
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(shown[static_cast<size_t>(i)], storage->Hit[static_cast<size_t>((i - 1) % 8)]) << i;
    effect->FinishEffect();
    EXPECT_FALSE(object->activeSelf());

    engine::GameObject* award = engine::GameObject::Create("AwardEffect");
    award->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    // Kept inactive while the group name is set, because the effect fetches its textures when it
    // is activated. The sizes are checked right after that, with no tick in between.
    award->SetActive(false);
    auto* big = award->AddComponent<CardBigAwardEffect>();
    big->m_TexName = "Common";
    award->SetActive(true);
    EXPECT_EQ(big->m_PatternTextures.size(), 48u);
    EXPECT_EQ(big->m_MaskTextures.size(), 3u);
    EXPECT_EQ(big->m_BingoTextures.front(), storage->Pattern_Bingo.front());
    ASSERT_NE(big->material(), nullptr);
    big->BeginEffect(-1, eMaskType::MASK_Square, eAwardType::AWARD_COMMON);
    EXPECT_EQ(big->material()->GetTexture("_MaskTex"), storage->Pattern_Mask[2]);
    big->BeginEffect(-1, eMaskType::MASK_NONE, eAwardType::AWARD_BONUS);
    EXPECT_EQ(big->material()->GetTexture("_MaskTex"), storage->Pattern_Mask[3]);  // the white one
}

TEST_F(TextureRegistry, TheBonusHitFlashFlipsTheHitTexturesOnItsWayToTheCellAndTintsItselfWhite) {
    TextureManager::CreateDefault();
    engine::GameObject* object = engine::GameObject::Create("HitEffect");
    object->transform()->SetPosition({0, 5, 0});
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    // Written with its namespace because both the shared and the title's namespace are in use here
    // and each has a class of this name.
    auto* effect = object->AddComponent<Korvane::Bingo::Quenmoor::BonusHitEffect>();
    effect->m_fFPS = 0.25f;  // one texture a frame
    engine::Engine::Tick();
    ASSERT_NE(effect->material(), nullptr);

    // The target's height of 0 is ignored by this flash, which stays at its own 5. Unlike the
    // plain flip book, it shows texture 0 at once, so tick i shows texture i % 8 with no offset.
    effect->PlayEffect({100, 0, -50});
    EXPECT_EQ(effect->material()->mainTexture(), storage->Hit[0]);
    EXPECT_EQ(effect->material()->GetColor("_TintColor"), engine::Color::white());
    EXPECT_FALSE(effect->IsCanFinishEffect());
    std::vector<std::shared_ptr<engine::Texture2D>> shown;
    for (int i = 0; i < 10; ++i) {
        engine::Engine::Tick();
        EXPECT_FLOAT_EQ(object->transform()->position().y, 5.0f) << "the flash keeps its own height";
        shown.push_back(effect->material()->mainTexture());
    }
    // The first frame only starts the clock; then the next texture every frame, the last followed by the first.
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(shown[i], storage->Hit[i % 8]) << i;
    EXPECT_NEAR(object->transform()->position().x, 100.0f, 0.1f);
    // The flash counts as finished once its tint has faded to clear; the test sets that by hand
    // instead of waiting. Asking also has an effect: the query that answers true puts the tint
    // back to white, ready for the next play.
    effect->material()->SetColor("_TintColor", engine::Color::clear());
    EXPECT_TRUE(effect->IsCanFinishEffect());
    EXPECT_EQ(effect->material()->GetColor("_TintColor"), engine::Color::white());
    effect->FinishEffect();
    EXPECT_FALSE(object->activeSelf());

    // Played again it starts over from its first place and texture.
    effect->PlayEffect({0, 0, 0});
    EXPECT_EQ(object->transform()->position(), engine::Vector3(0, 5, 0));
    EXPECT_EQ(effect->m_iTexture(), 0);
    EXPECT_EQ(effect->material()->mainTexture(), storage->Hit[0]);
}

// The shared flash without a title's flavour flies straight to its target, height and all, and
// leaves a sound on its object to whoever plays it.
TEST_F(TextureRegistry, ThePlainHitFlashFliesStraightToItsTargetInSilence) {
    TextureManager::CreateDefault();
    engine::GameObject* object = engine::GameObject::Create("HitEffect");
    object->transform()->SetPosition({0, 5, 0});
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    auto* sound = object->AddComponent<engine::AudioSource>();
    // One second of stereo sound, 44100 samples at 44100 a second. With a real clip in place, a
    // flash that started it would be seen as playing.
    sound->SetClip(engine::AudioClip::Create("Hit", 44100, 2, 44100, false));
    auto* effect = object->AddComponent<Korvane::Bingo::Client::BonusHitEffect>();
    engine::Engine::Tick();
    effect->PlayEffect({100, -40, -50});
    EXPECT_FALSE(sound->isPlaying());
    // The cap of 120 frames ends the loop if the flash never finishes. The query is made once more
    // after the loop, so for this flash it must go on answering true.
    for (int i = 0; i < 120 && !effect->IsCanFinishEffect(); ++i) engine::Engine::Tick();
    EXPECT_TRUE(effect->IsCanFinishEffect());
    EXPECT_NEAR(object->transform()->position().y, -40.0f, 0.1f);
}

// Builds the frame view from bare objects and feeds it number messages by hand, so that bet,
// possible win and ball count can be chosen freely.
TEST_F(CardViews, ThePossibleWinFrameShowsTheLevelOfTheBetAgainstThePossibleWinOnceTheBallsAreDealt) {
    Open();
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    engine::GameObject* object = engine::GameObject::Create("Frames");
    object->SetActive(false);
    object->transform()->SetParent(gui->transform());
    Child(object, "Bet")->AddComponent<engine::TextMesh>()->text = "10";
    auto* frames = object->AddComponent<FrameController>();
    std::vector<engine::GameObject*> made;
    // The order fixes the indices used below: 0 and 1 are the possible and won frames of the 20
    // layout, 2 and 3 those of the 4 layout.
    for (const char* name : {"Possible20", "Won20", "Possible4", "Won4"}) {
        engine::GameObject* frame = Child(object, name);
        Child(frame, "Text")->AddComponent<engine::TextMesh>();
        auto* clips = frame->AddComponent<engine::Animation>();
        for (const char* level : {"PossibleLevel0", "PossibleLevel1", "PossibleLevel2"}) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = level;
            clip->length = 1;
            // Looping keeps IsPlaying true however many frames pass, so the check tells which
            // level was started and not whether its clip has run out.
            clip->wrapMode = engine::WrapMode::Loop;
            clips->AddClip(clip, level);
        }
        made.push_back(frame);
    }
    frames->m_ary_goWonAndPossible_20 = {made[0], made[1]};
    frames->m_ary_goWonAndPossible_4 = {made[2], made[3]};
    object->SetActive(true);
    for (engine::GameObject* frame : made) EXPECT_FALSE(frame->activeSelf());
    auto text = [](engine::GameObject* frame) {
        return frame->transform()->Find("Text")->gameObject()->GetComponent<engine::TextMesh>()->text;
    };
    auto record = [](int32_t possible, int32_t won) {
        // Key 102 carries the possible win and 103 the amount won, the two entries the view reads
        // from the message.
        return MessageDictionary{{102, engine::Any(possible)}, {103, engine::Any(won)}};
    };

    // Before the balls are over the texts follow, but nothing shows.
    frames->HU_Number(record(700, 20));
    EXPECT_EQ(text(made[0]), "700");
    EXPECT_EQ(text(made[2]), "700");
    EXPECT_EQ(text(made[3]), "20");
    EXPECT_FALSE(made[2]->activeSelf());

    frames->NormalBallOver();
    // A bet of 10 against the possible win: below 0.01 is level 2, below 0.1 level 1, else 0.
    const std::pair<int32_t, int32_t> levels[] = {{2000, 2}, {1000, 1}, {500, 1}, {100, 0}, {5, 0}};
    // Bet over possible win: 10/2000 = 0.005 is level 2; 10/1000 = 0.01 is not below the first
    // limit and gives level 1, like 10/500 = 0.02; 10/100 = 0.1 is not below the second and gives
    // level 0, like 10/5 = 2.
    for (const auto& [possible, level] : levels) {
        SCOPED_TRACE(possible);
        frames->HU_Number(record(possible, 0));
        EXPECT_TRUE(made[2]->activeSelf());
        EXPECT_FALSE(made[0]->activeSelf());  // four cards: the small layout
        EXPECT_EQ(frames->level(), level);
        EXPECT_TRUE(made[2]->GetComponent<engine::Animation>()->IsPlaying("PossibleLevel" + std::to_string(level)));
        EXPECT_EQ(text(made[2]), std::to_string(possible));
    }
    frames->HU_Number(record(0, 0));
    for (engine::GameObject* frame : made) EXPECT_FALSE(frame->activeSelf());
    // With 29 balls shown the frame must stay hidden although NormalBallOver has been sent: both
    // the message and the full count are needed.
    ballSet->shown = 29;
    frames->HU_Number(record(500, 0));
    EXPECT_FALSE(made[2]->activeSelf());
    // The count is set back to 30 first, so that stand-by is the one remaining reason for the
    // frame to stay hidden.
    ballSet->shown = 30;
    frames->StandBy();
    frames->HU_Number(record(500, 0));
    EXPECT_FALSE(made[2]->activeSelf()) << "stand-by ends the dealt balls' frame";
}

TEST_F(CardViews, TheCardsMarkEveryDrawnNumberAndLeaveTheirPrintingToShow) {
    std::ostringstream console;
    // Created before the scene opens so that it catches output from the start. The stream is
    // declared first and thus destroyed last, outliving the presenter that writes to it.
    engine::ConsolePresenter presenter(console);
    Open();
    DealWinningRound();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<int32_t>& balls = model->vec_iNormalBall();
    for (int32_t id = 0; id < 4; ++id) {
        const PBCard& data = *model->vec_cCards()[static_cast<size_t>(id)];
        for (int32_t i = 0; i < PBCard::kCells; ++i)
            EXPECT_EQ(IsMarked(cards->Card(id)->Cell(i)->state()),
                      Drawn(balls, data.ary_iCardNumber()[static_cast<size_t>(i)]))
                << "card " << id + 1 << " cell " << i;
    }
    // `show` prints the cards in rows as they stand on screen; the balls do not print them again.
    EXPECT_EQ(console.str().find("card: "), std::string::npos) << console.str();
}

// Plays rounds message by message instead of through DealBalls, because the cells have to be
// looked at between ShowBallAndPattern and ShowBallAndPatternOver, while a win is on display.
TEST_F(CardViews, ACellOneBallFromASqueezePatternKeepsBlinkingWhileAnotherWinOnItsCardIsPresented) {
    Open();
    int checked = 0;
    // The search stops at the end of the first round with a fitting cell; that round is still
    // played out, and every such cell in it is checked.
    for (int round = 0; round < 60 && checked == 0; ++round) {
        ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
        module->transform()->root()->gameObject()->SendMessage("ButtonClicked", engine::Any(ButtonMessage::Play));
        ASSERT_TRUE(FramesUntil([&] { return State() == GS::DealingBall; }));
        for (int32_t b = 0; b < PBCard::kDealtBalls; ++b) {
            module->SendMessage("BallEnter", engine::Any(b));
            const auto* won = model->QueryWonCardID(b);
            if (!won || won->empty()) continue;
            module->SendMessage("Ready", engine::Any(b));
            for (int32_t k = 0; k < static_cast<int32_t>(won->size()); ++k) {
                module->SendMessage("ShowBallAndPattern", engine::Any(std::vector<int32_t>{b, k}));
                // The win list gives the card id for win k, so the cells examined are those of the
                // card whose win is being shown.
                MainCardController* card = cards->Card((*won)[static_cast<size_t>(k)]);
                ASSERT_NE(card, nullptr);
                for (int32_t i = 0; i < 15; ++i) {
                    CardCellController* cell = card->Cell(i);
                    if (!cell || cell->state() != CellState::HitSqueezePossible) continue;
                    ++checked;
                    EXPECT_EQ(cell->playingClip(), "CellHitBingoPossible") << "ball " << b << " cell " << i;
                }
                module->SendMessage("ShowBallAndPatternOver", engine::Any(std::vector<int32_t>{b, k}));
            }
            module->SendMessage("ReadyOver", engine::Any(b));
        }
        EndRound();
    }
    // The clip check runs only when such a cell turns up, so without this line sixty rounds that
    // never had one would pass unnoticed.
    EXPECT_GT(checked, 0) << "no presented win of sixty rounds had a cell one ball from a squeeze pattern";
}
