#pragma once

#include "slot/framework/link/LinkLockSymbolControlView.h"
#include "slot/games/NorvessaFire/LockSymbolView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvane::Slot::Norvessa_Fire {

class LockSymbolControlMediator;

// The game's lock grid: the framework's, with each round's values shown divided by the doublings
// still to come and a fire wave per C3 new in the round, ring by ring across the whole grid.
class LockSymbolControlView : public LinkLockSymbolControlView {
public:
    using Cell = std::pair<int32_t, int32_t>;  // reel, row

    std::shared_ptr<LockSymbolControlMediator> fireMediator;  // injected; the grid reports to it
    float afterFirstLockDelay = 0;
    float waitBeforeShake = 0;
    float waitExplodeTime = 0;
    float afterSymbolWaveDelay = 0;
    float delayTime = 0.2f;
    static constexpr float kExplodeAt = 1.5f;  // a wave spreads this long after its C3 starts
    std::string c3Start;
    std::string c3Explode;
    std::string Link_SymbolC3End = "Link_SymbolC3End";
    std::string Link_SymbolC3Start = "Link_SymbolC3Start";
    std::string Link_SymbolC3Explode = "Link_SymbolC3Explode";
    bool singleWaveComplete = false;
    bool allWaveComplete = false;
    std::vector<Cell> lastC3Pos;
    std::vector<Cell> currentC3Pos;
    std::vector<Cell> shouldWaveC3Pos;
    Cell startPos{2, 1};

    // Out of line: the grid's members name views this header only declares.
    LockSymbolControlView();
    LockSymbolControlView(const LockSymbolControlView&);
    ~LockSymbolControlView() override;

    void ResetView() override;
    void ShowLockSymbolWhenStop(const Grid* state, int32_t reel) override;
    void ShowLockSymbolWhenStopOutsideLink(const Grid* state, int32_t reel) override;
    void ParseLockSymbol(const Grid* state, const std::array<std::array<int64_t, 3>, 5>& values) override;
    // The cells of a first lock whose values take part in the waves.
    void MarkWaveCells(const Grid& screen);
    // One wave per new C3 in grid order, then `done`.
    void CheckShouldWave(std::function<void()> done);
    LockSymbolView* At(Cell cell) const;
    void HideAllMiGrandEffect();

protected:
    void Awake() override;

private:
    void StartWave(size_t index);
    void DoSymbolWave();
    void EndWave();
    // Every cell whose value takes part in waves from now on; others lose theirs.
    void MarkNewlyLocked(const std::vector<std::vector<bool>>& before, const Grid* state, size_t reel);

    std::vector<Cell> waveCenters;
    std::vector<Cell> alreadyWave;
    std::vector<Cell> ring;                       // the ring being spread, kept so a wave allocates nothing
    std::vector<std::vector<bool>> lockedBefore;  // the lock flags before a stop, same shape each time
    size_t waveIndex = 0;
    std::function<void()> wavesDone;
};

}  // namespace Korvane::Slot::Norvessa_Fire
