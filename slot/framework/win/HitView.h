#pragma once

#include "core/ILogger.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/win/HitSymbolView.h"
#include "slot/framework/win/SymbolHitSettingCollection.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {
class SoundService;
}

namespace Korvane::Slot {

class HitViewMediator;

// Plays the landing plan: as each reel stops, the landing clips of the cells marked on it (and of
// earlier cells that waited for a threshold), ends chains that failed, and at the end plays the
// end clips and reports once every landing has finished. Its views come from a fixed pool.
class HitView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    std::shared_ptr<HitViewMediator> mediator;   // injected
    std::shared_ptr<SymbolHitSettingCollection> symbolHitSettingCollection;
    std::shared_ptr<SymbolHitSettingCollection> runtimeSymbolHitSettingCollection;
    engine::Ref<HitSymbolView> symbolPrefab;
    std::deque<engine::Ref<HitSymbolView>> idleSymbols;
    std::vector<engine::Ref<HitSymbolView>> playingSymbols;
    engine::Ref<engine::Transform> symbolRoot;
    int32_t hitViewNumberInScene = 0;
    int32_t counter = 0;
    int32_t sortingOrderCounter = 0;
    std::shared_ptr<ZentIoC::ILogger> logger;  // injected
    std::string defaultLayer = "Game4";

    HitView() = default;
    HitView(const HitView& other);

    std::shared_ptr<SymbolHitSettingCollection> GetSymbolHitSettingCollection() const {
        return runtimeSymbolHitSettingCollection;
    }
    virtual void InitSymbol();
    void OnReelDamping(int32_t reelIndex, const std::vector<std::vector<int32_t>>& screenSymbol,
                       const ReelProxy& reelProxy, const std::vector<std::vector<SymbolViewInfo>>& symbolPosition);
    void PlayHitSymbol(const SymbolHitSetting& setting, int32_t reel, int32_t row,
                       const std::vector<std::vector<int32_t>>& screenSymbol, const ReelProxy& reelProxy,
                       const std::vector<std::vector<SymbolViewInfo>>& symbolPosition);
    void PlayCancelSymbol(const ReelProxy& reelProxy, int32_t reelIndex);
    virtual void PlayAnimation(engine::Vector3 position, const std::string& clipName, int32_t viewID, float frame,
                               int32_t extraID);
    HitSymbolView* GetPlayingAnimationByID(int32_t id, bool isWild, int32_t matchID) const;
    // The playing views of `id`, followed, with includeWild, by those showing its wild `wildID`.
    std::vector<HitSymbolView*> GetPlayingSymbolViewByPlayID(int32_t id, bool includeWild, int32_t wildID) const;
    void OnHitCanStop();
    void OnAnimationComplete(SymbolView* view);
    void StopAllAnimation();
    void ResetSymbol(HitSymbolView* view);
    void ResetSortingOrder();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The end clip of `view` under `setting`: the setting's own, or that of the reel the view took
    // its clips from (none for a view that followed another's frame).
    static std::string EndClip(const SymbolHitSetting& setting, const HitSymbolView& view, bool wild);
    // The landing setting of the symbol a view shows; null (and logged) when it has none.
    const SymbolHitSetting* SettingOf(const HitSymbolView& view) const;
    void PlayFX(const std::string& name);
};

}  // namespace Korvane::Slot
