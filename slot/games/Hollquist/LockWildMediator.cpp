#include "slot/games/Hollquist/LockWildMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/TwentyReelGrid.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Hollquist/FeatureEvent.h"

#include <cmath>

namespace Korvane::Slot::Hollquist {

void LockWildMediator::OnReelSymbolSetup() {
    if (view && reelProxy) view->Init(reelProxy->allSymbols);
}

void LockWildMediator::OnDataSetup() {
    const FreeRecord& record = featureProxy ? featureProxy->extendInfo() : FreeRecord();
    if (!view || !record) return;
    for (int32_t i = 0; i < TwentyReelGrid::kColumns; ++i)
        for (int32_t j = 0; j < TwentyReelGrid::kRows; ++j)
            if (record->Covered(i, j)) view->Show(i, j);
}

void LockWildMediator::OnWinSymbolShow() {
    if (!view || !winProxy) return;
    view->Hide(static_cast<int32_t>(std::lround(winProxy->winSymbolChangePos.x)),
               static_cast<int32_t>(std::lround(winProxy->winSymbolChangePos.y)));
}

void LockWildMediator::OnFreeGameComplete() {
    if (view) view->Clear();
}

}  // namespace Korvane::Slot::Hollquist

ENGINE_TYPE(Korvane::Slot::Hollquist::LockWildMediator, "Korvane.Slot.Hollquist.LockWildMediator") {
    using Korvane::Slot::Hollquist::LockWildMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &LockWildMediator::featureProxy, {{"inject"}})
        .Field("reelProxy", &LockWildMediator::reelProxy, {{"inject"}})
        .Field("winProxy", &LockWildMediator::winProxy, {{"inject"}})
        .Method("OnReelSymbolSetup", &LockWildMediator::OnReelSymbolSetup,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnDataSetup", &LockWildMediator::OnDataSetup,
                {MessageListenerAttribute(Korvane::Slot::Hollquist::FeatureEvent::ON_FEATURE_DATA_COMPLETE)})
        .Method("OnWinSymbolShow", &LockWildMediator::OnWinSymbolShow,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_WIN_SYMBOL_SHOW)})
        .Method("OnFreeGameComplete", &LockWildMediator::OnFreeGameComplete,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD)});
}
