#pragma once

#include "core/ILogger.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/win/WinSymbolView.h"
#include "slot/framework/winmodel/WinParseData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {
class SoundService;
}

namespace Korvane::Slot {

class WinViewMediator;

// The win layer over the reels: one win cell per reel cell. Lighting a winning cell shows its
// win symbol and asks the reels to hide theirs underneath. It draws the endless cycle of single
// wins with a blinking tick and the scatter trigger with its alarm; the line and ways views draw
// the show-all presentation. Games subclass it.
class WinView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<WinViewMediator> mediator;  // injected
    std::shared_ptr<SymbolSettingCollection> symbolSettingCollection;
    std::shared_ptr<SymbolSettingCollection> runtimeSymbolSettingCollection;
    engine::Ref<WinSymbolView> winSymbolPrefab;
    std::vector<std::vector<engine::Ref<WinSymbolView>>> winSymbols;  // [reel][row]
    engine::Ref<engine::Transform> symbolRoot;
    int32_t curWinInfoIndex = 0;
    int32_t lastWinInfoIndex = 0;
    int32_t blinkCounter = 0;
    int32_t maxBlinkCount = 4;
    int32_t bigWinMultiple = 40;
    float symbolBlinkInterval = 0.4f;
    std::optional<std::vector<WinInfo>> winInfos;  // none once cleared
    engine::Tween timerTween;
    int32_t scatterTriggerTimes = 1;
    engine::Ref<engine::GameObject> scatterMask;
    std::shared_ptr<ZentIoC::ILogger> logger;    // injected
    std::shared_ptr<SoundService> soundService;  // injected
    std::string defaultLayer = "Game4";
    std::string showingLayer = "Game5";
    bool playScatterAlarmWithSuperSound = false;
    std::vector<std::string> scatterAlarmSound = {"Sound_GameBonusAlarm"};
    const SymbolSetting* curPlaySymbolSetting = nullptr;
    bool stopScatterAfterTriggerComplete = false;
    std::optional<std::vector<int32_t>> fiveOfKindSymbols;  // none: the game has no five of a kind
    std::vector<std::string> fiveOfKindSoundName;           // by symbol id
    int32_t fiveOfKindBlinkCount = 4;

    WinView() = default;
    WinView(const WinView& other);

    virtual void InitWinSymbol(const std::vector<std::vector<SymbolViewInfo>>& symbolView);
    // Records the wins; the subclass draws them and reports the end.
    virtual void ShowAllWin(const WinParseData& winParseData, float winMultiple);
    virtual void ShowWin(const WinParseData& winParseData);
    virtual void PlayKeepPlayingSymbol(const std::vector<WinInfo>& wins);
    virtual void TriggerScatter(const WinInfo& winInfo);
    virtual void TriggerScatterComplete();
    virtual void DoShowWinRecurring();
    virtual void ShowWinInfo(const WinInfo& winInfo, bool showWinCredit);
    virtual void ClearLastWinInfo();
    virtual void Clear();
    // The five of a kind with the largest credit among the listed symbols; null when none.
    virtual const WinInfo* ParseFiveOfKind();

    bool PlaySymbolSound(const SymbolSetting* setting);
    engine::Coroutine DelayGetAnimationDuration(engine::Ref<WinSymbolView> cell);
    void BlinkSymbol();
    // Keep-playing cells stay lit unless forced.
    void StopWinInfo(const WinInfo& winInfo, bool force);

    // The cell at a win position, null outside the layer.
    WinSymbolView* CellAt(engine::Vector2 position) const;
    // The setting of a symbol id; a plain, silent setting for an id the game has none for.
    const SymbolSetting& SettingOf(int32_t id) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Plays the id's win animation on a cell from its start, drawn above its neighbours when the
    // game sorts animations by cell.
    void PlayFromStart(WinSymbolView& cell, int32_t id, engine::Vector2 position);

private:
    // The play position of `id` in the layer: of the lowest reel that plays it.
    float PlayFrameOf(int32_t id) const;
    void PlayFX(const std::string& name);
    void StopFX(const std::string& name);

    engine::Tween scatterTween_;
};

}  // namespace Korvane::Slot
