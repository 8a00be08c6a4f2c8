/*
 * Declares the view that plays the C3 share effect, together with the grids and timings it works
 * from. LinkC3ShareViewMediator drives it: InitShareView receives the symbol grid when the symbols
 * are set up, and RequestShareAllPoint later receives the round's C3 positions and a completion
 * callback. That callback is what lets the mediator announce the end of the lock effect, so a path
 * that drops it leaves the round waiting. The grids are nested vectors addressed by reel first and
 * row second.
 */
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/link/LinkLockSymbolControlView.h"
#include "slot/framework/link/LinkLockSymbolView.h"
#include "slot/framework/reels/ReelSetting.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/NorvessaWater/LinkSingleC3ShareView.h"
#include "slot/games/NorvessaWater/RippleWaterCollisionControl.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Norvessa_Water {

class LinkC3ShareViewMediator;

// The share effect of a round's new C3 cells: each in turn shows a ripple, a shake and its value,
// and sends a copy of the value to every locked C2 and every other C3 that shows its value, whose
// values grow by it on arrival.
class LinkC3ShareView : public engine::Behaviour, public IView {
public:
    using Positions = std::vector<engine::Vector2>;

    std::shared_ptr<SoundService> soundService;         // injected
    std::shared_ptr<LinkC3ShareViewMediator> mediator;  // injected
    engine::Ref<RippleWaterCollisionControl> rippleWaterCollisionControl;
    engine::Ref<engine::GameObject> root;
    engine::Ref<LinkSingleC3ShareView> shareSymbolPrefab;
    int32_t singleShareSymbolStartLayer = 0;
    engine::Ref<LinkLockSymbolControlView> linkLockSymbolControlView;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    std::shared_ptr<SymbolSettingCollection> linkSymbolSettingCollection;
    std::shared_ptr<ReelSetting> reelSetting;
    // The six values from here to afterC3CompleteDelay are the timings of the effect. They default
    // to 0, so a timing that is not configured adds no wait.
    float beforeShowC3NmuberDelay = 0;
    float beforeShowBlurDelay = 0;
    float beforeShareSymbolFlyDelay = 0;
    float shareSymbolFlyDuration = 0;
    float beforeSetLinkNumber = 0;
    float afterC3CompleteDelay = 0;
    std::string c3ShowLayer = "Game5";
    std::string c3EndLayer = "Game4";
    std::vector<std::vector<engine::Ref<LinkLockSymbolView>>> symbolViews;
    std::vector<std::vector<SymbolViewInfo>> symbolViewInfo;
    bool c3ShowComplete = false;

    LinkC3ShareView() = default;
    LinkC3ShareView(const LinkC3ShareView&) = default;

    // Returns a reference to the view's own grid, not a copy. It must not outlive the view, and
    // references to elements do not survive a resize of the grid.
    const std::vector<std::vector<engine::Ref<LinkSingleC3ShareView>>>& singleShareSymbolViews() const {
        return singleShareSymbolViews_;
    }

    void InitShareView(const std::vector<std::vector<SymbolViewInfo>>& allSymbolPos);
    // The positions are taken by value because a coroutine can outlast the call that started it. A
    // reference parameter could dangle after the first suspension, while a by-value one lives in
    // the coroutine itself.
    engine::Coroutine ShareAllPoint(Positions thisRoundC3Pos, std::function<void()> callBack);
    void RequestShareAllPoint(Positions thisRoundC3Pos, std::function<void()> callBack);
    void ShowShareSymbol(engine::Vector2 c3Pos, std::function<void()> callBack);
    void FlyShareSymbol(int32_t x, int32_t y, engine::Vector2 c3Pos, bool isFirstPlusSound,
                        std::function<void()> callBack);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitBlurMask();
    // Takes the reel before the row, the same order as PositionOf and the nested vectors. It
    // returns a plain pointer, so the caller gets no ownership of the cell's view.
    LinkLockSymbolView* Cell(size_t reel, size_t row) const;
    engine::Vector2 PositionOf(size_t reel, size_t row) const;
    void PlayFX(const char* name);

    std::vector<std::vector<engine::Ref<LinkSingleC3ShareView>>> singleShareSymbolViews_;
};

}  // namespace Korvane::Slot::Norvessa_Water
