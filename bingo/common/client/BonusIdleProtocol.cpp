/*
 * Turns a stretch of player inactivity into one notice: the owner calls Arm when a wait begins,
 * Tick each frame and Cancel when it ends.
 */
#include "bingo/common/client/BonusIdleProtocol.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/client/PBController.h"
#include "engine/input/Input.h"

namespace Korvane::Bingo::Client {

bool BonusIdleProtocol::PlayOrExtraBallReleased() {
    return engine::Input::GetKeyUp(engine::KeyCode::Space) || engine::Input::GetButtonUp("Play") || ExtraBallReleased();
}

bool BonusIdleProtocol::ExtraBallReleased() {
    return engine::Input::GetKeyUp(engine::KeyCode::Return) || engine::Input::GetButtonUp("ExtraBall");
}

// A repeated call leaves left_ alone, so it does not put the notice off.
void BonusIdleProtocol::Arm() {
    if (running_) return;
    running_ = true;
    left_ = kCheckIdleTime;
}

bool BonusIdleProtocol::Tick(const void* sender, float deltaTime) {
    if (!running_ || PBController::MachineLock()) return false;
    left_ -= deltaTime;
    if (left_ > 0) return false;
    running_ = false;
    PBNotificationCenter::Instance().PostNotification(sender, BingoNotice::StartDecreaseGageTable);
    return true;
}

// Posts even with no count running, which also covers a wait whose idle notice has already gone
// out.
void BonusIdleProtocol::Cancel(const void* sender) {
    running_ = false;
    PBNotificationCenter::Instance().PostNotification(sender, BingoNotice::StopDecreaseGageTable);
}

}  // namespace Korvane::Bingo::Client
