/*
 * Declares the view that owns the reel shine effects, with their templates, timing values and cell
 * positions. Each effect has an idle pool and an in-use pool, and the public methods move objects
 * between them. The mediator supplies the positions first, then starts the effects, and calls both
 * Recover methods before the objects are needed again.
 */
#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/win/WinSymbolView.h"
#include "slot/games/Quastel/FeatureSymbolShineView.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Quastel {

class FeatureSymbolShineControlMediator;

// The symbol copies on show and the clip they play.
struct FullSetting {
    int32_t symbolID = 0;
    std::string clipName;

    // Sets both fields together, so the clip matches the symbol.
    void setSymbolIDAndClipName(int32_t id);
    static std::string GetMSymbolAnimationName(int32_t id);
};

// Effects over reel cells during the collection: a shine over each C2 cell of the last reel, and
// a copy of the M symbol turning gold over each of its cells on reels 2 to 5. Taken from pools and
// put back when the reels next roll.
class FeatureSymbolShineControlView : public engine::Behaviour, public IView {
public:
    // The texture property whose offset SetMask moves.
    static constexpr const char* MASK_TEX = "_MaskTex";

    std::shared_ptr<FeatureSymbolShineControlMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;                   // injected
    engine::Ref<FeatureSymbolShineView> shineC2Template;
    // Hidden shines ready for GetC2ShineSymbol.
    std::deque<engine::Ref<FeatureSymbolShineView>> shineC2SymbolPool;
    // Shines whose light sweep has ended, waiting for RecoverC2ShineSymbol.
    std::deque<engine::Ref<FeatureSymbolShineView>> shineC2SymbolBeingUsedPool;
    engine::Ref<WinSymbolView> shineSymbolTemplate;
    std::deque<engine::Ref<WinSymbolView>> shineSymbolPool;
    // Copies on show, from SetMSymbol until RecoverShineSymbol; DoSymbolShine and DoShake act on
    // these.
    std::deque<engine::Ref<WinSymbolView>> shineSymbolBeingUsedPool;
    // A starting size, not a limit: GetC2ShineSymbol builds more when the pool is empty.
    int32_t c2AwakeSize = 4;
    int32_t shineSymbolAwakeSize = 9;
    std::shared_ptr<engine::Sprite> c2Pic;
    std::shared_ptr<engine::Sprite> c2LightPic;
    float shineTime = 0.5f;
    // Seconds by which the light sweep trails the main one.
    float lightDelayTime = 0.1f;
    // Seconds between the starts of two shines; below shineTime, the sweeps overlap.
    float delayBetweenBalls = 0.2f;
    float shakeTime = 0.5f;
    engine::Vector2 shakeStr{0.1f, 0.1f};
    int32_t shakeVibrato = 10;
    // Indexed by reel, then row, both from 0, with z set to 0.
    std::vector<std::vector<engine::Vector3>> ReelPosition;
    FullSetting fullsetting;

    FeatureSymbolShineControlView() = default;
    FeatureSymbolShineControlView(const FeatureSymbolShineControlView&) = default;

    void SetReelPosition(const std::vector<std::vector<SymbolViewInfo>>& cells);
    // Takes the rows by value because the coroutine goes on using them after the call returns.
    engine::Coroutine DoC2SymbolShine(std::deque<int32_t> rows, int32_t featureSymbolCount,
                                      int32_t addFeatureSymbolCount);
    void CheckSymbolShine(const std::vector<std::vector<int32_t>>& nowSymbol, int32_t symbolID);
    void SetMSymbol(const engine::Vector3& position, int32_t symbolID);
    void DoSymbolShine();
    void DoShake();
    void RecoverC2ShineSymbol();
    void RecoverShineSymbol();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<FeatureSymbolShineView> MakeC2Shine(bool ownPictures);
    engine::Ref<FeatureSymbolShineView> GetC2ShineSymbol();
    engine::Ref<WinSymbolView> GetShineSymbol();
    engine::Coroutine LightSweep(engine::Ref<FeatureSymbolShineView> shine);
    // Does nothing when the picture is gone, so tweens can call it at any time.
    static void SetMask(const engine::Ref<engine::SpriteRenderer>& picture, float offset);
};

}  // namespace Korvane::Slot::Quastel
