#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Ellowyn {

class RoundStageOnGameUIMediator;

// The stage number in the game's bottom bar: the caption with its last character turned into the
// number of the stage.
class RoundStageOnGameUIView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    static constexpr const char* CAPTION_ID = "Feature_DownBar_Round";
    static constexpr const char* BAR_PATH = "Canvas_GameUI/Panel_DownBar/Button_FreeSpinTimes";

    std::shared_ptr<RoundStageOnGameUIMediator> mediator;  // injected
    engine::Vector2 fixRoundStagePos;
    int32_t round = 1;
    engine::Ref<engine::GameObject> Button_FreeSpinTimes;
    engine::Ref<engine::Text> TMP_FreeSpinRound;
    std::string freeSpinRoundText;

    RoundStageOnGameUIView() = default;
    RoundStageOnGameUIView(const RoundStageOnGameUIView&) = default;

    void NextStage();
    // The stage `stage` at once, as a resumed free game shows it.
    void ShowStage(int32_t stage);
    // The caption without its last character, followed by `stage`; an empty caption gives the number alone.
    static std::string StageLabel(const std::string& caption, int32_t stage);

    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindBar();
    void ShowRound();
};

}  // namespace Korvane::Slot::Ellowyn
