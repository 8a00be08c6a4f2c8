#include "lobby/rewards/DeepLinkRewardPanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(DeepLinkRewardPanel, "DeepLinkRewardPanel") {
    type.Base<PanelBase>().Method("OnClose",
                                  static_cast<void (DeepLinkRewardPanel::*)()>(&DeepLinkRewardPanel::OnClose));
}
