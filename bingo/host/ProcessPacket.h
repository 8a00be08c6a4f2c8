#pragma once

#include "bingo/host/TormelisGameBase.h"

namespace DummyCore {

// Writes a cabinet's fixed machine settings into some packets before the host forwards them.
class ProcessPacket {
public:
    static bool IsContainsHeader(const MessageDictionary& dictionary) { return dictionary.ContainsKey(10); }
    // Kinds 14, 18 and 22 get their fixed keys (overwriting); everything else is left alone.
    void ProcessData(Tormelis::SendDataEventArgs& e);
};

}  // namespace DummyCore
