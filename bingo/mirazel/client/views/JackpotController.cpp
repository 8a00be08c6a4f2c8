#include "bingo/mirazel/client/views/JackpotController.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Mirazel::JackpotController, "Korvane.Bingo.Mirazel.JackpotController") {
    type.Base<Korvane::Bingo::Client::JackpotController>();
}

namespace Korvane::Bingo::Mirazel {

// The blackout meter starts at the bet's figure before the first broadcast comes.
void JackpotController::Start() { OpenBlackoutMeterOnTheBet(1000000); }

}  // namespace Korvane::Bingo::Mirazel
