#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/Board.h"
#include "slot/framework/ui/FreeBoardExtendGroup.h"

#include <memory>

namespace Korvane::Slot {

class CompleteBoardExtraMediator;

// Sits on the complete chain and puts the board for a free game that won, or for one that won
// nothing, into the chain before it plays.
class CompleteBoardExtraView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<CompleteBoardExtraMediator> mediator;  // injected
    engine::Ref<FreeBoardExtendGroup> freeBoardExtendGroup;
    engine::Ref<Board> completeBoard_HavWin;
    engine::Ref<Board> completeBoard_NoWin;

    CompleteBoardExtraView() = default;
    CompleteBoardExtraView(const CompleteBoardExtraView&) = default;

    // Throws QORException when the chain holds neither complete board.
    void SetCompleteBoard(bool havWin);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot
