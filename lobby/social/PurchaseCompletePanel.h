#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/core/PanelBase.h"

#include <cstdint>
#include <vector>

// The thanks for an accepted shop purchase: the credits it brought, collected by the player.
class PurchaseCompletePanel : public PanelBase {
public:
    PurchaseCompletePanel() = default;
    PurchaseCompletePanel(const PurchaseCompletePanel& other) = default;

    engine::Ref<engine::Text> CreditText;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> CongratulationsText;
    engine::Ref<engine::Text> CollectBtnText;

    PanelType Type() const override { return PanelType::PurchaseCompletePanel; }
    // objs[0] is the lobby server's reward list; anything else ends the session.
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    // Credits every reward of the list, then closes.
    void OnClickAccept();
    // Lifts the game's "OnBuying" suspension, then closes.
    void OnClose() override;

    const std::vector<std::vector<int64_t>>& rewards() const { return rewards_; }

private:
    std::vector<std::vector<int64_t>> rewards_;
    // Collect was tapped: the coins are on their way, and a second tap would pay again.
    bool collecting_ = false;
};
