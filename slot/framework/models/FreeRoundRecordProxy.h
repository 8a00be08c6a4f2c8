#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/ReplyRecordCache.h"

#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot {

// A title's record of each free round, read from the round's extend info by ReadRecord, the
// title's own reading.
template <class Record>
class FreeRoundRecordProxy : public IProxy {
public:
    using FreeRecord = std::optional<Record>;

    virtual FreeRecord ReadRecord(const lobbyrecord::Json& extend) const = 0;

    // The records of every free round of `reply`, read once per reply.
    const std::vector<FreeRecord>& FreeRoundRecords(const std::shared_ptr<Protocol::SpinResponseEntity>& reply) {
        return records_.FreeRounds(reply, [this](const lobbyrecord::Json& extend) { return ReadRecord(extend); });
    }

    // The record of the spin `spin` shows: its free round's when the reply holds that round
    // (`inReply`), else its own extend info's.
    FreeRecord RoundRecord(const SpinProxy& spin, bool& inReply) {
        const std::vector<FreeRecord>& records = FreeRoundRecords(spin.entity);
        const int32_t taken = spin.freeResultIndex();
        inReply = taken >= 0 && static_cast<size_t>(taken) < records.size();
        return inReply ? records[static_cast<size_t>(taken)] : ReadRecord(spin.extendInfo);
    }
    FreeRecord RoundRecord(const SpinProxy& spin) {
        bool inReply = false;
        return RoundRecord(spin, inReply);
    }

    // The record of the free round numbered 1 when `spin`'s reply starts its free game there; none
    // otherwise. A free game left in play comes back past that round with the reply still holding it.
    FreeRecord FirstRoundRecord(const SpinProxy& spin) {
        const Protocol::FreeGameResult* free = spin.FreeResult();
        if (!free || !free->freeGameOneRoundResult || free->freeGameOneRoundResult->empty()) return std::nullopt;
        const auto& first = free->freeGameOneRoundResult->front().roundInfo;
        if (!first || first->roundNumber != 1) return std::nullopt;
        return FreeRoundRecords(spin.entity).front();
    }

private:
    Protocol::ReplyRecordCache<FreeRecord> records_;
};

}  // namespace Korvane::Slot
