/*
 * Declares the multiplier badges, the view that owns and sequences them, and the mediator that
 * links them to the game's events. The view calls the mediator when showing or hiding is done, and
 * the mediator calls the view when a request arrives, so each knows the other. The wild list, the
 * current badge index and the show flag are shared between the steps of one show request.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/winmodel/WinInfo.h"
#include "slot/games/NorvessaFire/FeatureExtendInfoForFreeGameResult.h"
#include "slot/games/NorvessaFire/WinSymbolView_Norvessa_Fire.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot {
class ReelProxy;
class WinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Norvessa_Fire {

class FeatureProxy;
// Declared ahead because the view holds a pointer to the mediator, while the mediator's base class
// names the view and so must come after it.
class MultipleViewMediator;

// One multiplier badge; its picture plays the state named by the multiplier + 14 ("16" for x2).
class SingleMultipleView : public engine::Behaviour {
public:
    // Added to the multiplier to get the badge picture; the win lines use another base, 12, for
    // the wilds they draw.
    static constexpr int32_t kPictureBase = 14;

    engine::Ref<WinSymbolView_Norvessa_Fire> multipleSymbolView;
    std::optional<WildFeature> feautureData;  // the wild it shows, once its animation played

    SingleMultipleView() = default;
    SingleMultipleView(const SingleMultipleView&) = default;

    void Hide();
    void RequestShowMultiple(engine::Vector2 at);
    void RequestShowMultipleAnimation(const WildFeature& wild);
    void SetLayer(const std::string& layerName);
    void SetSortingOrder(int32_t order);
};

// The badges of the multiplier wilds that take part in a win, one badge per reel, shown one after
// another before the win presentation. The console lists the badges shown with their wilds.
class MultipleView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<SoundService> soundService;      // injected
    std::shared_ptr<MultipleViewMediator> mediator;  // injected
    engine::Ref<SingleMultipleView> symbolPrefab;
    // Badges are picked by reel index, so this must be at least the number of reels that can hold
    // a multiplier wild.
    int32_t numberToInstantiate = 5;
    // When empty, the badges keep the sorting layers of the prefab.
    std::string layer;
    std::string FreeRiseHit01 = "Sound_FreeRiseHit01";
    std::string FreeRiseHit02 = "Sound_FreeRiseHit02";
    // In seconds of real time, after each badge's animation has been started.
    float waitBetweenShowMultiples = 0;
    float waitAfterShowAllMultiples = 0;
    // Indexed by reel; filled once by Init and reused in each round.
    std::vector<engine::Ref<SingleMultipleView>> singleMultipleViews;
    // The outer index is the reel, the inner one the row.
    std::vector<std::vector<SymbolViewInfo>> symbolPositions;
    std::vector<WildFeature> wildList;
    // Set by UseBadgeOf for the wild being handled, in the placing pass and again in the animating
    // pass.
    int32_t currentUseIndex = 0;
    // Raised at the first wild animated in a request and lowered after completion has been
    // reported.
    bool hasToShowWild = false;

    MultipleView() = default;
    MultipleView(const MultipleView&) = default;

    void Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo);
    void RequestShowMultipleFeature(const std::vector<WildFeature>& wilds, const std::vector<WinInfo>& winInfos);
    void RequestHideMultipleFeature();
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UseBadgeOf(const WildFeature& wild);
    // Static because it depends on its arguments alone; pass no output pointer when only the
    // answer matters.
    static bool InAWin(const WildFeature& wild, const std::vector<WinInfo>& winInfos, engine::Vector2* at = nullptr);
    engine::Coroutine ShowRoutine(std::vector<WinInfo> winInfos);
};

// Translates between events and view calls. Each request ends in a completion broadcast, at once
// when there is no view to do the work.
class MultipleViewMediator : public KeptViewMediator<IMediator, MultipleView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void OnSymbolSetup();
    void ShowWildMultiple();
    void HideWildMultiple();
    void OnShowComplete();
    void OnHideComplete();
};

}  // namespace Korvane::Slot::Norvessa_Fire
