/*
 * Rewrites combined symbol codes once the win parser announces its end. Execute does nothing, so
 * the state stays open until that message reaches ParseWinSymbol.
 */
#include "slot/games/Brevanor/Brevanor_MixSymbolParserCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"

namespace Korvane::Slot::Brevanor {

void Brevanor_MixSymbolParserCmd::ParseWinSymbol() {
    // A symbol of 999 stays and 1000 becomes 0. Without win data nothing changes, yet the job
    // still completes.
    if (winProxy->winParseData)
        for (WinInfo& win : winProxy->winParseData->winInfos)
            if (win.winSymbol > 999) win.winSymbol = 0;
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::Brevanor_MixSymbolParserCmd, "Korvane.Slot.Brevanor.Brevanor_MixSymbolParserCmd") {
    using Korvane::Slot::Brevanor::Brevanor_MixSymbolParserCmd;
    type.Base<Korvane::ICommand>()
        .Field("winProxy", &Brevanor_MixSymbolParserCmd::winProxy, {{"inject"}})
        .Method("ParseWinSymbol", &Brevanor_MixSymbolParserCmd::ParseWinSymbol,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_WIN_DATA_PARSER_COMPLETE)});
}
