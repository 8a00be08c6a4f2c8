#include "lobby/rewards/BigWheelPanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(BigWheelPanel, "BigWheelPanel") { type.Base<PanelBase>().Method("OnClose", static_cast<void (BigWheelPanel::*)()>(&BigWheelPanel::OnClose)); }
