#pragma once

#include "app/bridge/MachineInfo.h"

#include <cstdint>
#include <map>
#include <optional>

// The machine the player sits at in each slot title, kept for the run: the game counts its spins
// since the last free game and big win into the record it is handed, and the record it leaves
// goes back to it when the title opens again.
class SlotMachineSeats {
public:
    // Every title stands in the lobby's one hall. Its machines have no numbers to show: the
    // game's lobby buttons then show none.
    static constexpr const char* kHallName = "Main hall";

    // The record handed to the game of `gameId` as it opens.
    MachineInfo Seat(int32_t gameId) const;
    // What the game of `gameId` left in its record as it closes; none keeps the record as it was.
    void Leave(int32_t gameId, const std::optional<MachineInfo>& left);

private:
    std::map<int32_t, MachineInfo> seats_;
};
