#include "lobby/rewards/TimeRewardsPanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(TimeRewardsPanel, "TimeRewardsPanel") { type.Base<PanelBase>().Method("OnClose", static_cast<void (TimeRewardsPanel::*)()>(&TimeRewardsPanel::OnClose)); }
