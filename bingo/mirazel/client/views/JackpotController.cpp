#include "bingo/mirazel/client/views/JackpotController.h"

#include "bingo/common/PatternBingoModel.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

ENGINE_TYPE(Korvane::Bingo::Mirazel::JackpotController, "Korvane.Bingo.Mirazel.JackpotController") {
    type.Base<Korvane::Bingo::Client::JackpotController>();
}

namespace Korvane::Bingo::Mirazel {

// The blackout meter starts at the bet's figure before the first broadcast comes.
void JackpotController::Start() {
    m_iPoolAmount = 3;
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    if (!model) return;
    // The denomination rounds half to even, as the conversion to a whole number does.
    const auto denom = static_cast<uint64_t>(std::nearbyint(std::max(model->fCurrentDenom(), 0.0f)));
    const auto bet = static_cast<uint64_t>(std::max(model->iBet(), 0));
    SendToPool(blackoutMeter_, "SetScoreImmediate", bet * denom * 1000000u);
}

}  // namespace Korvane::Bingo::Mirazel
