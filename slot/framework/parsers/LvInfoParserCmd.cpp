#include "slot/framework/parsers/LvInfoParserCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/models/BalanceProxy.h"

namespace Korvane::Slot {

void LvInfoParserCmd::Execute(engine::Behaviour*) { isLazy = true; }

void LvInfoParserCmd::SetOptions(const Protocol::InitResponseEntity& entity) {
    if (!balanceProxy) return;
    balanceProxy->SetBetOptions(entity.validBetLevels.value_or(engine::OrderedMap<int32_t, int32_t>{}), 1);
    balanceProxy->SetLineWayInfoOption(entity.lineWayInfoList.value_or(std::vector<Protocol::LineWayInfo>{}));
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LvInfoParserCmd, "Korvane.Slot.LvInfoParserCmd") {
    using Korvane::Slot::LvInfoParserCmd;
    type.Base<Korvane::ICommand>()
        .Field("balanceProxy", &LvInfoParserCmd::balanceProxy, {{"inject"}})
        .Field("slotAgentProxy", &LvInfoParserCmd::slotAgentProxy, {{"inject"}});
}
