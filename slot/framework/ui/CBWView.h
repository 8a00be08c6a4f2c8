#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/runtime/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slot/framework/services/effects/FXEffectContent.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/UIView.h"
#include "slot/framework/winmodel/WinScrollingSetting.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Korvane::Slot {

class CBWViewMediator;

// The bar under the reels: the total bet with its bet buttons, and the win field that counts up
// to the spin's win or shows a prompt. The credit is the lobby's to show, never the bar's.
class CBWView : public UIView {
public:
    // What the win field shows.
    static constexpr int32_t kNumber = 0;
    static constexpr int32_t kGoodLuck = 1;
    static constexpr int32_t kSpinAgain = 2;

    std::shared_ptr<CBWViewMediator> mediator;  // injected
    engine::Ref<engine::Text> winText;
    engine::Ref<engine::Text> totalBetText;
    engine::Ref<engine::Button> betButtonIncrease;
    engine::Ref<engine::Button> betButtonDecrease;
    std::shared_ptr<engine::Material> usingCardBetMat;
    std::shared_ptr<engine::Material> normalBetMat;
    bool isScrolling = false;  // from a count-up request to its end
    engine::Tween scrollingTweener;
    std::shared_ptr<WinScrollingSetting> base_ScrollingSetting;
    std::shared_ptr<WinScrollingSetting> free_ScrollingSetting;
    int64_t curWin = 0;  // the value the win field stands at
    bool cantPassScrolling = false;
    std::shared_ptr<SoundService> soundService;                              // injected
    std::optional<WinScrollingSetting::ScrollingSetting> usedScrollSetting;  // none before the first count-up
    int64_t targetScollingWin = 0;
    engine::Ref<TA::Tools::FXEffectContent> fxEffectContent;
    engine::Color grey = engine::Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1);
    engine::Color white = engine::Color(1, 1, 1, 1);
    int32_t curTextType = kNumber;

    CBWView() = default;
    CBWView(const CBWView&) = default;

    std::string SpinAgainText() const;
    std::string GoodLuckText() const;

    void ProcessBaseSceneUI(GameState state) override;
    void ProcessFreeSceneUI(GameState state) override;
    void ProcessLinkSceneUI(GameState state) override;

    // Bound to the bet buttons in the scene.
    void OnTotalBetPlus();
    void OnTotalBetDecrease();
    void OnTotalBetSubtract();

    void SetTotalBetText(const std::string& text);
    void SetWinLabel(int64_t win);
    void SetSpinAgainLabel();
    // Counts the win field from where it stands to `target`, or leaves the count to the big-win
    // panel when the level does not count on the bar; a target already shown ends at once.
    void ScrollingWin(int64_t target, const WinScrollingSetting::ScrollingSetting& setting);
    void PlayBetSound(int32_t index);
    // Jumps a running count-up to its end unless the level's skip lock still holds.
    void StopScrolling();
    void OnScrollingEnd(const WinScrollingSetting::ScrollingSetting& setting);
    void ClearWin();
    void StopScrollingSound();
    void SwitchToCardBet();
    void SwitchToNormalBet();
    void ToggleBetButtonState(bool on);
    void SetBetButtonColor(bool on);
    void OnChangeLanguage();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Nothing the bar started may call it once it has gone.
    void OnDestroy() override;

private:
    // An ordinary win counts under the scrolling music; a level with an effect has a sound of its own.
    static bool IsOrdinaryWin(const WinScrollingSetting::ScrollingSetting& setting);
    void ShowPrompt(int32_t kind);
    engine::Delegate<void()> LanguageCallback();
};

}  // namespace Korvane::Slot
