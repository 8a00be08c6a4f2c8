#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/Any.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/ui/UIViewMediator.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

class LobbyButtonView;

// Hands the lobby menu's presses to the lobby and the string bus, and enables the item-card
// button as the lobby tells. Opening the menu leaves auto play as it is.
class LobbyButtonViewMediator : public UIViewMediator {
public:
    static constexpr const char* SHOW_CARD_USE_BUTTON = "ToGame.SHOW_CARD_USE_BUTTON";
    static constexpr const char* HIDE_CARD_USE_BUTTON = "ToGame.HIDE_CARD_USE_BUTTON";

    engine::Ref<LobbyButtonView> lobbyButtonView;
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected: whether a restored round is replayed

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void ShowCardUseButton();
    void HideCardUseButton();
    void OnButtonClick(const std::string& eventName, const engine::Any& param);
};

}  // namespace Korvane::Slot
