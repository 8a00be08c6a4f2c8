#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/core/PanelTypes.h"

// What the lobby bar's and the quests row's game-rewards bars share: the player's fill, whether
// the bar is full, the fill shown, and the panel a tap opens.
namespace GameRewardsBar {

// The player's fill in percent (0 before the player's data is there).
float PlayerPercentage();
bool PlayerBarFull();
// The fill's text at once and the bar tweened to it over `seconds` (0: set at once).
void ShowFill(const engine::Ref<engine::Slider>& bar, const engine::Ref<engine::Text>& text, float percentage,
              float seconds);
void OpenPanel(PanelType type);

}  // namespace GameRewardsBar
