#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Delegate.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tween.h"
#include "slot/framework/reels/ReelRollingInfo.h"
#include "slot/framework/reels/ReelSetting.h"
#include "slot/framework/reels/SymbolItem.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Korvane::Slot {

// One reel column: a fixed ring of cells under a rolling root. While rolling the root moves down;
// each cell height is a pass, which recycles the bottom cell to the top with the strip's next
// symbol. Once the reel set makes the column stoppable it makes a fixed number of further passes,
// ending with cell 0 on targetStripPos, then settles with a short tween and reports its stop.
//
// Cell 0 is a hidden cell above the window, cells 1 .. symbolCount the visible rows, the last a
// hidden cell below; a row number r addresses cell r + 1. Strip positions are taken modulo the
// strip length, so any stop value is a position; an empty strip shows no symbol.
//
// A reversed column (isReverse) is turned upside down on screen by its game: it still rolls down in
// its own terms but reads its strip backwards, and stops so that the window shows, top to bottom,
// the same symbols as a normal column on the same stop value (cell k holds strip[target + N - 1 - k]
// for N cells); rows then count from its last visible cell.
class SingleReelView : public engine::Behaviour {
public:
    using ReelEventHandler = engine::MulticastDelegate<void(int32_t)>;

    int32_t index = 0;
    ReelStrip strip;
    std::vector<engine::Ref<SymbolView>> symbols;  // the ring, top to bottom
    int32_t symbolCount = 0;                       // visible rows
    std::shared_ptr<ReelSetting> reelSetting;      // the designer's asset; never changed
    int32_t curStripPos = 0;                       // strip index of the symbol that entered cell 0 last
    int32_t targetStripPos = 0;                    // what cell 0 shows once stopped
    int32_t curPassCount = 0;                      // passes since the column became stoppable
    bool isCanStop = false;
    bool isRolling = false;
    bool isEmgStopping = false;
    bool isSlowing = false;
    bool isSpeedUp = false;  // set by the reel set before a spin
    bool isReverse = false;  // set by the game between spins
    engine::Vector2 dampingStartPos{0, -0.01f};
    std::shared_ptr<SymbolSettingCollection> symbolSettingCollection;
    engine::Ref<engine::Transform> rollingRoot;
    float deltaSlowSpeed = 0;
    ReelEventHandler onSpin;
    ReelEventHandler onCanStop;
    ReelEventHandler onDamping;
    ReelEventHandler onStop;
    engine::MulticastDelegate<void(int32_t, int32_t)> onSymbolAppear;  // index, symbol id
    int32_t symbolItemAppearPos = 0;                                   // row an attached item drop lands on
    engine::Ref<SymbolItem> symbolItem;         // the item drop of this spin, until the column stops
    bool emgStopWithoutPassCountCheck = false;  // an emergency stop always cuts the passes left to N
    engine::Tween dampingTween;
    float startSpeed = 0;
    float endSpeed = 0;
    float acceleration = 0;
    float deceleration = 0;
    int32_t totalPassCount = 0;  // passes since the spin started
    float firstSymbolAcceleration = 0;
    bool _isRespin = false;

    SingleReelView() = default;
    SingleReelView(const SingleReelView& other);

    const std::shared_ptr<ReelSetting>& runtimeReelSetting() const { return runtimeReelSetting_; }
    void SetruntimeReelSetting(std::shared_ptr<ReelSetting> value) { runtimeReelSetting_ = std::move(value); }
    int32_t StripLength() const { return strip ? static_cast<int32_t>(strip->size()) : 0; }

    virtual void SetSymbolSetting(std::shared_ptr<SymbolSettingCollection> settings);
    virtual void RefreshSymbolByRng(int32_t stripPos);
    virtual void DoReset();
    virtual void SwapByTransform();
    virtual void UpdateSymbol(SymbolView* refreshSymbol, int32_t symbolID);
    virtual void DoEmgStop();

    void Spin();
    void Respin();
    void SetReelSetting(std::shared_ptr<ReelSetting> setting);
    void CalculationSpeed();
    void SetRNG(int32_t rng);
    int32_t GetCanStopStartPos() const;
    // Where the strip position starts so that `passes` passes end on targetStripPos.
    int32_t StartPosBefore(int32_t passes) const;
    void SetCanStop();
    void SetSlow();
    void DecreaseSlowSpeed();
    void MoveToExtraCountPos(int32_t addCount);
    void AddRollingCount(int32_t addCount);
    void ReplaceStrip(int32_t targetSymbolID, int32_t replaceSymbolID, int32_t checkCount, int32_t addCount);
    std::vector<int32_t> GetCantReplaceList(int32_t targetStripPos) const;
    static bool IsContentNumber(const std::vector<int32_t>& list, int32_t number);
    void ResetSymbolPos();
    // By row (0 = top visible row); a row outside the ring does nothing.
    void UpdateSymbol(int32_t index, int32_t symbolID);
    // By cell (0 = hidden cell above).
    void UpdateDampingSymbol(int32_t index, int32_t symbolID);
    void ShowSymbol(int32_t index);
    void HideSymbol(int32_t index);
    void PlaySymbolAnimation(int32_t symbolIndex, std::string_view playID, float frame);
    float GetSymbolCurrentPlayFrame(int32_t symbolIndex);
    // Null for a row outside the ring.
    SymbolView* GetSymbolView(int32_t symbolIndex) const;
    // The cell the window shows in a row, as a player sees it; null for a row outside the ring.
    SymbolView* GetShownSymbolView(int32_t row) const { return Cell(ShownCell(row)); }
    // Drops a running settling tween without its stop report, for a forced stop.
    void KillDamping();
    // The item drop lands on row y and gets its completion callback.
    void SetSymbolItemPos(int32_t y, SymbolItem* item, std::function<void()> onItemPlayComplete);
    // Lets the attached item drop fly from the column, and detaches it.
    void PlaySymbolItem();

    // The strip's symbol at `pos` taken modulo its length; -1 (no symbol) for an empty strip.
    int32_t StripAt(int32_t pos) const;
    // `pos` taken modulo the strip length.
    int32_t Wrap(int32_t pos) const;

protected:
    void Update() override;
    void OnDestroy() override;
    // Draws the symbol that has just entered the top cell while rolling, and reports it.
    virtual void DrawEnteringSymbol(SymbolView* top, int32_t symbolID);

private:
    SymbolView* Cell(int32_t cell) const;
    // The cell a row shows in the window: on a reversed column the rows run from its last visible cell.
    int32_t ShownCell(int32_t row) const;
    int32_t CellCount() const { return static_cast<int32_t>(symbols.size()); }
    void Pass();
    void SpeedProfile();
    void Damping();
    // Once as many passes remain as bring the entering symbol to the item's row, the item rides on it.
    void CheckSymbolItem();
    void AttachSymbolItem(SymbolView* carrier);

    std::shared_ptr<ReelSetting> runtimeReelSetting_;
};

}  // namespace Korvane::Slot
