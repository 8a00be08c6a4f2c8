/*
 * Checks that the transition board writes the round's total of free spins into its labels each
 * time it is activated. The total comes from the roundInfo of the shared SpinProxy, so a test sets
 * or clears that record before it activates the board.
 */
#include "engine/object/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/TransitionBoardView.h"

#include <string>

namespace {

using Korvane::Slot::SpinProxy;
using Korvane::Slot::TransitionBoardView;

// A board with its scene label and its screen-overlay label, enabled as the transition shows it.
class TransitionBoardTest : public slottest::SlotSceneFixture {
protected:
    // The pointer is null when a test has already destroyed its board.
    void TearDown() override {
        if (board) engine::Object::DestroyImmediate(board);
        SlotSceneFixture::TearDown();
    }
    TransitionBoardView* MakeBoard(bool withSceneLabel, bool withScreenLabel) {
        board = engine::GameObject::Create("TransitionBoard");
        // Stays inactive until the labels are assigned, so that the first activation already finds
        // them.
        board->SetActive(false);
        auto* view = board->AddComponent<TransitionBoardView>();
        if (withSceneLabel) view->tmp_FreeSpinCount = board->AddComponent<engine::TextMesh>();
        if (withScreenLabel) view->tmp_FreeSpinCount_gui = board->AddComponent<engine::Text>();
        return view;
    }
    engine::GameObject* board = nullptr;
};

TEST_F(TransitionBoardTest, ShownItWritesTheRoundsTotalOfFreeSpinsInEachLabelItHas) {
    // Either label may be missing; the flags choose which ones the board gets.
    struct Case {
        bool sceneLabel, screenLabel;
    } cases[] = {{true, true}, {true, false}, {false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sceneLabel) + std::to_string(c.screenLabel));
        // Sets a new record, so the 8 left by the previous case does not carry over.
        Shared<SpinProxy>()->roundInfo.emplace().totalRound = 12;
        TransitionBoardView* view = MakeBoard(c.sceneLabel, c.screenLabel);
        board->SetActive(true);
        if (c.sceneLabel) {
            EXPECT_EQ(view->tmp_FreeSpinCount->text, "12");
        }
        if (c.screenLabel) {
            EXPECT_EQ(view->tmp_FreeSpinCount_gui->text(), "12");
        }

        // Shown again for a later free game, it reads that game's total.
        board->SetActive(false);
        Shared<SpinProxy>()->roundInfo->totalRound = 8;
        board->SetActive(true);
        if (c.screenLabel) {
            EXPECT_EQ(view->tmp_FreeSpinCount_gui->text(), "8");
        }
        engine::Object::DestroyImmediate(board);
        // Keeps TearDown from destroying the same board again.
        board = nullptr;
    }
}

TEST_F(TransitionBoardTest, WithoutARoundRecordTheBoardKeepsItsText) {
    Shared<SpinProxy>()->roundInfo.reset();
    TransitionBoardView* view = MakeBoard(false, true);
    // Set before activation, so a board that wrote without a record would overwrite it.
    view->tmp_FreeSpinCount_gui->SetText("FREE");
    board->SetActive(true);
    EXPECT_EQ(view->tmp_FreeSpinCount_gui->text(), "FREE");
}

}  // namespace
