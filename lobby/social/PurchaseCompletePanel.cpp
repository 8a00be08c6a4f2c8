#include "lobby/social/PurchaseCompletePanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(PurchaseCompletePanel, "PurchaseCompletePanel") { type.Base<PanelBase>().Method("OnClose", static_cast<void (PurchaseCompletePanel::*)()>(&PurchaseCompletePanel::OnClose)); }
