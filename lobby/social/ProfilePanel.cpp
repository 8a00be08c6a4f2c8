#include "lobby/social/ProfilePanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ProfilePanel, "ProfilePanel") { type.Base<PanelBase>().Method("OnClose", static_cast<void (ProfilePanel::*)()>(&ProfilePanel::OnClose)); }
