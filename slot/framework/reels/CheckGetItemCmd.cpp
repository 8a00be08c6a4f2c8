/*
 * Looks into each spin reply for a treasure drop and tells the reels which kind of item symbol to
 * show. The event ON_SPIN_DATA_SETUP starts the work, and the outcome is left in
 * ReelProxy::symbolItemType.
 */
#include "slot/framework/reels/CheckGetItemCmd.h"

#include "app/bridge/TreasureDropData.h"
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/protocol/ExtendRecord.h"

#include <string>

namespace Korvane::Slot {

// Running the command only sets this flag; the drop is handled in OnSpinDataSetup.
void CheckGetItemCmd::Execute(engine::Behaviour*) { isLazy = true; }

void CheckGetItemCmd::OnSpinDataSetup() {
    if (!spinProxy || !spinProxy->entity || !reelProxy) return;
    std::string error;
    const std::optional<TreasureDropData> drop =
        Protocol::ReadExtendRecord<TreasureDropData>(spinProxy->entity->treasureDropData, error);
    if (!drop) {
        // A reply without a drop is the usual case; a broken one is worth a line.
        if (logger && !spinProxy->entity->treasureDropData.is_null()) logger->LogError("treasureDropData " + error);
        return;
    }
    // Collections are tested first, so a reply with one collection and two items marks
    // SYMBOL_ITEM_COLLECTION. When both lists are empty, symbolItemType keeps the value it had.
    if (!drop->collections.empty()) {
        if (logger) logger->Log("Get Collection " + drop->collections.front().name.value_or(""));
        reelProxy->symbolItemType = ReelProxy::SYMBOL_ITEM_COLLECTION;
    } else if (!drop->items.empty()) {
        if (logger) logger->Log("Get Item " + drop->items.front().itemName);
        reelProxy->symbolItemType = ReelProxy::SYMBOL_ITEM_CARD;
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::CheckGetItemCmd, "Korvane.Slot.CheckGetItemCmd") {
    using Korvane::Slot::CheckGetItemCmd;
    // The attribute on OnSpinDataSetup ties it to the event; nothing in this class calls the
    // method itself.
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &CheckGetItemCmd::spinProxy, {{"inject"}})
        .Field("reelProxy", &CheckGetItemCmd::reelProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &CheckGetItemCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
