#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/models/FreeRoundRecordProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Kestavar/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot::Kestavar {

using FreeRecord = std::optional<FeatureExtendInfoForFreeGameResult>;
using FigureGrid = std::vector<std::vector<int32_t>>;

// The free game's two rounds as the game replays them: the record of the round shown and the one
// before it, the darts counted in round 1, which round is played and where the scrolls lie.
class FeatureProxy : public FreeRoundRecordProxy<FeatureExtendInfoForFreeGameResult> {
public:
    static constexpr int32_t kDartsPerScroll = 10;
    static constexpr int32_t kMostScrolls = 5;
    static constexpr int32_t kMostDarts = kDartsPerScroll * kMostScrolls;

    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    FreeRecord currentFreeExtendInfo;              // the round shown; none outside the free game
    FreeRecord preFreeExtendInfo;                  // the round shown before it
    std::vector<std::vector<bool>> needDeathKestavarPos;
    bool hasExtraRound = false;  // round 1 plays its extra shooting spin
    int32_t surikenCount = 0;    // darts counted in round 1
    int32_t freeGameType = 0;    // 0 none, 1 round 1, 2 round 2
    int32_t freeGameRoundOneCount = 0;
    bool firstRoundOfRound2 = false;
    bool fullKestavar = false;
    int32_t round2TotalRound = 5;
    int32_t round1TotalRound = 10;
    engine::Ref<engine::Transform> ui_scroll;
    // Latches of completions that may come before the state that waits for them starts: the
    // darts a power card counts during the prespin, the scrolls taken before round 2's first spin.
    bool dartsCounted = false;
    bool scrollsTaken = false;

    int32_t specialFeatureIniNumberOfDart() const { return specialFeatureIniNumberOfDart_; }

    // The parse entry: a power card's darts start at once, then the new record becomes the
    // current one and the current one the previous.
    void SetCurrentRoundInfo(const FreeRecord& record);
    void SetRoundDeathKestavar();
    bool isFullKestavar() const;
    // On round 1's last round: whether the standing figures and the darts counted reach a scroll,
    // which needs the extra shooting spin (and then sets hasExtraRound).
    bool needLastSpinOnRound1();
    int32_t kestavarCount() const { return Scrolls(surikenCount); }
    bool isEarlyToR2() const;
    // The darts counted once round `roundIndex + 1`'s figures have thrown; 0 for -1.
    int32_t GetRoundSurikenCount(int32_t roundIndex);
    FigureGrid GetRecoveryLockWildViewPosition();
    void UpdateSurikenCount();
    void SetCurrentKestavarPosition(int32_t x, int32_t y, int32_t value);
    const FigureGrid& GetCurKestavarPosition() const { return Grid(currentFreeExtendInfo); }
    const FigureGrid& GetCurrentKestavarPosition() const { return Grid(currentFreeExtendInfo); }
    const FigureGrid& GetPreviousKestavarposition() const { return Grid(preFreeExtendInfo); }
    bool HaveMultiplyFeature() const;
    int32_t GetLockKestavarCount() const;
    int32_t GetFreeRound2TotalRound() const { return round2TotalRound; }
    void SetUIScrollPos(engine::Transform* transform) { ui_scroll = transform; }
    // Throws QORException when the bar never gave it.
    engine::Transform* GetUIScrollPos() const;
    const std::vector<engine::Vector3>& scrollPositions();
    void SetscrollPositions(std::vector<engine::Vector3> positions) { scrollPositions_ = std::move(positions); }
    void SetRound2Recovery();
    void ResetProxy();

    static int32_t Scrolls(int32_t darts) { return darts < 60 ? darts / kDartsPerScroll : kMostScrolls; }
    // The free rounds' records of the spin's reply, read once per reply; none for a round whose
    // record does not read or whose grid is not the screen's shape.
    const std::vector<FreeRecord>& FreeRoundRecords();
    // An extend info read as the record, checked against the screen's `reels` x `rows`; none,
    // with the reason logged, when it does not read.
    static FreeRecord ReadRecord(const lobbyrecord::Json& extend, size_t reels, size_t rows, ZentIoC::ILogger* logger);
    // A round's record, checked against the spin's screen, on this model's logger.
    FreeRecord ReadRecord(const lobbyrecord::Json& extend) const override;
    // The index of round 2's first free round: the first whose total differs from the first free
    // round's (round 1 counts its own total); -1 when none does.
    int32_t FirstRoundTwoIndex() const;
    // The first and the last free round's round counter.
    std::optional<Protocol::RoundInfo> FreeRoundInfo(bool last) const;

private:
    static const FigureGrid& Grid(const FreeRecord& record);
    FreeRecord RecordOf(int32_t round);
    void ScreenShape(size_t& reels, size_t& rows) const;

    int32_t specialFeatureIniNumberOfDart_ = 0;
    std::optional<std::vector<engine::Vector3>> scrollPositions_;
};

}  // namespace Korvane::Slot::Kestavar
