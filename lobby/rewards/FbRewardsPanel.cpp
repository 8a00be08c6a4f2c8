#include "lobby/rewards/FbRewardsPanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(FbRewardsPanel, "FbRewardsPanel") { type.Base<PanelBase>().Method("OnClose", static_cast<void (FbRewardsPanel::*)()>(&FbRewardsPanel::OnClose)); }
