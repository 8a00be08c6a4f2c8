/*
 * Puts message records into the static MessageManager and plays the user by invoking button
 * callbacks or console taps, then checks which dialog is up, what waits and what is left under the
 * layer. The first record is shown at once and later ones queue; an answer closes the dialog, and
 * the next is made in a later frame, once the old object is gone. As MessageManager and UIManager
 * are static, the fixture sets them up and clears them around each of its cases.
 */
#include "ui/core/MessageManager.h"
#include "ui/core/MessageNormal.h"
#include "ui/core/MessageNormalData.h"
#include "ui/core/MessagePopText.h"
#include "ui/core/UIManager.h"

#include "core/routine/CoroutineV2.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/tests/UiTestSupport.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Names a template that cannot be loaded, to drive the failure path of AddMessage.
class MissingTemplateData : public MessageData {
public:
    std::string ResName() const override { return "NoSuchDialog"; }
};

class MessageManagerTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        layer = Place("SystemMsgLayer", root(), {0, 0}, {800, 600})->gameObject();
        layer->SetActive(false);
        // A switch-on adds one and a switch-off takes one away, so zero at the end of a case means
        // that every mask raised was also lowered.
        UIManager::Initialize([this](bool on) { loadMasks += on ? 1 : -1; },
                              [this](bool on) { showMasks += on ? 1 : -1; });
        MessageManager::Initialize(layer, "prefabs/Message/");
        MessageManager::ClearAllMessage();
    }
    void TearDown() override {
        // Messages go first, while the layer and mask callbacks are still there; then the
        // callbacks are replaced, because they capture this fixture, which is destroyed after the
        // case.
        MessageManager::ClearAllMessage();
        UIManager::Initialize({}, {});
        UiFixture::TearDown();
    }

    static std::string ShownContent() {
        BaseMessage* shown = MessageManager::CurrentMessage();
        if (auto* normal = dynamic_cast<MessageNormal*>(shown)) return normal->Content->text();
        if (auto* pop = dynamic_cast<MessagePopText*>(shown)) return pop->Content->text();
        return "<none>";
    }
    // Call only while a MessageNormal is on screen: the cast gives null for anything else.
    static void PressOk() {
        dynamic_cast<MessageNormal*>(MessageManager::CurrentMessage())->EnterBtn->onClick().Invoke();
    }

    GameObject* layer = nullptr;
    int loadMasks = 0;
    int showMasks = 0;
};

TEST(MessageDataTest, ARecordThatNamesNoTemplateIsRefusedWithItsText) {
    const MessageData bare;
    try {
        (void)bare.ResName();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "資源名稱必須被override");
    }
}

TEST_F(MessageManagerTest, DialogsQueuedInOneFrameShowOneAtATimeInOrder) {
    std::vector<std::string> calls;
    for (const char* text : {"one", "two", "three"}) {
        MessageManager::AddMessage(MessageNormalData::CreateYes(text, [&calls, text](const ObjectArray&) {
            // The callback runs while its own dialog is still the one on screen.
            calls.push_back(std::string(text) + " while showing " + ShownContent());
        }));
    }
    EXPECT_EQ(ShownContent(), "one");
    // The dialog on screen no longer counts as queued: three added, one shown, two waiting.
    EXPECT_EQ(MessageManager::QueuedCount(), 2u);
    EXPECT_TRUE(layer->activeSelf());
    Engine::Tick();
    EXPECT_EQ(ShownContent(), "one");

    // Each answered dialog is gone before the next one is made.
    PressOk();
    Engine::RunFrames(2);
    EXPECT_EQ(ShownContent(), "two");
    EXPECT_EQ(layer->transform()->childCount(), 1);
    PressOk();
    Engine::RunFrames(2);
    PressOk();
    Engine::Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"one while showing one", "two while showing two",
                                               "three while showing three"}));
    EXPECT_FALSE(MessageManager::HasMessage());
    EXPECT_FALSE(layer->activeSelf());
    EXPECT_EQ(layer->transform()->childCount(), 0);
    EXPECT_EQ(loadMasks, 0);
    EXPECT_EQ(showMasks, 0);
}

TEST_F(MessageManagerTest, YesNoDialogsRunTheAnswerGivenAndOkDialogsRunOneCallbackEitherWay) {
    std::vector<std::string> calls;
    auto yesNo = MessageNormalData::CreateYesNo(
        "null", [&](const ObjectArray&) { calls.push_back("yes"); },
        [&](const ObjectArray&) { calls.push_back("no"); });
    MessageManager::AddMessage(yesNo);
    auto* dialog = dynamic_cast<MessageNormal*>(MessageManager::CurrentMessage());
    ASSERT_NE(dialog, nullptr);
    // A content of the literal text "null" is shown as empty.
    EXPECT_EQ(dialog->Content->text(), "");
    EXPECT_TRUE(dialog->CancalBtn->gameObject()->activeSelf());
    EXPECT_EQ(dialog->Title->text(), "Confirm");
    EXPECT_EQ(dialog->CancalText->text(), "Cancel");
    dialog->CancalBtn->onClick().Invoke();
    dialog->EnterBtn->onClick().Invoke();  // the same frame: the dialog has already answered

    MessageManager::AddMessage(MessageNormalData::CreateYes("ok", [&](const ObjectArray&) { calls.push_back("ok"); }));
    Engine::RunFrames(2);
    auto* ok = dynamic_cast<MessageNormal*>(MessageManager::CurrentMessage());
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->CancalBtn->gameObject()->activeSelf());
    // The cancel button is hidden here, so the handler is called directly; the one callback must
    // run for it too.
    ok->OnCancel();
    Engine::Tick();
    // There is no "yes" in the list: the second press in the same frame was ignored.
    EXPECT_EQ(calls, (std::vector<std::string>{"no", "ok"}));
}

TEST_F(MessageManagerTest, PopTextClosesItselfAfterThreeSecondsOfGameTime) {
    MessageManager::AddMessage(MessagePopTextData::CreateMsg("saved"));
    MessageManager::AddMessage(MessageNormalData::CreateYes("after", {}));
    EXPECT_EQ(ShownContent(), "saved");
    // 2.75 s is short of the 3 s limit; the further 0.5 s makes 3.25 s, which leaves 0.25 s for
    // closing the text and bringing up the next dialog.
    Engine::RunFor(2.75);
    EXPECT_EQ(ShownContent(), "saved");
    Engine::RunFor(0.5);
    EXPECT_EQ(ShownContent(), "after");
}

TEST_F(MessageManagerTest, ABrokenTemplateIsDroppedAndTheQueueGoesOn) {
    MessageManager::AddMessage(std::make_shared<MissingTemplateData>());
    // The failed load must leave nothing of AddMessage behind: no current message, the layer
    // hidden and the loading mask lowered.
    EXPECT_FALSE(MessageManager::HasMessage());
    EXPECT_FALSE(layer->activeSelf());
    EXPECT_EQ(loadMasks, 0);

    MessageManager::AddMessage(MessageNormalData::CreateYes("first", {}));
    MessageManager::AddMessage(std::make_shared<MissingTemplateData>());
    MessageManager::AddMessage(MessageNormalData::CreateYes("third", {}));
    PressOk();
    // The broken record in the middle is skipped with no extra press, within the same two frames
    // that a normal change is given.
    Engine::RunFrames(2);
    EXPECT_EQ(ShownContent(), "third");
    PressOk();
    // With nothing waiting, the layer is hidden during the press itself; no tick comes between.
    EXPECT_FALSE(layer->activeSelf());
}

TEST_F(MessageManagerTest, ClearAllDropsWaitingRecords) {
    bool shown = false;
    // The callback clears the manager from inside its own dialog's answer, and the closing of that
    // dialog must still go through afterwards.
    MessageManager::AddMessage(
        MessageNormalData::CreateYes("logout", [](const ObjectArray&) { MessageManager::ClearAllMessage(); }));
    MessageManager::AddMessage(MessageNormalData::CreateYes("never", [&](const ObjectArray&) { shown = true; }));
    MessageManager::AddMessage(MessageNormalData::CreateYes("never", [&](const ObjectArray&) { shown = true; }));
    PressOk();
    Engine::RunFor(1);
    EXPECT_FALSE(MessageManager::HasMessage());
    EXPECT_EQ(MessageManager::QueuedCount(), 0u);
    EXPECT_FALSE(shown);
    EXPECT_EQ(layer->transform()->childCount(), 0) << "the answered dialog cleared itself";
}

// A dialog let go of with the rest stays until it closes, and its own timer then closes it alone,
// not the dialog shown after it.
TEST_F(MessageManagerTest, ADialogClearedWithTheRestLeavesTheNextOneShown) {
    MessageManager::AddMessage(MessagePopTextData::CreateMsg("collected already"));
    Engine::RunFor(1);
    MessageManager::ClearAllMessage();
    Engine::Tick();
    EXPECT_FALSE(MessageManager::HasMessage());
    EXPECT_EQ(layer->transform()->childCount(), 1) << "not destroyed: it closes by itself";

    MessageManager::AddMessage(MessageNormalData::CreateYes("next", {}));
    // 1 s before the clear plus 2.5 s here passes the 3 s of the pop text, so its timer has fired
    // while "next" is on screen.
    Engine::RunFor(2.5);
    EXPECT_EQ(ShownContent(), "next");
    EXPECT_EQ(layer->transform()->childCount(), 1);
    // Closing the old text must not hide the layer, which now belongs to the new dialog.
    EXPECT_TRUE(layer->activeSelf());
}

TEST_F(MessageManagerTest, TheConsoleShowsTheDialogAndTakesATapOnItsButton) {
    std::ostringstream out;
    ConsolePresenter presenter(out);
    bool answered = false;
    auto data = MessageNormalData::CreateYesNo("Leave the game?", [&](const ObjectArray&) { answered = true; }, {});
    // The names are set before AddMessage, because the dialog is built from the record at once.
    data->TitleName = "Notice";
    data->EnterBtnName = "Leave";
    data->CancelBtnName = "Stay";
    MessageManager::AddMessage(data);
    Engine::Tick();
    const std::string shown = out.str();
    EXPECT_NE(shown.find("dialog shown: MessageNormal: Notice: Leave the game?: Leave: Stay"), std::string::npos)
        << shown;
    // The path is made of object names from the canvas down, and Execute takes the printed command
    // back as it stands.
    EXPECT_NE(shown.find("tap Canvas/SystemMsgLayer/MessageNormal/EnterBtn"), std::string::npos) << shown;

    presenter.Execute("tap Canvas/SystemMsgLayer/MessageNormal/EnterBtn");
    EXPECT_TRUE(answered);
    EXPECT_NE(out.str().find("dialog hidden: MessageNormal"), std::string::npos) << out.str();
}

// The answered dialog is gone before the next one is made: it never shares the layer with it, and
// the console announces each dialog shown once and hidden once.
TEST_F(MessageManagerTest, TheNextDialogComesOnlyOnceTheAnsweredOneIsGone) {
    std::ostringstream out;
    ConsolePresenter presenter(out);
    for (const char* text : {"Download this game now?", "Welcome"})
        MessageManager::AddMessage(MessageNormalData::CreateYes(text, {}));
    Engine::Tick();
    presenter.Execute("tap Canvas/SystemMsgLayer/MessageNormal/EnterBtn");
    // At most one, not exactly one: between two dialogs the layer may be empty.
    EXPECT_LE(layer->transform()->childCount(), 1) << "as answered";
    for (int frame = 0; frame < 3; ++frame) {
        Engine::Tick();
        EXPECT_LE(layer->transform()->childCount(), 1) << "frame " << frame;
    }
    EXPECT_EQ(ShownContent(), "Welcome");
    ASSERT_EQ(layer->transform()->childCount(), 1);
    EXPECT_EQ(layer->transform()->GetChild(0)->gameObject(), MessageManager::CurrentMessage()->gameObject());

    const std::string printed = out.str();
    auto count = [&printed](const std::string& line) {
        size_t n = 0;
        for (size_t at = printed.find(line); at != std::string::npos; at = printed.find(line, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("dialog shown: MessageNormal: Confirm: Download this game now?"), 1u) << printed;
    // One hidden against two shown, because "Welcome" is still up.
    EXPECT_EQ(count("dialog hidden: MessageNormal"), 1u) << printed;
    EXPECT_EQ(count("dialog shown: MessageNormal: Confirm: Welcome"), 1u) << printed;
}

}  // namespace
