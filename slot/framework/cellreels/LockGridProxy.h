#pragma once

#include "slot/framework/models/FreeRoundRecordProxy.h"

#include <optional>
#include <string_view>

namespace Korvane::Slot {

// The lock grid of the spin being shown, a title's `Record` with its `lockWildPosition`. Its
// reading (ReadRecord) is defined in LockGridRead.h, which the title's proxy source includes and
// instantiates this class with.
template <class Record>
class LockGridProxy : public FreeRoundRecordProxy<Record> {
public:
    using FreeRecord = std::optional<Record>;

    // None when the spin carries no grid, or one that does not read.
    const FreeRecord& extendInfo() const { return extendInfo_; }
    // Keeps the record and tells the bus.
    virtual void SetExtendInfo(FreeRecord record) {
        extendInfo_ = std::move(record);
        if (this->listener) this->listener->Broadcast(dataComplete_);
    }

    FreeRecord ReadRecord(const lobbyrecord::Json& extend) const override;

    // Keeps the record of the spin `spin` shows.
    void TakeSpin(const SpinProxy& spin) { SetExtendInfo(this->RoundRecord(spin)); }
    // Drops the record as the free game ends: the base spins after it carry none, and only the
    // free scene reads one in.
    void ClearExtendInfo() { extendInfo_.reset(); }

protected:
    // `dataComplete` is the title's event told when a record is kept.
    explicit LockGridProxy(std::string_view dataComplete) : dataComplete_(dataComplete) {}

private:
    std::string_view dataComplete_;
    FreeRecord extendInfo_;
};

}  // namespace Korvane::Slot
