#pragma once

// The full JSON library (through ExtendRecord.h): include from sources only.
#include "slot/framework/cellreels/LockGridProxy.h"
#include "slot/framework/cellreels/TwentyReelGrid.h"
#include "slot/framework/protocol/ExtendRecord.h"

#include <optional>
#include <string>

namespace Korvane::Slot::TwentyReelGrid {

// A spin's lock-grid record (its `lockWildPosition` [column][row]); none, with the reason in
// `error`, when it does not read or its grid is not five columns of four cells.
template <class Record>
std::optional<Record> ReadLockGrid(const lobbyrecord::Json& extend, std::string& error) {
    std::optional<Record> record = Protocol::ReadExtendRecord<Record>(extend, error);
    if (!record) return record;
    if (std::string fault = ShapeFault(record->lockWildPosition); !fault.empty()) {
        error = "lockWildPosition " + fault;
        return std::nullopt;
    }
    return record;
}

}  // namespace Korvane::Slot::TwentyReelGrid

namespace Korvane::Slot {

template <class Record>
std::optional<Record> LockGridProxy<Record>::ReadRecord(const lobbyrecord::Json& extend) const {
    if (extend.is_null()) return std::nullopt;
    std::string error;
    FreeRecord record = TwentyReelGrid::ReadLockGrid<Record>(extend, error);
    if (!record && this->logger) this->logger->LogError("The round's extendInfo " + error + "; no locked wilds");
    return record;
}

}  // namespace Korvane::Slot
