#pragma once

#include "engine/tween/Tween.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"

namespace Korvane::Slot::Quibbert {

// Opens the start board; when it closes the lock cells switch to their respin look, and the
// wait-for-touch board follows the switch.
class FeatureStartMediator_Quibbert : public FreeBoardViewMediator {
public:
    void ShowStartBoard() override;
    void ChangeReelBoardComplete();

protected:
    void OnStartBoardComplete() override;

private:
    engine::Tween click_;
};

}  // namespace Korvane::Slot::Quibbert
