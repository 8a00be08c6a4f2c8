#include "lobby/social/ConnectFBPanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ConnectFBPanel, "ConnectFBPanel") { type.Base<PanelBase>().Method("OnClose", static_cast<void (ConnectFBPanel::*)()>(&ConnectFBPanel::OnClose)); }
