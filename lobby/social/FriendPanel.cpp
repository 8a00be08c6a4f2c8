#include "lobby/social/FriendPanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(FriendPanel, "FriendPanel") { type.Base<PanelBase>().Method("OnClose", static_cast<void (FriendPanel::*)()>(&FriendPanel::OnClose)); }
