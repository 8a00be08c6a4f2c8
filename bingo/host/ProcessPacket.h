#pragma once

#include "bingo/host/TormelisGameBase.h"

#include <cstdint>
#include <vector>

namespace DummyCore {

// Writes a cabinet's fixed machine settings into some packets before the host forwards them.
class ProcessPacket {
public:
    static bool IsContainsHeader(const MessageDictionary& dictionary) { return dictionary.ContainsKey(10); }
    // Kinds 0, 14, 18 and 22 get their fixed keys (overwriting); everything else is left alone.
    void ProcessData(Tormelis::SendDataEventArgs& e);

    // The denominations the table offers, one switch for each of the seven a title's client shows
    // (0.10 to 10), and the least of them in hundredths. The game servers play every one at one
    // coin a credit, so the table has the one, 1, whether it opens afresh or on a recovered round.
    static const std::vector<bool>& offeredDenominations();
    static constexpr uint32_t kMinDenomination = 100;
};

}  // namespace DummyCore
