#include "slot/games/Quibbert/ChangeFreeGameStripCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/ReelEvent.h"

#include <charconv>
#include <string>
#include <vector>

namespace Korvane::Slot::Quibbert {

void ChangeFreeGameStripCmd::ChangeStrip() {
    engine::Random& random = engine::Random::Global();
    for (size_t s = 0; s < spinProxy->strips.size(); ++s) {
        std::vector<int32_t>& strip = spinProxy->strips[s];
        // One copy per strip, so no strip's stop symbols overwrite another's.
        std::vector<int32_t> replacement = changeStrip;
        while (replacement.size() < strip.size())
            replacement.push_back(random.Next(RANDOM_SYMBOL_FROM, RANDOM_SYMBOL_TO));
        // Every row of the window the reel stops at keeps the strip's symbol, so the reel shows the
        // screen the server sent; a stop the strip does not have keeps nothing.
        const auto length = static_cast<int32_t>(strip.size());
        const size_t rows = s < spinProxy->screenSymbol.size() ? spinProxy->screenSymbol[s].size() : 1;
        if (s < spinProxy->rngInfo.size() && length > 0 && spinProxy->rngInfo[s] >= 0) {
            for (size_t row = 0; row < rows; ++row) {
                const auto at = static_cast<size_t>((spinProxy->rngInfo[s] + static_cast<int32_t>(row)) % length);
                if (at < replacement.size()) replacement[at] = strip[at];
            }
        }
        strip = std::move(replacement);
    }
    if (listener) listener->Broadcast(ReelEvent::REFRESH_STRIP);
    SetisJobComplete(true);
}

void ChangeFreeGameStripCmd::SetStrip() {
    changeStrip.clear();
    std::string text;
    for (char c : changeStripStr)
        if (c != '\t' && c != '\n' && c != '\r') text += c;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + comma, value);
        // A part that is no number is left out rather than read as 0.
        if (error == std::errc() && end == text.data() + comma) changeStrip.push_back(value);
        start = comma + 1;
    }
}

}  // namespace Korvane::Slot::Quibbert

namespace {
using L = MessageListenerAttribute;
namespace Q = Korvane::Slot::Quibbert;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Quibbert::ChangeFreeGameStripCmd, "Korvane.Slot.Quibbert.ChangeFreeGameStripCmd") {
    using C = Q::ChangeFreeGameStripCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("changeStripStr", &C::changeStripStr)
        .Field("changeStrip", &C::changeStrip)
        .Method("ChangeStrip", &C::ChangeStrip, {L(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)})
        .Method("SetStrip", &C::SetStrip);
}
