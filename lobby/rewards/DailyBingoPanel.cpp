#include "lobby/rewards/DailyBingoPanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(DailyBingoPanel, "DailyBingoPanel") { type.Base<PanelBase>().Method("OnClose", static_cast<void (DailyBingoPanel::*)()>(&DailyBingoPanel::OnClose)); }
