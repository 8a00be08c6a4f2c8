#include "lobby/rewards/PiggyBankView.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(PiggyBankView, "PiggyBankView") { type.Base<LobbyBarWidget>().Field("IsLocked", &PiggyBankView::IsLocked); }
