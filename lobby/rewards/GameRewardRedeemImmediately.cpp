#include "lobby/rewards/GameRewardRedeemImmediately.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(GameRewardRedeemImmediately, "GameRewardRedeemImmediately") { type.Base<PanelBase>().Method("OnClose", static_cast<void (GameRewardRedeemImmediately::*)()>(&GameRewardRedeemImmediately::OnClose)); }
