#include "lobby/social/SettingPanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(SettingPanel, "SettingPanel") { type.Base<PanelBase>().Method("OnClose", static_cast<void (SettingPanel::*)()>(&SettingPanel::OnClose)); }
