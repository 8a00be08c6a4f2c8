#include "lobby/rewards/DailyBonusPanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(DailyBonusPanel, "DailyBonusPanel") { type.Base<PanelBase>().Method("OnClose", static_cast<void (DailyBonusPanel::*)()>(&DailyBonusPanel::OnClose)); }
