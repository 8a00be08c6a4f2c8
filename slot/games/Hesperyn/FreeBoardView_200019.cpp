/*
 * Shows the board between two bouts, switches to the next bout's music and, once the board's count
 * ends, finishes through OnStartComplete like a start board. Waiting for a click is turned off
 * meanwhile, and the former setting travels in the callback to be restored at the end.
 */
#include "slot/games/Hesperyn/FreeBoardView_200019.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Hesperyn {

FreeBoardView_200019::FreeBoardView_200019() {
    delayTimeWithoutStartBoard = 5;
    startBoardDuration = 3;
    retriggerBoardDuration = 3;
    completeBoardDuration = 3;
}

void FreeBoardView_200019::OnEnable() {
    FreeBoardView::OnEnable();
    if (extraRoundBoardR2) extraRoundBoardR2->SetVisible(false);
    if (extraRoundBoardR3) extraRoundBoardR3->SetVisible(false);
}

void FreeBoardView_200019::ShowExtraRoundBoard(int32_t curBout) {
    const bool ignoredBefore = ignoreWaitForClick;
    ignoreWaitForClick = true;
    // The bout 2 board is the fallback: a curBout of 0, from a spin without its record, shows it
    // but leaves the music as it is.
    engine::Ref<FreeBoardGroup> board = extraRoundBoardR2;
    if (curBout == 2) {
        board = extraRoundBoardR3;
        if (soundService) soundService->PlayBGM(freeGameBGM_R3);
    } else if (curBout == 1) {
        if (soundService) soundService->PlayBGM(freeGameBGM_R2);
    }
    // A scene without the board still starts the next bout.
    if (!board) return OnExtraRoundBoardEnd(nullptr, ignoredBefore);
    board->SetVisible(true);
    // The board and the former setting are captured by value, since the count ends long after this
    // method has returned.
    board->PlayBoard(std::string(), nullptr, engine::WeakBind(this, [board, ignoredBefore](FreeBoardView_200019& view) {
                         view.OnExtraRoundBoardEnd(board.Get(), ignoredBefore);
                     }));
}

void FreeBoardView_200019::OnExtraRoundBoardEnd(FreeBoardGroup* board, bool ignoredBefore) {
    if (board) board->SetVisible(false);
    // Called while ignoreWaitForClick is still true, so the bout's board ends without a touch;
    // restoring the setting first would bring the wait back.
    OnStartComplete();
    // The free game's own start board keeps the scene's choice of waiting for a touch.
    ignoreWaitForClick = ignoredBefore;
}

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::FreeBoardView_200019, "Korvane.Slot.Hesperyn.FreeBoardView_200019") {
    using Korvane::Slot::Hesperyn::FreeBoardView_200019;
    type.Base<Korvane::Slot::FreeBoardView>()
        .Field("extraRoundBoardR2", &FreeBoardView_200019::extraRoundBoardR2)
        .Field("extraRoundBoardR3", &FreeBoardView_200019::extraRoundBoardR3)
        .Field("freeGameBGM_R2", &FreeBoardView_200019::freeGameBGM_R2)
        .Field("freeGameBGM_R3", &FreeBoardView_200019::freeGameBGM_R3);
}
