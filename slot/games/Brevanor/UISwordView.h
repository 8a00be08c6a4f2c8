#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/framework/ui/IConsoleWinRow.h"
#include "slot/games/Brevanor/UISword.h"
#include "slot/games/Brevanor/UISwordViewMediator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot::Brevanor {

// The row of swords, one per stage (index 0 is stage 1), and the added-round title with the
// number of each added stage.
class UISwordView : public engine::Behaviour, public IView, public IConsoleLines, public IConsoleWinRow {
public:
    std::vector<engine::Ref<UISword>> swords;
    engine::Ref<SymbolView> roundView;
    engine::Ref<SymbolView> roundNumberView;
    std::shared_ptr<UISwordViewMediator> mediator;  // injected

    UISwordView() = default;
    UISwordView(const UISwordView&) = default;

    void PlayRoundTitle();
    void PlayAddRoundNumber(const std::string& clip);
    void PlaySwordAddAnimation(int32_t index, const std::string& clip, std::function<void()> callback);
    void ShowUISword(int32_t count);
    void SetShadowSword(int32_t index);
    void SetAvtiveRoundSword(int32_t index);
    void HideRoundView();
    void HideSword();
    UISword* Sword(int32_t index) const;

    // "stage 2 of 3 (swords: lit, lit, to come, -, -)", and "stage added: 4" while its number shows.
    void AppendConsoleLines(std::vector<std::string>& lines) const override;
    // A free round's scatter win: "3 scatters add a stage", or, with every stage granted already,
    // "3 scatters, every stage granted".
    std::optional<std::string> ConsoleWinWords(const WinInfo& win, const SpinProxy& spin,
                                               GameScene scene) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string addedNumber_;  // the clip the number view plays, while it shows
};

}  // namespace Korvane::Slot::Brevanor
