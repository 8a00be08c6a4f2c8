/*
 * Builds packets that already carry their kind, and checks list lengths before callers index into
 * them.
 */
#include "bingo/common/server/PatternServerDetail.h"

#include "bingo/base/PacketKeys.h"

#include <stdexcept>
#include <string>

namespace Tormelis::pattern_server_detail {

MessageDictionary Packet(udeServerPacketHeader kind) {
    MessageDictionary d;
    d.Set(PacketKey::Kind, Any(Kind(kind)));
    return d;
}

void NeedSize(size_t size, size_t minSize, const char* what) {
    // A list of exactly minSize passes, as does a longer one.
    if (size < minSize)
        throw std::invalid_argument(std::string(what) + " holds fewer than " + std::to_string(minSize) + " entries");
}

}  // namespace Tormelis::pattern_server_detail
