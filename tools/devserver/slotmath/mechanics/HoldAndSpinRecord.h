#pragma once

#include "tools/devserver/slotmath/MechanicPlay.h"

#include <cstdint>

// The hold-and-spin feature's extend record, for the mechanics of its titles that carry their own
// members in the same record (the client reads one object as both records).
namespace slotmath::mechanics::holdandspin {

// A spin's or a free round's record of the feature, with no rounds when it did not trigger.
ReplyJson LinkRecord(const SlotGame& game, const LinkGame& link, int64_t totalBet);

}  // namespace slotmath::mechanics::holdandspin
