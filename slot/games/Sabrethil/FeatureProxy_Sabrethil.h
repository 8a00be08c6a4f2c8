#pragma once

#include "core/ILogger.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/protocol/ReplyRecordCache.h"
#include "slot/games/Sabrethil/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Korvane::Slot::Sabrethil {

using RoundRecord = std::optional<FeatureExtendInfoForFreeGameResult>;

// The spin in view: its record (whose reel directions turn the free game's reels), where its
// scatters stand, and how many reels have started rolling in it.
class FeatureProxy_Sabrethil : public IProxy {
public:
    static constexpr int32_t kReels = 5;

    RoundRecord freeExtendInfo;               // none until the first parse, or when the record was refused
    std::vector<engine::Vector2> scatterPos;  // world positions of the scatter cells, reel by reel
    int32_t rollingReelCount = 0;

    bool haveScatter() const { return !scatterPos.empty(); }
    // Stores the record and lets the reels turn by it before returning.
    void SetCurrentRoundInfo(RoundRecord info);

    // The records of every free round of `reply`, read once per reply.
    const std::vector<RoundRecord>& FreeRoundRecords(const std::shared_ptr<Protocol::SpinResponseEntity>& reply);
    // An extend info read as the record; none, logged, when it does not read or names fewer reel
    // directions than there are reels.
    static RoundRecord ReadRecord(const lobbyrecord::Json& extend, ZentIoC::ILogger* logger);

private:
    Protocol::ReplyRecordCache<RoundRecord> records_;
};

}  // namespace Korvane::Slot::Sabrethil
