#pragma once

#include "core/ILogger.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/ChangeSymbolInfo.h"
#include "slot/framework/reels/IExtraStripProgram.h"
#include "slot/framework/reels/ReelRollingInfo.h"
#include "slot/framework/reels/ReelSetting.h"
#include "slot/framework/reels/ReelState.h"
#include "slot/framework/reels/SingleReelView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvane {
class SoundService;
}

namespace Korvane::Slot {

class ReelViewMediator;

// The reel set: starts its columns one after another on a spin request, waits for the result,
// then releases them in column order (each once its predecessor starts settling), and reports
// every stage to its mediator strictly in column order, even when a later column settles first.
class ReelView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<ReelViewMediator> mediator;  // injected
    ReelState reelState = ReelState::Idle;
    std::shared_ptr<SymbolSettingCollection> symbolSettingCollection;
    std::vector<engine::Ref<SingleReelView>> singleReelViews;  // in column order
    engine::Vector2 reelLayout{5, 4};                          // columns, visible rows
    float eachReelActiveInterval = 0;                          // seconds between two column starts
    bool enableEmgStop = false;
    std::shared_ptr<ReelSetting> reelSetting;
    std::shared_ptr<ZentIoC::ILogger> logger;    // injected
    std::shared_ptr<SoundService> soundService;  // injected
    int32_t curRollingCount = 0;
    std::string rollingSoundName;
    std::string curRollingSoundName;
    bool enableRollingSound = true;
    int32_t rollingSoundCount = 10;
    std::string dampingSoundName = "Sound_SpinStop";
    bool enabledampingSound = true;
    std::string defaultSlowMotionSound = "Sound_GameReelSpeedUp_01";
    bool waitOneFrameEmgStop = false;
    std::vector<bool> waitStopList;
    std::vector<bool> waitDampingList;
    int32_t lastDampingIndex = -1;
    int32_t lastStopIndex = -1;
    bool waitSlowReelStopWhenEmgStop = false;
    std::shared_ptr<ReelRollingInfo> rollingInfo;  // the mediator's record
    bool activeAdditionalCount = false;
    bool onReelStopSetCanStopIfSlow = false;
    std::vector<int32_t> additionalCountList;
    std::shared_ptr<IExtraStripProgram> onSlowExtraProgram;
    std::vector<int32_t> replaceTargetIDList;
    int32_t replaceSymbolID = 9;
    int32_t replaceCheckCount = 3;
    std::vector<engine::Ref<SymbolItem>> symbolItemPreset;                // item-drop templates, one per kind
    std::map<int32_t, std::deque<engine::Ref<SymbolItem>>> itemDropPool;  // idle item drops per kind
    engine::Ref<SymbolItem> usingItem;                                    // the item drop of this spin

    ReelView() = default;
    ReelView(const ReelView& other);

    // The collection the columns use: the asset itself.
    std::shared_ptr<SymbolSettingCollection> runtimeSymbolSettingCollection() const;

    virtual void InitSingleReels(std::shared_ptr<ReelRollingInfo> info);
    virtual std::vector<std::vector<SymbolView*>> GetAllSymbols();
    virtual void DoSpin();
    virtual void ProcessEmgStop();
    virtual void RefreshStrip();
    virtual void OnChangeSymbol(const ChangeSymbolInfo& info);
    virtual void OnToggleSymbol(const ChangeSymbolInfo& info);
    virtual void OnForcePlaySymbol(const ChangeSymbolInfo& info);
    virtual void OnHideSymbol(engine::Vector2 changePos);
    virtual void OnShowSymbol(engine::Vector2 changePos);
    virtual void ShowAllSymbol();
    // Stop values: column j redraws so that its top visible row shows strip[stripPos[j] mod L].
    virtual void UpdateSymbol(const std::vector<int32_t>& stripPos);
    virtual void UpdateSymbol(const std::vector<std::vector<int32_t>>& screenSymbol);
    virtual void UpdateSymbol_DampingSymbol(const std::vector<std::vector<int32_t>>& dampingSymbol);
    virtual void UpdateCurrentStripPos(const std::vector<int32_t>& stripPos);
    virtual void ForceAllReelStop();
    virtual void OnSingleReelDamping(int32_t reelIndex);
    virtual void OnSingleReelCanStop(int32_t reelIndex);
    virtual void OnSingleReelSpin(int32_t reelIndex);
    virtual void OnSingleReelStop(int32_t reelIndex);
    // Puts an item drop of kind `itemIndex` on the cell appearPos (column, row); an unknown kind
    // or a cell outside the window is refused with a log, and the callback runs at once.
    virtual void SetUpSymbolItem(int32_t itemIndex, engine::Vector2 appearPos,
                                 std::function<void()> onItemPlayComplete);

    int32_t GetReelCount() const { return static_cast<int32_t>(singleReelViews.size()); }
    bool freezeWhenItemAppear() const { return _freezeWhenItemAppear; }
    // Clearing the hold lets a held item drop of this spin fly.
    void SetfreezeWhenItemAppear(bool value);
    void InitSymbolItem();
    SymbolItem* GetItemDrop(int32_t index);
    SymbolItem* NewItemDrop(int32_t index);
    void ReleaseItemDrop(SymbolItem* itemDrop);
    void DoEmgStop();
    void ChangeReelState(ReelState next);
    void OnEmgStopSetSound();
    void StopAllSymbolAnimation();
    void PlayRollingSound();
    void StopRollingSound();
    void PlayDampingSound(const std::string& clipName);
    void StopSlowMotionSound(const std::vector<std::string>& sounds);
    void SetSlowAdditionalCount(int32_t stopReelIndex);
    void SetSpeedUpMode(bool isSpeedUp);
    void ChangeSymbolLayer(int32_t reel, int32_t symbol, const std::string& layerName);
    void OnTouch();
    void OnSymbolAppear(int32_t reelIndex, int32_t symbolID);
    void OnAllReelStop();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The columns the layout names that exist: min(reelLayout.x, column count).
    int32_t ColumnCount() const;
    // The entries released one after another; the last one's stop ends the spin.
    virtual int32_t ReleaseCount() const { return ColumnCount(); }
    void PlayFX(const std::string& name, bool onBgm);
    void StopFX(const std::string& name, bool onBgm);
    // A column settles: the report, its slow-motion sound off and its damping sound.
    void ReportDamping(int32_t reelIndex);
    // Whether the spin waits eachReelActiveInterval before each column start; at 0 all start at once.
    virtual bool WaitsBeforeEachColumn() const { return eachReelActiveInterval != 0; }
    // The spin's stops were handed over: the first column is released.
    virtual void OnReadyToStop();
    // Whether a slowed entry waits for its predecessor's full stop and the extra-count hook runs.
    virtual bool ReleasesByColumn() const { return true; }
    SingleReelView* Column(int32_t index) const;
    // The strip of the rolling record that entry `entry` rolls on.
    virtual int32_t StripIndexOf(int32_t entry) const { return entry; }
    ReelStrip StripOf(int32_t entry) const;
    // The entry and its row that show the cell at (column x, row y); null when there is none.
    virtual std::pair<SingleReelView*, int32_t> ColumnAndRow(engine::Vector2 position) const;
    SymbolView* CellAt(engine::Vector2 position) const;
    // Keeps the first record handed over and readies the per-entry arrays; false when a record
    // was already held, so what the entries show stays.
    bool AdoptRecord(std::shared_ptr<ReelRollingInfo> info);
    bool NeedsSlowMotion(int32_t reelIndex) const;
    // Sizes the record's per-column arrays to the columns, so every column has an entry.
    void FitRecord(ReelRollingInfo& info) const;
    // An idle item of a known kind for the spin, or null after logging why there is none.
    SymbolItem* TakeItemDrop(int32_t itemIndex);
    // Logs a refused item drop and runs its callback, so the lobby still hears of the drop.
    void RefuseItemDrop(const std::string& why, const std::function<void()>& onItemPlayComplete);

private:
    engine::Coroutine SpinRoutine();
    engine::Coroutine EmgStopRoutine();
    void ApplyExtraCounts();

    engine::CoroutineHandle spinRoutine_;
    bool _freezeWhenItemAppear = false;
};

}  // namespace Korvane::Slot
