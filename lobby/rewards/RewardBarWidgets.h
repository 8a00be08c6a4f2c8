#pragma once

class UpDownBar;

// The reward features' widgets on the lobby bar: the big wheel and piggy bank icons go on the bar's
// wheel and piggy buttons, bound to the labels the bar's layout gives them there.
namespace RewardBarWidgets {
void Attach(UpDownBar& bar);
}  // namespace RewardBarWidgets
