/*
 * Converts a jackpot pool to the current bet's share and opens the blackout meter when the view
 * starts. The bet is read from the model at each conversion, so a later call follows a changed
 * bet.
 */
#include "bingo/fennick/client/views/JackpotController.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/PatternBingoModel.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"

#include <cmath>

ENGINE_TYPE(Korvane::Bingo::Fennick::JackpotController, "Korvane.Bingo.Fennick.JackpotController") {
    type.Base<Korvane::Bingo::Client::JackpotController>();
}

namespace Korvane::Bingo::Fennick {

uint64_t JackpotController::ChangeDifferenceBet(uint64_t r_uScore) {
    PBDebug::LogError(engine::NetFormat::Format("r_uSocre {0}", r_uScore));
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    const int32_t bet = model ? model->iBet() : 0;
    const double score = static_cast<double>(r_uScore);
    // The floor comes before the scaling, so fractions of a unit are dropped: 37 gives 300 at bet
    // 1, 700 at bet 2 and 3700 otherwise, including bet 0 when there is no model.
    if (bet == 1) return static_cast<uint64_t>(std::floor(score / 10.0)) * 100u;
    if (bet == 2) return static_cast<uint64_t>(std::floor(score / 5.0)) * 100u;
    return r_uScore * 100u;
}

// The blackout meter starts at the bet's figure before the first broadcast comes.
void JackpotController::Start() { OpenBlackoutMeterOnTheBet(1000000); }

}  // namespace Korvane::Bingo::Fennick
