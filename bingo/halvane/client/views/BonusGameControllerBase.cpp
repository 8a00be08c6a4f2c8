/*
 * Counts down a view's wait frame by frame, with a negative value meaning that no wait is running.
 */
#include "bingo/halvane/client/views/BonusGameControllerBase.h"

#include "bingo/common/client/PBController.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusGameControllerBase, "Korvane.Bingo.Halvane.BonusGameControllerBase") {
    type.Base<engine::Behaviour>();
}

bool BonusGameControllerBase::Elapse(float& left, bool lockAware) {
    if (left < 0) return false;
    if (lockAware && Client::PBController::MachineLock()) return false;
    // With 0.03 left and frames of 0.02, the first call leaves 0.01 and the second goes below
    // zero, returns true and parks the value at -1.
    left -= engine::Time::deltaTime();
    if (left >= 0) return false;
    left = -1;
    return true;
}

}  // namespace Korvane::Bingo::Halvane
