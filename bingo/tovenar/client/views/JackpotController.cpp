#include "bingo/tovenar/client/views/JackpotController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PatternBingoModel.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Decimal.h"
#include "engine/runtime/NetFormat.h"

using RIZori::PatternBingoModel;

ENGINE_TYPE(Korvane::Bingo::Tovenar::JackpotController, "Korvane.Bingo.Tovenar.JackpotController") {
    type.Base<Korvane::Bingo::Client::JackpotController>();
}

namespace Korvane::Bingo::Tovenar {

// Only the jackpot value acts on the panel, so it is the only notice heard.
const std::vector<int32_t>& JackpotController::Codes() {
    static const std::vector<int32_t> codes{BingoNotice::JackpotBroadcast};
    return codes;
}

uint64_t JackpotController::OpeningPool(int32_t bet, float denom) {
    const engine::Decimal value = engine::Decimal(bet) * engine::Decimal::FromFloat(denom) * engine::Decimal(10000);
    return value.IsNegative() ? 0u : value.ToUInt64();
}

void JackpotController::Start() {
    m_iPoolAmount = 3;
    const PatternBingoModel* model = PatternBingoModel::Current();
    if (!model) return;
    SetSinglePoolImmediate(0, OpeningPool(model->iBet(), model->fCurrentDenom()));
    PBDebug::LogError(engine::NetFormat::Format("fCurrentDenom {0}", model->fCurrentDenom()));
}

void JackpotController::OnEnable() {
    for (int32_t code : Codes()) PBNotificationCenter::Instance().Attach(this, code);
}

void JackpotController::OnDisable() {
    for (int32_t code : Codes()) PBNotificationCenter::Instance().Detach(this, code);
}

// Only the jackpot value acts: pool 1 takes the first at once and rolls to every later one.
void JackpotController::OnNotify(const Notification& notify) {
    if (notify.m_iMsgCode != BingoNotice::JackpotBroadcast) return;
    if (!notify.m_data.Is<int32_t>() || notify.m_data.As<int32_t>() < 0) {
        PBDebug::LogError("JackpotController: a jackpot value that is no amount");
        return;
    }
    // In cents in 64 bits, so no value the wire carries wraps.
    const uint64_t score = static_cast<uint64_t>(notify.m_data.As<int32_t>()) * 100u;
    SendToPool(1, m_bIsFirstShowJackPot ? "SetScoreImmediate" : "SetScore", score);
    m_bIsFirstShowJackPot = false;
}

}  // namespace Korvane::Bingo::Tovenar
