#include "lobby/rewards/PiggyBankPanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(PiggyBankPanel, "PiggyBankPanel") { type.Base<PanelBase>().Method("OnClose", static_cast<void (PiggyBankPanel::*)()>(&PiggyBankPanel::OnClose)); }
