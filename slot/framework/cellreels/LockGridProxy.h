#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/ReplyRecordCache.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Korvane::Slot {

// The lock grid of the spin being shown, a title's `Record` with its `lockWildPosition`. Its
// reading (ReadRecord, FreeRoundRecords) is defined in LockGridRead.h, which the title's proxy
// source includes and instantiates this class with.
template <class Record>
class LockGridProxy : public IProxy {
public:
    using FreeRecord = std::optional<Record>;

    // None when the spin carries no grid, or one that does not read.
    const FreeRecord& extendInfo() const { return extendInfo_; }
    // Keeps the record and tells the bus.
    virtual void SetExtendInfo(FreeRecord record) {
        extendInfo_ = std::move(record);
        if (listener) listener->Broadcast(dataComplete_);
    }

    // The records of every free round of `reply`, read once per reply.
    const std::vector<FreeRecord>& FreeRoundRecords(const std::shared_ptr<Protocol::SpinResponseEntity>& reply);
    FreeRecord ReadRecord(const lobbyrecord::Json& extend) const;

    // Keeps the record of the spin `spin` shows: its free round's, else its own extend info's.
    void TakeSpin(const SpinProxy& spin) {
        const std::vector<FreeRecord>& records = FreeRoundRecords(spin.entity);
        const int32_t taken = spin.freeResultIndex();
        SetExtendInfo(taken >= 0 && static_cast<size_t>(taken) < records.size() ? records[static_cast<size_t>(taken)]
                                                                                 : ReadRecord(spin.extendInfo));
    }

protected:
    // `dataComplete` is the title's event told when a record is kept.
    explicit LockGridProxy(std::string_view dataComplete) : dataComplete_(dataComplete) {}

private:
    std::string_view dataComplete_;
    FreeRecord extendInfo_;
    Protocol::ReplyRecordCache<FreeRecord> records_;
};

}  // namespace Korvane::Slot
