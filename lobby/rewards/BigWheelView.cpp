#include "lobby/rewards/BigWheelView.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(BigWheelView, "BigWheelView") { type.Base<LobbyBarWidget>(); }
