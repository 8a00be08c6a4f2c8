/*
 * Exercises the smaller client components one by one: the field store, the console, the heart
 * gauge, two question dialogs, the link markers, the embedded page's client, the credit meters,
 * the start-up and the hall client. Small probe behaviours play the receivers and record what
 * reaches them, found by the names registered for them below. A test builds a few objects, lets
 * frames or seconds pass through the engine, then reads fields, labels or the probe's record. The
 * field store, console, notification centre, scene builders and host page hook are shared beyond a
 * single object, so a later step can see what an earlier one left there.
 */
#include "bingo/base/BingoNotice.h"
#include "bingo/base/BingoProtocol.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/CustomTweenColor.h"
#include "bingo/common/CustomTweenFloat.h"
#include "bingo/common/CustomTweenScale.h"
#include "bingo/common/client/CommonTool.h"
#include "bingo/common/client/CreditController.h"
#include "bingo/common/client/FreeBallCancelController.h"
#include "bingo/common/client/HeartBufferControl.h"
#include "bingo/common/client/InitController.h"
#include "bingo/common/client/InitDone.h"
#include "bingo/common/client/JavascriptClient.h"
#include "bingo/common/client/LinkModuleController.h"
#include "bingo/common/client/MainClient.h"
#include "bingo/common/client/Model1.h"
#include "bingo/common/client/NonBestNumberDialogController.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BallController.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/runtime/Decimal.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace Korvane::Bingo::Client;

namespace {
// A meter that keeps its underscore fields across scene reloads.
class MeterProbe : public engine::Behaviour {
public:
    uint64_t _credit = 0;
    std::string _dollarSign;
    // Registered like the other two but without a leading underscore, so the field store leaves it
    // behind.
    int32_t shown = 0;
};
// The receiver of the best-number dialog's answer.
class AnswerProbe : public engine::Behaviour {
public:
    // A yes stores the numbers it came with and a no stores an empty list, so one vector shows
    // both the kind and the order of the answers.
    void ChooseNonBestNumberYes(const std::vector<int32_t>& data) { answers.push_back(data); }
    void ChooseNonBestNumberNo() { answers.push_back({}); }
    std::vector<std::vector<int32_t>> answers;
};
// The receiver of the free-ball question's answer.
class FreeBallAnswerProbe : public engine::Behaviour {
public:
    void FreeBallCancelYes() { answers.push_back("Yes"); }
    void FreeBallCancelNo() { answers.push_back("No"); }
    std::vector<std::string> answers;
};
// The scene root: counts the end-of-count reports.
class RootProbe : public engine::Behaviour {
public:
    // A count and not a flag, so that a second report of the same end would show.
    void TakeWinOver() { ++over; }
    int over = 0;
};
// Its one registered field has no underscore, so a save of this type has nothing to carry.
class EmptyProbe : public engine::Behaviour {
public:
    int32_t value = 0;
};
// The game controller as the hall client reaches it: the messages it got, by name.
class HallProbe : public engine::Behaviour {
public:
    void HU_RedrawHistory(const MessageDictionary&) { got.push_back("HU_RedrawHistory"); }
    // The value is taken as it comes: if it does not hold an int32_t, TryAs gives null and -1 is
    // recorded, so a wrong type shows up as a failed comparison instead of a crash.
    void HU_NoMoreBet(const engine::Any& v) {
        const auto* id = v.TryAs<int32_t>();
        got.push_back("HU_NoMoreBet " + std::to_string(id ? *id : -1));
    }
    void HU_NewBet(const MessageDictionary&) { got.push_back("HU_NewBet"); }
    // Takes a bare number, while the hall sends a dictionary: the client has to unpack the status
    // before it passes it on.
    void HU_HardwareStatus(int32_t s) { got.push_back("HU_HardwareStatus " + std::to_string(s)); }
    void BuyIn(uint64_t a) { got.push_back("BuyIn " + std::to_string(a)); }
    void HU_Cashout(const MessageDictionary&) { got.push_back("HU_Cashout"); }
    std::vector<std::string> got;
};
// Never saved.
class UnsavedProbe : public engine::Behaviour {
public:
    // The underscore would make this field eligible; it stays as it is because no component of the
    // type has been saved.
    int32_t _kept = 1;
};
}  // namespace

// The field store knows fields by these registered names, underscore included. A field left out
// here, or registered without its underscore, would not survive a reload.
ENGINE_TYPE(MeterProbe, "Tests.MeterProbe") {
    type.Base<engine::Behaviour>()
        .Field("_credit", &MeterProbe::_credit)
        .Field("_dollarSign", &MeterProbe::_dollarSign)
        .Field("shown", &MeterProbe::shown);
}
ENGINE_TYPE(AnswerProbe, "Tests.AnswerProbe") {
    type.Base<engine::Behaviour>()
        .Method("ChooseNonBestNumberYes", &AnswerProbe::ChooseNonBestNumberYes)
        .Method("ChooseNonBestNumberNo", &AnswerProbe::ChooseNonBestNumberNo);
}
ENGINE_TYPE(FreeBallAnswerProbe, "Tests.FreeBallAnswerProbe") {
    type.Base<engine::Behaviour>()
        .Method("FreeBallCancelYes", &FreeBallAnswerProbe::FreeBallCancelYes)
        .Method("FreeBallCancelNo", &FreeBallAnswerProbe::FreeBallCancelNo);
}
ENGINE_TYPE(RootProbe, "Tests.RootProbe") {
    type.Base<engine::Behaviour>().Method("TakeWinOver", &RootProbe::TakeWinOver);
}
// These are the names as the game controller knows them, which for two messages differ from the
// names the hall uses.
ENGINE_TYPE(HallProbe, "Tests.HallProbe") {
    type.Base<engine::Behaviour>()
        .Method("HU_RedrawHistory", &HallProbe::HU_RedrawHistory)
        .Method("HU_NoMoreBet", &HallProbe::HU_NoMoreBet)
        .Method("HU_NewBet", &HallProbe::HU_NewBet)
        .Method("HU_HardwareStatus", &HallProbe::HU_HardwareStatus)
        .Method("BuyIn", &HallProbe::BuyIn)
        .Method("HU_Cashout", &HallProbe::HU_Cashout);
}
ENGINE_TYPE(UnsavedProbe, "Tests.UnsavedProbe") { type.Base<engine::Behaviour>().Field("_kept", &UnsavedProbe::_kept); }
ENGINE_TYPE(EmptyProbe, "Tests.EmptyProbe") { type.Base<engine::Behaviour>().Field("value", &EmptyProbe::value); }

using ClientPieces = enginetest::EngineFixture;

TEST_F(ClientPieces, FieldStoreCarriesUnderscoreFieldsToTheNextComponentOfTheSameType) {
    auto* first = engine::GameObject::Create("A")->AddComponent<MeterProbe>();
    auto* later = engine::GameObject::Create("B")->AddComponent<MeterProbe>();
    auto* unsaved = engine::GameObject::Create("U")->AddComponent<UnsavedProbe>();
    unsaved->_kept = 2;
    Model1::Instance().Load(*unsaved);  // nothing saved for the type: untouched
    EXPECT_EQ(unsaved->_kept, 2);
    first->_credit = 5, first->_dollarSign = "$", first->shown = 9;
    // Saved twice with different credits: 5, then 77. The load into the other component must give
    // 77, and a dollar sign that was the same both times.
    Model1::Instance().Save(*first);
    first->_credit = 77;
    Model1::Instance().Save(*first);  // the second save wins
    // This component existed before either save, so the load reads the store at the time of the
    // call and not at the component's creation.
    Model1::Instance().Load(*later);
    EXPECT_EQ(later->_credit, 77u);
    EXPECT_EQ(later->_dollarSign, "$");
    EXPECT_EQ(later->shown, 0);  // not an underscore field

    auto* empty = engine::GameObject::Create("C")->AddComponent<EmptyProbe>();
    empty->value = 3;
    Model1::Instance().Save(*empty);
    // A save with no field to carry still leaves an entry for the type, and loading that entry
    // changes nothing: value stays at the 4 set after the save.
    EXPECT_TRUE(Model1::Instance().Has(typeid(EmptyProbe)));
    empty->value = 4;
    Model1::Instance().Load(*empty);
    EXPECT_EQ(empty->value, 4);
}

// Each title keeps its own saved fields: a component under one title's game controller never
// loads what a component under another title's saved, and its own title's come back.
TEST_F(ClientPieces, FieldStoreKeepsEachTitlesFieldsApart) {
    // The controllers stay asleep (their objects inactive): only their titles are read.
    const auto meterUnder = [](BingoProtocol::GameType title) {
        engine::GameObject* game = engine::GameObject::Create("Game");
        game->SetActive(false);
        game->AddComponent<PBController>()->Title = static_cast<int32_t>(title);
        engine::GameObject* meter = engine::GameObject::Create("Meter");
        // The meter is placed under its game before the component is added, since the title is
        // found on the controller above it.
        meter->transform()->SetParent(game->transform());
        return meter->AddComponent<MeterProbe>();
    };
    MeterProbe* quenmoor = meterUnder(BingoProtocol::GameType::Quenmoor);
    Model1::Instance().Load(*quenmoor);
    quenmoor->_credit = 1234;
    quenmoor->_dollarSign = "Q";
    Model1::Instance().Save(*quenmoor);
    MeterProbe* mirazel = meterUnder(BingoProtocol::GameType::Mirazel);
    Model1::Instance().Load(*mirazel);
    // Were the fields kept by type alone, this load would bring in the 1234 and the Q saved under
    // the other title.
    EXPECT_EQ(mirazel->_credit, 0u) << "another title's meter figures";
    EXPECT_EQ(mirazel->_dollarSign, "");
    mirazel->_credit = 55;
    Model1::Instance().Save(*mirazel);
    // A third object under the first title. It must get 1234 back although 55 was saved for the
    // same type in between.
    MeterProbe* again = meterUnder(BingoProtocol::GameType::Quenmoor);
    Model1::Instance().Load(*again);
    EXPECT_EQ(again->_credit, 1234u);
    EXPECT_EQ(again->_dollarSign, "Q");
    EXPECT_TRUE(Model1::Instance().Has(typeid(MeterProbe), static_cast<int32_t>(BingoProtocol::GameType::Mirazel)));
}

TEST_F(ClientPieces, ConsoleRunsARegisteredCommandWithItsFirstWord) {
    std::vector<std::string> seen;
    CommonTool& tool = CommonTool::Instance();
    EXPECT_EQ(&CommonTool::Instance(), &tool);
    tool.m_CommonList.Set("showBonusWin", [&](const std::string& word) { seen.push_back(word); });
    // The first text passes on "3" and drops "extra"; the bare command runs with an empty word.
    // The unregistered command and the empty line run nothing, which leaves two entries for four
    // texts.
    for (const char* text : {"showBonusWin 3 extra", "showBonusWin", "other 1", ""}) tool.OnEnterCommon(text);
    EXPECT_EQ(seen, (std::vector<std::string>{"3", ""}));
}

TEST_F(ClientPieces, HeartTurnsWhiteAtTheQualifyingLevelAndShinesWhenFull) {
    auto* gauge = engine::GameObject::Create("Heart")->AddComponent<HeartBufferControl>();
    gauge->m_HeartFullMaterial = std::make_shared<engine::Material>();
    gauge->SetChangeHeartColorLimit(90);
    gauge->SetHeartBufferValue(80);
    // The gauge and its colour change over time, so a second passes before the figures are read.
    engine::Engine::RunFor(1.0f);
    EXPECT_FLOAT_EQ(gauge->CurrentBufferValue(), 80);
    // The green part alone tells the two colours apart: 0 in red, 1 in white. The 80 lies below
    // the level of 90.
    EXPECT_EQ(gauge->m_HeartFullMaterial->GetColor("_MainColor").g, 0);  // red below the level
    EXPECT_FALSE(gauge->IsFull());
    // The value 100 passes the level of 90 and fills the gauge in one step, so the colour change
    // and the full state are checked together.
    gauge->SetHeartBufferValue(100);
    engine::Engine::RunFor(1.5f);
    EXPECT_FLOAT_EQ(gauge->CurrentBufferValue(), 100);
    EXPECT_FLOAT_EQ(gauge->m_HeartFullMaterial->GetFloat("_MaskValue"), 100);
    EXPECT_EQ(gauge->m_HeartFullMaterial->GetColor("_MainColor").g, 1);  // white at and above it
    EXPECT_TRUE(gauge->IsFull());
}

// Each crossing of the level runs a colour tween of its own, made under the timer storage and gone
// at its end; the last one started leaves its colour.
TEST_F(ClientPieces, EachCrossingOfTheLevelRunsAColourTweenOfItsOwn) {
    // The storage object must be there before the gauge starts a tween, as the tweens are made
    // under it and the check below counts its children.
    engine::GameObject* storage = engine::GameObject::Create("TimmerStorage");
    auto* gauge = engine::GameObject::Create("Heart")->AddComponent<HeartBufferControl>();
    gauge->m_HeartFullMaterial = std::make_shared<engine::Material>();
    gauge->SetChangeHeartColorLimit(50);
    engine::Engine::RunFor(1.0f);
    EXPECT_EQ(storage->transform()->childCount(), 0) << "a spent colour tween kept its object";
    // No value has been given to this gauge: a level of 0 is met as it stands and a level of 50 is
    // not, so moving the level alone crosses it both ways.
    gauge->SetChangeHeartColorLimit(0);   // up to white
    gauge->SetChangeHeartColorLimit(50);  // and back to red before the first has ended
    // No frame runs between the two calls and this count, so neither tween can have ended and both
    // must be found.
    EXPECT_EQ(engine::Object::FindObjectsOfType<Korvane::Bingo::Common::CustomTweenColor>().size(), 2u);
    engine::Engine::RunFor(1.0f);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Korvane::Bingo::Common::CustomTweenColor>().empty());
    // The tween back to red was started last, so red with its green of 0 must remain, though the
    // tween to white ran beside it.
    EXPECT_EQ(gauge->m_HeartFullMaterial->GetColor("_MainColor").g, 0);
    engine::Object::DestroyImmediate(storage);
}

// The scene's pulse and shine run only while the gauge is full; below it they rest at their start.
TEST_F(ClientPieces, FullHeartPulsesAndShinesThroughItsSceneTweensOnlyWhileFull) {
    auto* heartObject = engine::GameObject::Create("Heart");
    // The pulse swings between scale 1 and 1.2 and back. Both tweens start disabled, so an enabled
    // one below has been switched on by the gauge.
    auto* pulse = heartObject->AddComponent<Korvane::Bingo::Common::CustomTweenScale>();
    pulse->m_OriginValue = engine::Vector3::one();
    pulse->m_TargetValue = engine::Vector3{1.2f, 1.2f, 1.2f};
    pulse->repeatType = Korvane::Bingo::Common::CustomTween::ERepeatType::Revert;
    pulse->SetEnabled(false);
    auto* shine = heartObject->AddComponent<Korvane::Bingo::Common::CustomTweenFloat>();
    shine->m_OriginValue = 0;
    shine->m_TargetValue = 1;
    shine->repeatType = Korvane::Bingo::Common::CustomTween::ERepeatType::Loop;
    shine->SetEnabled(false);
    auto* gauge = heartObject->AddComponent<HeartBufferControl>();
    gauge->m_HeartFullMaterial = std::make_shared<engine::Material>();
    gauge->m_FullHeartTweenScale = pulse;
    gauge->m_FullHeartTweenShining = shine;
    engine::Engine::RunFrames(1);
    // One gauge goes through all three values: 99.9 is just short of full, 100 is exactly full,
    // and 57.9 shows that both tweens are stopped and put back to their start.
    for (float value : {99.9f, 100.0f, 57.9f}) {
        gauge->SetHeartBufferValue(value);
        // Long enough for the gauge to reach the value, and when it is full, a moment at which
        // shine and scale are both off their starting figures.
        engine::Engine::RunFor(0.75f);
        const bool full = value >= 100;
        EXPECT_EQ(pulse->enabled(), full) << value;
        EXPECT_EQ(shine->enabled(), full) << value;
        EXPECT_EQ(gauge->m_HeartFullMaterial->GetFloat("_ShinePrecent") > 0, full) << value;
        EXPECT_EQ(heartObject->transform()->localScale().x > 1.0f, full) << value;
        EXPECT_FLOAT_EQ(gauge->CurrentBufferValue(), value);
    }
    // Compared exactly: the mask must end on the very value set, with no rest left over from its
    // way there.
    EXPECT_EQ(gauge->m_HeartFullMaterial->GetFloat("_MaskValue"), 57.9f);
}

TEST_F(ClientPieces, BestNumberDialogAnswersOnlyYesOrNoAndShowsOnlyAWholeChoice) {
    auto* receiver = engine::GameObject::Create("GUI")->AddComponent<AnswerProbe>();
    auto* dialogObject = engine::GameObject::Create("NonBestNumberDialog");
    // The child makes the dialog's showing visible to the test, since opening it must also switch
    // on the objects below it.
    engine::GameObject::Create("Yes")->transform()->SetParent(dialogObject->transform());
    auto* dialog = dialogObject->AddComponent<NonBestNumberDialogController>();
    dialog->MessageReceiver = receiver->gameObject();
    engine::Engine::RunFrames(1);
    ASSERT_FALSE(dialog->enabled());
    // One choice lacks its second number and the other starts with text that is no number. Either
    // must leave the dialog closed, not open it half filled.
    for (const std::vector<std::string>& partial : {std::vector<std::string>{"2"}, {"x", "7"}}) {
        dialog->UsingDialog(partial);
        EXPECT_FALSE(dialog->enabled());
    }
    dialog->UsingDialog({"2", "7"});
    EXPECT_TRUE(dialog->enabled());
    // The sprite name has two digits, so ball 7 is looked up as "07".
    EXPECT_EQ(dialog->BallSpriteName(), "07");
    EXPECT_TRUE(dialogObject->transform()->GetChild(0)->gameObject()->activeSelf());
    dialog->ButtonClicked(ButtonMessage::OK);  // closes without an answer
    EXPECT_FALSE(dialog->enabled());
    EXPECT_TRUE(receiver->answers.empty());
    dialog->UsingDialog({"2", "7"});
    dialog->ButtonClicked(ButtonMessage::Yes);
    // Asked anew because an answer closes the dialog. The numbers here differ from the first
    // question's, yet the no must arrive without any.
    dialog->UsingDialog({"1", "60"});
    dialog->ButtonClicked(ButtonMessage::No);
    // Three closings leave two answers: OK added nothing, yes gave the texts "2" and "7" as
    // numbers, and no gave the empty list.
    EXPECT_EQ(receiver->answers, (std::vector<std::vector<int32_t>>{{2, 7}, {}}));
    // With twelve numbers to a column, 13 is the first of the second column and 60 the last of the
    // fifth. Past that the result is a single space, not an empty string.
    EXPECT_EQ(NonBestNumberDialogControllerMk2::GetBallColumnSpriteNameByNumber(13), "BigBall_I");
    EXPECT_EQ(NonBestNumberDialogControllerMk2::GetBallColumnSpriteNameByNumber(60), "BigBall_O");
    EXPECT_EQ(NonBestNumberDialogControllerMk2::GetBallColumnSpriteNameByNumber(61), " ");
    // Below 1 the question takes the ball view's first column as far as a column's width.
    for (int32_t n : {0, -11}) {
        EXPECT_EQ(NonBestNumberDialogControllerMk2::GetBallColumnSpriteNameByNumber(n), "BigBall_B") << n;
        // The dialog and the ball view have a function each for this name, and the two must agree
        // on these numbers as well.
        EXPECT_EQ(NonBestNumberDialogControllerMk2::GetBallColumnSpriteNameByNumber(n),
                  BallController::GetBallColumnSpriteNameByNumber(n));
    }
    // From 0 down to -11 are twelve numbers, one column's width; -12 is the first number beyond
    // it.
    EXPECT_EQ(NonBestNumberDialogControllerMk2::GetBallColumnSpriteNameByNumber(-12), " ");
}

// Hidden until asked; each answer closes it, a button of another meaning closes it unanswered, and
// a tap on the closed dialog answers nothing.
TEST_F(ClientPieces, FreeBallQuestionAnswersOnceAndOnlyYesOrNo) {
    auto* receiver = engine::GameObject::Create("GUI")->AddComponent<FreeBallAnswerProbe>();
    auto* dialogObject = engine::GameObject::Create("FreeBallCancelDialog");
    engine::GameObject* yes = engine::GameObject::Create("Yes");
    yes->transform()->SetParent(dialogObject->transform());
    auto* dialog = dialogObject->AddComponent<FreeBallCancelController>();
    dialog->MessageReceiver = receiver->gameObject();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(dialog->enabled());
    EXPECT_FALSE(yes->activeSelf());
    struct Case {
        ButtonMessage message;
        std::vector<std::string> answers;
    };
    for (const Case& c :
         {Case{ButtonMessage::Yes, {"Yes"}}, Case{ButtonMessage::No, {"No"}}, Case{ButtonMessage::OK, {}}}) {
        // The cases share one receiver and one dialog, so the record is emptied and the dialog
        // opened afresh for each.
        receiver->answers.clear();
        dialog->UsingDialog();
        EXPECT_TRUE(yes->activeSelf());
        dialog->ButtonClicked(c.message);
        // The same button again, now on a closed dialog. A second entry in the list would mean
        // that the closed dialog still answers.
        dialog->ButtonClicked(c.message);
        EXPECT_EQ(receiver->answers, c.answers) << Korvane::Bingo::Common::ButtonMessageName(c.message);
        EXPECT_FALSE(dialog->enabled());
        EXPECT_FALSE(yes->activeSelf());
    }
}

// The markers follow the chosen card by its id, as text or number, among the layout's card places;
// an id outside them moves the ids and no marker; without a model (no cards in play) a layout
// change and a round's stand-by clear them. Fewer markers than card places are reported.
TEST_F(ClientPieces, LinkMarkersFollowTheSelectedCardOfTheirLayout) {
    // Capturing starts before any module wakes, so that messages logged during start-up are
    // caught.
    engine::LogCapture log;
    auto* module = engine::GameObject::Create("LinkModule");
    // The object sleeps until the markers exist and linkCount is set. Woken earlier, the component
    // would start with the wrong number of card places.
    module->SetActive(false);
    for (int k = 0; k < 12; ++k)
        engine::GameObject::Create("Link_" + std::to_string(k))->transform()->SetParent(module->transform());
    auto* links = module->AddComponent<LinkModuleController>();
    links->linkCount = 12;
    module->SetActive(true);
    EXPECT_FALSE(log.Contains("LinkModuleController get child fail"));
    EXPECT_TRUE(links->LitCards().empty()) << "every marker starts hidden";

    auto& bus = PBNotificationCenter::Instance();
    // The id comes first as text and then as an int32_t. Both forms must light the matching
    // marker, and the second must also put out the first.
    bus.PostNotification(nullptr, BingoNotice::CardSelected, std::string("11"));
    EXPECT_EQ(links->LitCards(), (std::vector<int32_t>{11}));
    bus.PostNotification(nullptr, BingoNotice::CardSelected, int32_t{1});
    EXPECT_EQ(links->LitCards(), (std::vector<int32_t>{1}));
    // Twelve markers cover the ids 0 to 11, so 12 is one past the end: both ids take it while
    // marker 1 stays lit.
    bus.PostNotification(nullptr, BingoNotice::CardSelected, std::string("12"));  // no such card place
    EXPECT_EQ(links->CurrentCardID(), 12);
    EXPECT_EQ(links->FirstMainCardID(), 12);
    EXPECT_EQ(links->LitCards(), (std::vector<int32_t>{1}));
    // Text that is no number must be dropped whole. The id stays 12 instead of falling to 0, which
    // would be a real card place.
    bus.PostNotification(nullptr, BingoNotice::CardSelected, std::string("two"));  // not a card id
    EXPECT_EQ(links->CurrentCardID(), 12);
    bus.PostNotification(nullptr, BingoNotice::CardsInPlayChanged);
    EXPECT_TRUE(links->LitCards().empty());
    // A card is chosen again first, as the notice before cleared the markers and the stand-by
    // needs one to put out.
    bus.PostNotification(nullptr, BingoNotice::CardSelected, std::string("3"));
    module->SendMessage("StandByRemainMainCard");
    EXPECT_TRUE(links->LitCards().empty()) << "with four cards or fewer the main card keeps no mark";
    // Switching the object off must take it off the bus, or notices would go on reaching a
    // sleeping component.
    module->SetActive(false);
    EXPECT_FALSE(bus.HasReceivers(BingoNotice::BallEntered));

    auto* twenty = engine::GameObject::Create("CardModule");
    for (int k = 0; k < 4; ++k)
        engine::GameObject::Create("Link_" + std::to_string(k))->transform()->SetParent(twenty->transform());
    twenty->SetActive(false);
    // The object wants 20 card places but has 4 children. The count in the log line is the 4
    // found, not the 20 asked for.
    twenty->AddComponent<LinkModuleController>()->linkCount = 20;
    twenty->SetActive(true);
    EXPECT_TRUE(log.Contains("[Error]:LinkModuleController get child fail , count:4"));
}

TEST_F(ClientPieces, TheEmbeddedBuildsTestTicketComesFromTheSettingsAndIsReadAsALogin) {
    auto* object = engine::GameObject::Create("Client");
    auto* page = object->AddComponent<JavascriptClient>();
    // Seven parts parted by semicolons, in the order in which Login takes them below.
    EXPECT_EQ(page->TestTicket(), "1;1;tester;998;turnvale;127.0.0.1;5055");
    // Not placed on the object: placed, it would open the model's connection.
    auto start = std::make_unique<InitDone>();
    // The address does not keep the ticket's order: it opens with the sixth and seventh parts,
    // then comes the server's name, the fourth part, a fixed 3, the third and the fifth. The
    // ticket's first two parts are equal here, so this check cannot tell their order.
    start->Login({"1", "1", "tester", "998", "turnvale", "127.0.0.1", "5055"});
    EXPECT_EQ(start->ServerAddress, "127.0.0.1_5055_BingoGameServer_998_3_tester_turnvale_1_1");
    // Two parts where seven are needed: the address of the earlier login must stay whole and not
    // be partly overwritten.
    start->Login({"1", "1"});  // a short ticket changes nothing
    EXPECT_EQ(start->ServerAddress, "127.0.0.1_5055_BingoGameServer_998_3_tester_turnvale_1_1");
    std::vector<std::string> calls;
    // HostPage gives access to a shared hook. The function placed there holds a reference to the
    // local list, so it is taken out again below, before the list goes.
    JavascriptClient::HostPage() = [&](const std::string& fn, const std::vector<std::string>&) { calls.push_back(fn); };
    // Three button events lead to two calls on the host page, so one of them passes without any
    // call.
    for (ButtonMessage m : {ButtonMessage::OnlineHelp, ButtonMessage::ScreenChange, ButtonMessage::ExitGame})
        page->OnlineButtonEvent(m);
    JavascriptClient::HostPage() = nullptr;
    EXPECT_EQ(calls, (std::vector<std::string>{"OnHelp", "OnClose"}));
}

TEST_F(ClientPieces, TheStandInHallClientsLinkDownNoticeStandsInTheMiddleOfTheScreen) {
    auto* object = engine::GameObject::Create("Client");
    // The notice is asked for directly and looked up at once, with no frame in between, so
    // OnDisconnect must create the object itself.
    object->AddComponent<MainClient>()->OnDisconnect();
    engine::GameObject* error = engine::GameObject::Find("Error");
    ASSERT_NE(error, nullptr);
    const engine::Vector3 at = error->transform()->position();
    // Half in both directions is the middle of a screen measured from 0 to 1.
    EXPECT_FLOAT_EQ(at.x, 0.5f);
    EXPECT_FLOAT_EQ(at.y, 0.5f);
    EXPECT_FLOAT_EQ(at.z, 0.5f);
    auto* text = error->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Socket Link Down");
    EXPECT_EQ(text->fontSize(), 75);
    EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleCenter);
}

TEST_F(ClientPieces, TargetCreditIsCheckedAgainstOverflowAndALoanBelowZero) {
    // A target without a value means that the sum cannot be held as a credit, either because it is
    // too large or because it falls below zero.
    struct Case {
        uint64_t credit, add;
        int64_t loan;
        std::optional<uint64_t> target;
    };
    // 5000 + 1000 - 300 gives 5700. In the fourth case the sum passes the limit before the loan of
    // 1 is taken off, and it is refused although the net figure would just fit. A loan of 20
    // against 15 falls below zero and is refused, while a loan of -5 adds: 10 + 5 + 5 = 20.
    const Case cases[] = {
        {5000, 1000, 300, 5700},          {5000, 0, 0, 5000},
        {UINT64_MAX, 1, 0, std::nullopt}, {UINT64_MAX - 1, 2, 1, std::nullopt},
        {10, 5, 20, std::nullopt},        {10, 5, -5, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CreditController::CheckedTarget(c.credit, c.add, c.loan), c.target)
            << c.credit << " " << c.add << " " << c.loan;
}

TEST_F(ClientPieces, TheWinCountsIntoTheCreditAndReportsTheEndOnce) {
    auto* root = engine::GameObject::Create("PBController")->AddComponent<RootProbe>();
    auto* guiObject = engine::GameObject::Create("GUI");
    // The meters sit below the probe's object, so the end-of-count report can travel up to it.
    guiObject->transform()->SetParent(root->transform());
    auto* meters = guiObject->AddComponent<CreditController>();
    meters->credit = engine::GameObject::Create("Credit")->AddComponent<engine::Text>();
    meters->win = engine::GameObject::Create("Win")->AddComponent<engine::Text>();
    meters->rollingSpeed = 400;  // 100 credits per 0.25 s frame
    engine::Engine::RunFrames(1);
    MessageDictionary record;
    record.Set(20, engine::Any(uint32_t{5000}));
    record.Set(100, engine::Any(int32_t{40}));
    record.Set(104, engine::Any(int32_t{300}));
    meters->HU_Number(record);
    EXPECT_EQ(meters->credit->text(), "5,000");
    meters->Win(1000);
    EXPECT_EQ(meters->state(), CreditState::Win);
    // The 300 that the record holds under 104 comes off the target: 5000 + 1000 - 300 = 5700.
    EXPECT_EQ(meters->_creditTarget, 5700u);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(meters->state(), CreditState::Win);  // no take without Play
    EXPECT_EQ(meters->win->text(), "1,000");
    meters->TakeWin();
    EXPECT_EQ(meters->state(), CreditState::TakeWin);
    // Three frames at 100 credits make 300, so the credit stands at 5300 with 400 still to go.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(meters->_credit, 5300u);
    // Six frames could move 600, but 400 are left: the count must stop on the target and not run
    // past it.
    engine::Engine::RunFrames(6);
    EXPECT_EQ(meters->_credit, 5700u);
    EXPECT_EQ(meters->state(), CreditState::None);
    // The state is back to None before the report is checked. Two more frames give it time to
    // arrive, and time for a second one to show.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(root->over, 1);

    // A target past 2^64 - 1 keeps the count going towards the figures at hand.
    meters->_credit = UINT64_MAX - 5;
    // Adding 10 to a credit 5 below the limit does not fit, so the target stays at the credit
    // already there instead of wrapping round to a small number.
    meters->Win(10);
    EXPECT_EQ(meters->_creditTarget, UINT64_MAX - 5);
    // The meter keeps seven significant digits while it rolls.
    meters->_credit = 123456789;
    meters->_loan = 0;
    meters->TakeWin();
    meters->TakeWin();
    // 123456789 rounded to seven significant digits is 123456800.
    EXPECT_EQ(meters->credit->text(), "123,456,800");
}

// The money labels show what the credit record shows: a record's money, and while and after a
// count the credit and the win at the same factor, to the last credit of a large amount.
TEST_F(ClientPieces, TheMoneyLabelsAgreeWithTheCreditRecordThroughACount) {
    auto* root = engine::GameObject::Create("PBController")->AddComponent<RootProbe>();
    auto* guiObject = engine::GameObject::Create("GUI");
    guiObject->transform()->SetParent(root->transform());
    auto* meters = guiObject->AddComponent<CreditController>();
    meters->credit = engine::GameObject::Create("Credit")->AddComponent<engine::Text>();
    meters->win = engine::GameObject::Create("Win")->AddComponent<engine::Text>();
    meters->money = engine::GameObject::Create("Money")->AddComponent<engine::Text>();
    meters->moneyWin = engine::GameObject::Create("MoneyWin")->AddComponent<engine::Text>();
    // At this speed a win of 2,500 takes three frames: two of 1,000 and a last one of 500.
    meters->rollingSpeed = 4000;  // 1,000 credits per 0.25 s frame
    engine::Engine::RunFrames(1);
    // The credit goes in twice, under 20 and under 105, so the credit label and the money label
    // start from the same figure.
    const auto record = [](uint32_t credit, int32_t win) {
        MessageDictionary r;
        r.Set(20, engine::Any(credit));
        r.Set(100, engine::Any(int32_t{40}));
        r.Set(103, engine::Any(win));
        r.Set(105, engine::Any(credit));
        return r;
    };
    meters->HU_Number(record(123456789, 2500));
    EXPECT_EQ(meters->money->text(), "-123,456,789.00");
    EXPECT_EQ(meters->moneyWin->text(), "-2,500.00");
    meters->Win(2500);
    meters->TakeWin();
    engine::Engine::RunFrames(1);
    // The expected text is worked out from the credit at this very frame. Decimal keeps all nine
    // digits, so a label that went through a float, with its seven or so, would not match.
    EXPECT_EQ(meters->money->text(), "-" + engine::NetFormat::ToString(engine::Decimal(meters->_credit), "N2"));
    engine::Engine::RunFrames(5);
    ASSERT_EQ(meters->state(), CreditState::None);
    // 123,456,789 + 2,500 = 123,459,289. No loan has been set in this test, so the whole win
    // arrives.
    EXPECT_EQ(meters->_credit, 123459289u);
    EXPECT_EQ(meters->money->text(), "-123,459,289.00");
    EXPECT_EQ(meters->moneyWin->text(), "-2,500.00");
    const std::string counted = meters->money->text();
    // A fresh record with the same credit must leave the text as the count left it; a difference
    // would make the label jump when the next record comes in.
    meters->HU_Number(record(123459289, 2500));
    EXPECT_EQ(meters->money->text(), counted);
}

// The double-up label offers twice the win waiting to be taken and can fall back to the win
// itself; clearing the bet and win zeroes both meters and their labels, the credit untouched.
TEST_F(ClientPieces, TheDoubleUpOfferAndTheMeterResetsShowWhatTheFiguresHold) {
    auto* guiObject = engine::GameObject::Create("GUI");
    auto* meters = guiObject->AddComponent<CreditController>();
    const auto label = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::Text>(); };
    meters->credit = label("Credit");
    meters->win = label("Win");
    meters->bet = label("Bet");
    meters->winDoubleUp = label("WinDoubleUp");
    engine::Engine::RunFrames(1);
    // Starting writes the label by itself, before any win is known.
    EXPECT_EQ(meters->winDoubleUp->text(), "0") << "set on start";
    meters->_credit = 5000;
    meters->_bet = 40;
    meters->Win(1500);
    engine::Engine::RunFrames(1);
    meters->SetWinDoubleUp();
    // Twice 1500, written without the thousands separator that the win label uses.
    EXPECT_EQ(meters->winDoubleUp->text(), "3000");
    meters->RevertWinDoubleUp();
    // The comparison is with the win label's text, so falling back also brings in its separator:
    // "1,500".
    EXPECT_EQ(meters->winDoubleUp->text(), meters->win->text());
    EXPECT_EQ(meters->win->text(), "1,500");
    // Half the largest value, rounded down, plus one is 2^63, and twice that is 2^64, one more
    // than fits. The label must show the largest value and not the 0 that wrapping would give.
    meters->_winTarget = UINT64_MAX / 2 + 1;
    meters->SetWinDoubleUp();
    EXPECT_EQ(meters->winDoubleUp->text(), std::to_string(UINT64_MAX)) << "twice a huge win does not wrap";

    guiObject->SendMessage("ClearBetAndWin");
    EXPECT_EQ(meters->_win, 0u);
    // The target is cleared along with the win. Left at its huge value, it would still be there
    // for the double-up label to offer.
    EXPECT_EQ(meters->_winTarget, 0u);
    EXPECT_EQ(meters->_bet, 0u);
    EXPECT_EQ(meters->win->text(), "0");
    EXPECT_EQ(meters->bet->text(), "0");
    EXPECT_EQ(meters->credit->text(), "5,000");

    // The label takes the number sent to it while the credit field keeps its 5000, so the next
    // redraw from the field shows 5,000 again, as the check after the next message does.
    guiObject->SendMessage("CashOutChangeCreditText", engine::Any(uint64_t{1234567}));
    EXPECT_EQ(meters->credit->text(), "1,234,567");
    EXPECT_EQ(meters->_credit, 5000u) << "only the label changes";
    // The form is read first because the message flips it, whichever of the two forms the meter
    // started in.
    const bool form = meters->_creditForm;
    guiObject->SendMessage("ChangeCreditType");
    EXPECT_NE(meters->_creditForm, form);
    EXPECT_EQ(meters->credit->text(), "5,000") << "both forms show the credit";
    // Without a model the denomination counts as 1: 300 credits a second.
    EXPECT_EQ(meters->GetDenomSpeed(), 300.0f);
}

// Frames of 1/60 s.
class ClientPiecesAt60 : public enginetest::EngineFixture {
protected:
    // The base fixture takes the length of a frame in seconds. The tests above count on frames of
    // 0.25 s, at which a fraction of a credit per frame would hardly come up.
    ClientPiecesAt60() : EngineFixture(1.0f / 60) {}
};

// Each frame the win count moves the frame's worth of credits rounded to the nearest: a frame
// worth less than half a credit moves nothing, and the count waits for the press that finishes it;
// one worth a credit and a half moves two.
TEST_F(ClientPiecesAt60, TheWinCountMovesEachFramesWorthRoundedAndAPressFinishesACountThatCannotMove) {
    auto* root = engine::GameObject::Create("PBController")->AddComponent<RootProbe>();
    auto* guiObject = engine::GameObject::Create("GUI");
    guiObject->transform()->SetParent(root->transform());
    auto* meters = guiObject->AddComponent<CreditController>();
    // 20 / 60 is about 0.33 credits, which rounds to 0.
    meters->rollingSpeed = 20;  // a third of a credit per 1/60 s frame
    engine::Engine::RunFrames(1);
    meters->_credit = 5000;
    meters->Win(10);
    meters->TakeWin();
    // A whole second is worth 20 credits, twice the win, and still the credit must not move: the
    // fractions are not saved up from frame to frame.
    engine::Engine::RunFrames(60);
    EXPECT_EQ(meters->_credit, 5000u);
    EXPECT_EQ(meters->state(), CreditState::TakeWin) << "the count waits";
    // A press during the count puts the credit straight on its target: 5000 + 10 = 5010.
    meters->TakeWin();
    EXPECT_EQ(meters->_credit, 5010u);
    EXPECT_EQ(meters->state(), CreditState::None);
    // The press after it ends the count.
    meters->TakeWin();
    // Half a second gives the report time to reach the root, and time for a second one to be
    // noticed.
    engine::Engine::RunFrames(30);
    EXPECT_EQ(root->over, 1);

    // 90 / 60 is 1.5 credits, which rounds to 2.
    meters->rollingSpeed = 90;  // a credit and a half per frame
    meters->Win(10);
    meters->TakeWin();
    // Three frames of 2 credits: 5010 + 6 = 5016. Without the rounding it would be 4.5 credits.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(meters->_credit, 5016u);
    // Three more frames of 2 would give 5022, but the target is 5020, so the count must end there.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(meters->_credit, 5020u);
    EXPECT_EQ(meters->state(), CreditState::None);
}

TEST_F(ClientPieces, CreditMetersRefuseADenominationOutsideThePresetsAndKeepTheirFiguresAcrossAReload) {
    auto* meters = engine::GameObject::Create("GUI")->AddComponent<CreditController>();
    meters->SetCurrentDenom(3);
    // An index just below the presets, 7, and one far beyond. After any of these the earlier index
    // 3 must still be in use.
    for (int32_t bad : {-1, 7, 100}) {
        meters->SetCurrentDenom(bad);
        EXPECT_EQ(meters->DenomIndex(), 3);
    }
    EXPECT_EQ(meters->GetDenom(), 1.0);
    meters->_credit = 777;
    meters->_loan = 5;
    // Destroying the object is the moment of saving: the test makes no save call of its own.
    engine::Object::DestroyImmediate(meters->gameObject());
    auto* again = engine::GameObject::Create("GUI")->AddComponent<CreditController>();
    // Read straight after AddComponent, with no frame in between, so the new meters must load the
    // figures as they are added.
    EXPECT_EQ(again->_credit, 777u);
    EXPECT_EQ(again->_loan, 5);
}

TEST_F(ClientPieces, TheCabinetStartUpWaitsUntilTheGameSceneCanLoadAndThenLoadsIt) {
    engine::GameObject::Create("Start")->AddComponent<InitController>();
    // No builder for the scene is registered yet. For this second the start-up has to go on
    // waiting, neither giving up nor making an empty scene.
    engine::Engine::RunFor(1.0);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("GameBase").IsValid());
    // From here on the scene can be built. Nothing calls the start-up again, so it must notice
    // this by itself as time goes on.
    engine::SceneManager::RegisterBuilder("GameBase", [](engine::Scene&) { engine::GameObject::Create("Game"); });
    engine::Engine::RunFor(1.0);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("GameBase").IsValid());
    EXPECT_NE(engine::GameObject::Find("Game"), nullptr);
    // The builder is registered by name outside any scene object, so it would still be there for
    // later tests.
    engine::SceneManager::UnregisterBuilder("GameBase");
}

// The hall client takes the hall's messages by name and passes them on to the game controller,
// two of them renamed, and answers a buy-in a tenth of a second later.
TEST_F(ClientPieces, TheHallClientPassesTheHallsMessagesOnByNameAndAnswersABuyInLater) {
    engine::GameObject* controller = engine::GameObject::Create("PBController");
    // The tag marks the object as the game controller. It is set, and the probe is in place,
    // before the client has its first frame.
    controller->SetTag("GameController");
    auto* probe = controller->AddComponent<HallProbe>();
    engine::GameObject* client = engine::GameObject::Create("Client");
    client->AddComponent<MainClient>();
    engine::Engine::RunFrames(1);
    const auto send = [&](std::string_view message, const engine::Any& value) {
        // RequireReceiver asks the engine to report a message that finds no handler, so a name the
        // client does not take would not pass silently.
        client->SendMessage(message, value, engine::SendMessageOptions::RequireReceiver);
    };
    // The two renamed messages come first: ReDraw arrives as Redraw, and NoMoreBets loses its last
    // letter while its 7 is carried along.
    send("HU_ReDrawHistory", engine::Any(MessageDictionary{}));
    send("HU_NoMoreBets", engine::Any(int32_t{7}));
    send("HU_NewBet", engine::Any(MessageDictionary{}));
    MessageDictionary status;
    // The status travels under key 32 of a dictionary, and the controller must receive the bare 5.
    status.Set(32, engine::Any(int32_t{5}));
    send("RecvHardwareStatus", engine::Any(status));
    send("ReqBuyIn", engine::Any(uint64_t{2500}));
    // The buy-in has been sent already, yet the list holds four entries: the fifth may come only
    // after the delay.
    EXPECT_EQ(probe->got,
              (std::vector<std::string>{"HU_RedrawHistory", "HU_NoMoreBet 7", "HU_NewBet", "HU_HardwareStatus 5"}));
    // The buy-in is answered after the client's delay, not at once.
    engine::Engine::RunFor(0.2);
    // An assertion and not an expectation, so the test stops here if the answer is missing.
    ASSERT_EQ(probe->got.size(), 5u);
    EXPECT_EQ(probe->got.back(), "BuyIn 2500");
    // Sent without a value under a UH name. The controller gets it as HU_Cashout, whose handler
    // takes a dictionary, so the client has to supply one.
    send("UH_Cashout", engine::Any());
    engine::Engine::RunFor(0.2);
    EXPECT_EQ(probe->got.back(), "HU_Cashout");
}
