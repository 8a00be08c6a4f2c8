#pragma once

class UpDownBar;

// The reward features' widgets on the lobby bar: the bar's layout holds their nodes (the daily
// drawer, the time-reward coin, the big wheel and piggy bank buttons), and these features add their
// widgets to them, bound to the labels the layout gives them there, when the bar starts.
namespace RewardBarWidgets {
void Attach(UpDownBar& bar);
}  // namespace RewardBarWidgets
