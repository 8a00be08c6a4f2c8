#pragma once

#include "app/bridge/GameSetting.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/winmodel/WinScrollingSetting.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot {

class SpecialWinViewMediator;

// The full-screen presentation of a big win: the panel of its tier counts the win up, holds it
// and leaves; a press skips the count, and once the pause after it is over ends the hold. Also
// the five-of-a-kind panel and the optional share panel.
class SpecialWinView : public engine::Behaviour, public IView {
public:
    using Level = WinScrollingSetting::ScrollingSetting;
    static constexpr const char* START_ANIMATION = "Start";
    static constexpr const char* IDLE_ANIMATION = "Idle";
    static constexpr const char* EXIT_ANIMATION = "Exit";

    std::string fiveOfAKindSoundName;
    // The tier panels are symbols whose panel also shows an amount (IWinCreditPanel).
    engine::Ref<SymbolView> fizeOfAKindView;
    engine::Ref<SymbolView> amazingView;
    engine::Ref<SymbolView> bigWinView;
    engine::Ref<SymbolView> megaWinView;
    engine::Ref<SymbolView> superWinView;
    engine::Ref<SymbolView> korvaneWinView;
    std::shared_ptr<SpecialWinViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;        // injected
    engine::Ref<engine::GameObject> sharePanel;        // may be unset
    std::vector<engine::Ref<engine::GameObject>> shareButtons;
    engine::Ref<engine::Text> sharePanelText;
    bool sharePanelInitAlready = false;
    bool needShowSharePanel = false;
    bool shareAlready = false;
    GameSetting::BigWinShareTarget shareTarget = GameSetting::BigWinShareTarget::FB;
    float extendDelayTime = 0;
    bool isScrolling = false;
    bool cantPassScrolling = false;
    bool canCompleteScrolling = false;
    std::optional<Level> usedScrollSetting;
    engine::Tween scrollingTweener;
    engine::Tween waitCompleteTweener;
    int64_t curWin = 0;  // where every count starts
    int64_t targetScollingWin = 0;
    engine::Tween fiveOfAKindTween;
    engine::Tween skipTween;
    std::shared_ptr<SoundBehavior> currentSoundEffectStart;
    std::shared_ptr<SoundBehavior> currentSoundEffect;

    SpecialWinView() = default;
    SpecialWinView(const SpecialWinView&) = default;

    // The panel of tiers 0 to 4, else none.
    SymbolView* GetAnimationView(WinScrollType type) const;
    void PlayScrollingAnimation(int64_t target, const Level& setting);
    void PlayIdleAnimation(const Level& setting);
    void PlayExitAnimation(const Level& setting);
    void OnStopScrolling();
    void StopScrolling();
    void OnCompleteScrolling();
    void PlayFiveOfAKindAnimation();
    void ResetTween();

    void OnClick();
    void InitSharePanel(int32_t shareOption);
    void SetShowSharePanel(bool show) { needShowSharePanel = show; }
    void ShareBtnEvent(GameSetting::BigWinShareTarget target);
    void SharePanelController(bool open, WinScrollType tier);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayIdleAnimation(SymbolView* panel, const Level& setting);
    void OnScrollingEnd(SymbolView* panel, const Level& setting);
    static void SetCredit(SymbolView* panel, int64_t value);
    static void Stop(const std::shared_ptr<SoundBehavior>& sound);
    std::shared_ptr<SoundBehavior> PlaySuperFX(const std::string& name);
    // Runs `then` once `seconds` of unscaled time have passed (at once for none), unless this view
    // has gone.
    engine::Tween After(float seconds, std::function<void(SpecialWinView&)> then);
    // A panel callback that reaches this view only while it lives.
    SymbolView::CallBack Then(std::function<void(SpecialWinView&, SymbolView*)> then);
};

}  // namespace Korvane::Slot
