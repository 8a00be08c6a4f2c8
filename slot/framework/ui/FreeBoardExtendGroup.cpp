/*
 * Plays a list of boards in order, each started by the end of the one before. A board reports to
 * OnComplete, which applies its closing settings, steps the index and plays the next board or
 * calls the stored callback. The index stays past the end afterwards, so ResetGroup has to run
 * before the chain can be shown again; until then Play only calls the callback.
 */
#include "slot/framework/ui/FreeBoardExtendGroup.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/FreeBoardExtendView.h"

#include <utility>

namespace Korvane::Slot {

// Null both for an index outside the list and for a board that no longer exists, so callers test
// one result.
Board* FreeBoardExtendGroup::Current() const {
    return curBoardIndex >= 0 && NeePlayNextBoard() ? boards[static_cast<size_t>(curBoardIndex)].Get() : nullptr;
}

void FreeBoardExtendGroup::Play(const std::string& value, Callback callBack) {
    if (callBack) callback = std::move(callBack);
    if (!NeedPlayBoard()) {
        if (callback) callback();
        return;
    }
    text = value;
    PlayCurrent();
}

void FreeBoardExtendGroup::PlayCurrent() {
    Board* board = Current();
    if (!board) {
        // A board gone from the scene ends the chain rather than stalling it.
        curBoardIndex = static_cast<int32_t>(boards.size());
        if (callback) callback();
        return;
    }
    board->SetVisible(true);
    board->Play(text, [this] { OnComplete(); });
}

void FreeBoardExtendGroup::OnComplete() {
    // Has to come before the index moves, because PlayBoardProcess looks up the current board
    // again to hide it.
    if (Board* board = Current()) PlayBoardProcess(board->playBoard);
    ++curBoardIndex;
    if (NeePlayNextBoard()) {
        PlayCurrent();
        return;
    }
    if (callback) callback();
}

void FreeBoardExtendGroup::PlayBoardProcess(const PlayBoard& playBoard) {
    if (!playBoard.keepShowing)
        if (Board* board = Current()) board->SetVisible(false);
    if (playBoard.sendClickEvent && freeBoardView) freeBoardView->SendClickEvent();
}

void FreeBoardExtendGroup::SetActive(bool active) { gameObject()->SetActive(active); }

void FreeBoardExtendGroup::OnSpinDown() {
    if (Board* board = Current()) board->OnSpinDown();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeBoardExtendGroup, "Korvane.Slot.FreeBoardExtendGroup") {
    using Korvane::Slot::FreeBoardExtendGroup;
    type.Base<engine::Behaviour>()
        .Field("freeBoardView", &FreeBoardExtendGroup::freeBoardView)
        .Field("boards", &FreeBoardExtendGroup::boards);
}
