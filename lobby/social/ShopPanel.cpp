#include "lobby/social/ShopPanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ShopPanel, "ShopPanel") { type.Base<PanelBase>().Method("OnClose", static_cast<void (ShopPanel::*)()>(&ShopPanel::OnClose)); }
