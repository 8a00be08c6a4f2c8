#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/protocol/ReplyRecordCache.h"
#include "slot/games/Joskavel/FeatureRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot::Joskavel {

using FreeRecord = std::optional<FeatureExtendInfoForFreeGameResult>;

// The free round's face change and the base round's bonus wheel.
class FeatureProxy_Joskavel : public IProxy {
public:
    std::optional<BonusGameResult_Joskavel> bonusGameResult;
    FreeRecord currentFreeExtendInfo;
    FreeRecord preFreeExtendInfo;  // the record current before the last parse; kept, not read
    bool isChanged = false;        // the face change of this round has been shown
    bool isBonus = false;          // a bonus game runs
    // The change's win is held back from the round's totals once a round, by the parse or the
    // AfterScatter command, whichever the scene lists first; twice would lose it from the total.
    bool winHeldBack = false;

    void SetCurrentRoundInfo(const FeatureExtendInfoForFreeGameResult& info);
    // The first mask of the first reel, from the top: the face of the whole round; -1 without one.
    int32_t GetCurChangeSymbolID() const;
    void SetBonusGameResult(BonusGameResult_Joskavel result) { bonusGameResult = std::move(result); }
    // Whether the current round changes faces.
    bool FaceChange() const { return currentFreeExtendInfo && currentFreeExtendInfo->isFaceChangeFlag; }

    // The records of every free round of `reply`, read once per reply; none for one that does not read.
    const std::vector<FreeRecord>& FreeRoundRecords(const std::shared_ptr<Protocol::SpinResponseEntity>& reply);
    // A face-change record without its changed result, or whose masks fall outside the screen's
    // five reels, changes nothing.
    FreeRecord ReadRecord(const lobbyrecord::Json& extend) const;

private:
    Protocol::ReplyRecordCache<FreeRecord> records_;
};

}  // namespace Korvane::Slot::Joskavel
