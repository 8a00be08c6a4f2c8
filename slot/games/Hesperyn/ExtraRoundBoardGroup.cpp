/*
 * Calls back after kShowSeconds through a tween targeted at the board, so destroying the board
 * first drops the pending callback.
 */
#include "slot/games/Hesperyn/ExtraRoundBoardGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Slot::Hesperyn {

// The text and sprite are ignored, and an empty callback is allowed.
void ExtraRoundBoardGroup::PlayBoard(const std::string&, const std::shared_ptr<engine::Sprite>&, Callback callBack) {
    engine::Tweens::DelayedCall(kShowSeconds, [callBack = std::move(callBack)] {
        if (callBack) callBack();
    }).SetTarget(this);
}

void ExtraRoundBoardGroup::OnDestroy() { engine::Tweens::Kill(this); }

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::ExtraRoundBoardGroup, "Korvane.Slot.Hesperyn.ExtraRoundBoardGroup") {
    type.Base<Korvane::Slot::FreeBoardGroup>();
}
