#include "lobby/rewards/GameRewardPanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(GameRewardPanel, "GameRewardPanel") { type.Base<PanelBase>().Method("OnClose", static_cast<void (GameRewardPanel::*)()>(&GameRewardPanel::OnClose)); }
