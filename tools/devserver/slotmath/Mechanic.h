#pragma once

#include "tools/devserver/slotmath/MathReader.h"
#include "tools/devserver/slotmath/SlotMath.h"

#include <cstdint>
#include <string>
#include <vector>

namespace slotmath {

// Where a mechanic's key sits in the math file, and so when it is read: the features of the
// title's screens beside the free game, those inside "freeGame" before its choices, those that
// play beside the free game once it is read.
enum class MechanicStage { BeforeFreeGame, FreeGame, AfterFreeGame };

// What a mechanic's parser reads from.
struct MechanicInput {
    const reader::Json& file;   // the whole math file
    const reader::Json& value;  // the mechanic's own member
    const std::string& where;   // the member's path, for the errors
    const reader::SymbolNames& names;
};

// A mechanic of the slot maths: its key in the math file and the parser that fills its state in
// the title's math. Each mechanic registers itself from its own file in mechanics/.
struct Mechanic {
    const char* key;
    MechanicStage stage;
    // Within a stage, lower reads first: a mechanic checks those before it that it cannot stand beside.
    int32_t order;
    void (*parse)(const MechanicInput& input, SlotMath& math);
    // A free-game mechanic's members of each free-game choice, read once the choice's own are.
    void (*parseChoice)(const MechanicInput& choice, const SlotMath& math, FreeGameChoice& rules) = nullptr;
};

// Every registered mechanic, by stage and order.
const std::vector<Mechanic>& Mechanics();

// Registers a mechanic at static initialisation; a key taken twice in one stage is a build fault
// and throws std::logic_error.
struct MechanicRegistration {
    explicit MechanicRegistration(const Mechanic& mechanic);
};

}  // namespace slotmath
