#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/framework/ui/IConsoleWinRow.h"
#include "slot/framework/ui/SpinButtonView.h"
#include "slot/games/Joskavel/BonusReelView.h"
#include "slot/games/Joskavel/FeatureRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot::Joskavel {

class BonusGameMediator_Joskavel;

// The bonus wheel in its frame over the base game: the frame flashes, the wheel waits for a spin
// press, stops on the server's multiplier, and a board shows the multiplier, the total bet and
// their product one line a second before it closes.
class BonusGameView_Joskavel : public engine::Behaviour, public IView, public IConsoleLines, public IConsoleWinRow {
public:
    static constexpr const char* kFrameFlash = "Base_SymbolReelFlash";

    struct BonusBoardData {
        int32_t multiplier = 0;
        int32_t totalBet = 0;
    };

    std::shared_ptr<BonusGameMediator_Joskavel> mediator;  // injected
    engine::Ref<SymbolView> reelFrameAnimation;
    engine::Ref<engine::SpriteRenderer> reelFrame_tween;
    engine::Ref<BonusReelView> bonusReelView;
    engine::Ref<engine::GameObject> completeBoard;
    engine::Ref<engine::Text> multiplier_Text;
    engine::Ref<engine::Text> totalBet_Text;
    engine::Ref<engine::Text> totalWin_Text;
    std::string sound_BonusWheel = "Sound_BonusWheel";
    std::string Sound_BonusResult = "Sound_BonusResult";
    std::string sound_BonusSpin = "Sound_BonusSpin";
    std::string sound_BonusSpinStop = "Sound_BonusSpinStop";
    std::string Sound_BonusBGM = "Sound_BonusBGM";
    std::vector<std::string> sound_BonusResultScore{"Sound_BonusResultScore01", "Sound_BonusResultScore02",
                                                    "Sound_BonusResultScore03"};
    engine::Ref<SpinButtonView> spinButtonView;

    BonusGameView_Joskavel() = default;
    BonusGameView_Joskavel(const BonusGameView_Joskavel& other);

    void ResetView();
    void PlayReelFadeInAnimation();
    void OnAnimationComplete(SymbolView* flash);
    void OnStartButtonClick();
    void StartSpin(const BonusGameResult_Joskavel& bonusGameResult, BonusBoardData data,
                   std::function<void()> onDamping);
    void SetBonusBoardData(BonusBoardData boardData);
    void OnSpinComplete();
    void ShowCompleteBoard();
    void ShowBoardComplete();
    void OnColorChange(float f);
    // The colour cycle's step time in seconds; 0 while it does not run.
    float CycleStep() const { return cycleStep_; }
    bool BoardShown() const { return completeBoard && completeBoard->activeSelf(); }

    // "bonus wheel: ..." while it shows.
    void AppendConsoleLines(std::vector<std::string>& lines) const override;
    // The wheel waits for the spin button; auto play does not press it.
    std::string ConsoleAwaitedMove() const override;
    // The bonus hit's win is what the wheel paid.
    std::optional<std::string> ConsoleWinWords(const WinInfo& win, const SpinProxy& spin,
                                               GameScene scene) const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RestartCycle(float step);
    void KillDelays();
    static void ShowText(const engine::Ref<engine::Text>& text, bool shown);

    float cycleStep_ = 0;
    float cycleTime_ = 0;
    bool waiting_ = false;
    bool spinning_ = false;
    std::vector<engine::Tween> delays_;
};

}  // namespace Korvane::Slot::Joskavel
