/*
 * Copies the bet levels and line or way options of the stored init reply into the balance model.
 * The work is driven by a message, not by Execute: the init model's setup message reaches
 * OnLevelChange, which hands the stored entity to SetOptions.
 */
#include "slot/framework/parsers/LvInfoParserCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/InitProxy.h"

namespace Korvane::Slot {

void LvInfoParserCmd::Execute(engine::Behaviour*) { isLazy = true; }

void LvInfoParserCmd::SetOptions(const Protocol::InitResponseEntity& entity) {
    if (!balanceProxy) return;
    // A list the reply does not carry is passed on as an empty one, so both setters are called for
    // every reply.
    balanceProxy->SetBetOptions(entity.validBetLevels.value_or(engine::OrderedMap<int32_t, int32_t>{}), 1);
    balanceProxy->SetLineWayInfoOption(entity.lineWayInfoList.value_or(std::vector<Protocol::LineWayInfo>{}));
}

void LvInfoParserCmd::OnLevelChange() {
    if (!initProxy || !initProxy->entity) {
        if (logger) logger->LogError("OnLevelChange: the init model holds no reply; the bet options stay as they are");
        return;
    }
    SetOptions(*initProxy->entity);
}

}  // namespace Korvane::Slot

// The attribute ties OnLevelChange to its message name, and the "inject" tags mark the fields to
// be filled from outside.
ENGINE_TYPE(Korvane::Slot::LvInfoParserCmd, "Korvane.Slot.LvInfoParserCmd") {
    using Korvane::Slot::LvInfoParserCmd;
    type.Base<Korvane::ICommand>()
        .Field("balanceProxy", &LvInfoParserCmd::balanceProxy, {{"inject"}})
        .Field("initProxy", &LvInfoParserCmd::initProxy, {{"inject"}})
        .Field("slotAgentProxy", &LvInfoParserCmd::slotAgentProxy, {{"inject"}})
        .Method("OnLevelChange", &LvInfoParserCmd::OnLevelChange,
                {MessageListenerAttribute(LvInfoParserCmd::ON_INIT_DATA_SETUP)});
}
