#include "app/lobby/SlotMachineSeats.h"

MachineInfo SlotMachineSeats::Seat(int32_t gameId) const {
    if (const auto seat = seats_.find(gameId); seat != seats_.end()) return seat->second;
    MachineInfo machine;
    machine.MachineNumber = kMachineNumber;
    return machine;
}

void SlotMachineSeats::Leave(int32_t gameId, const std::optional<MachineInfo>& left) {
    if (left) seats_.insert_or_assign(gameId, *left);
}
