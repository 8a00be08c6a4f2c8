#pragma once

class UpDownBar;

// The daily drawer and the time-reward coin of the bottom bar: the bar's layout holds their nodes,
// and these features add their widgets to them when the bar starts.
namespace RewardBarWidgets {
void Attach(UpDownBar& bar);
}  // namespace RewardBarWidgets
