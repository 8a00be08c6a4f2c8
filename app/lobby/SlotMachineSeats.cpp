/*
 * Looks up and replaces the machine record of each title; a title without one gets a default
 * record, which Seat does not store.
 */
#include "app/lobby/SlotMachineSeats.h"

MachineInfo SlotMachineSeats::Seat(int32_t gameId) const {
    const auto seat = seats_.find(gameId);
    return seat != seats_.end() ? seat->second : MachineInfo();
}

void SlotMachineSeats::Leave(int32_t gameId, const std::optional<MachineInfo>& left) {
    if (left) seats_.insert_or_assign(gameId, *left);
}
