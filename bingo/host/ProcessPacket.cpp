#include "bingo/host/ProcessPacket.h"

#include "bingo/base/PacketReader.h"

#include <vector>

namespace DummyCore {

void ProcessPacket::ProcessData(Tormelis::SendDataEventArgs& e) {
    MessageDictionary& d = e.dic_Paramater();
    auto kind = PacketReader::Integer(d, 10);
    if (!kind) return;
    switch (*kind) {
        case 14:
            d.Set(15, engine::Any(false));
            break;
        case 18:
            d.Set(15, engine::Any(int32_t{1}));
            d.Set(16, engine::Any(false));
            d.Set(17, engine::Any(int32_t{-1}));
            d.Set(18, engine::Any(int32_t{5}));
            d.Set(20, engine::Any(int32_t{60}));
            d.Set(21, engine::Any(int32_t{1}));
            d.Set(22, engine::Any(std::vector<bool>{false, false, false, true, false, false, false}));
            d.Set(23, engine::Any(uint32_t{100}));
            d.Set(24, engine::Any(false));
            break;
        case 22:
            d.Set(13, engine::Any(false));
            break;
        default:
            break;
    }
}

}  // namespace DummyCore
