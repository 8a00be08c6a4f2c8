#pragma once

#include "core/BaseEvent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "lobby/rewards/LuckyBonusGamePanel.h"
#include "lobby/rewards/LuckyBonusView.h"
#include "lobby/rewards/TreasuryBonusView.h"
#include "lobby/rewards/VaultBonusView.h"
#include "ui/core/PanelBase.h"

// The time rewards: the treasury and the vault with their countdowns or collect buttons, the
// lucky bonus strip, and the pick game board. Every state the module reports moves it to the step
// that state asks for; it shows itself on the first state after opening.
class TimeRewardsPanel : public PanelBase {
public:
    static constexpr float LuckyLeadIn = 3.85f;

    engine::Ref<::TreasuryBonusView> treasuryBonusView;
    engine::Ref<::LuckyBonusView> luckyBonusView;
    engine::Ref<::VaultBonusView> vaultBonusView;
    engine::Ref<::LuckyBonusGamePanel> luckyBonusGamePanel;
    engine::Ref<engine::GameObject> CloseButton;

    TimeRewardsPanel() = default;
    TimeRewardsPanel(const TimeRewardsPanel& other) = default;

    PanelType Type() const override { return PanelType::TimeRewardsPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    void OnStateChange(const Common::Event::EventParam& obj);
    void OnPlayerCloseRemindPanel(const Common::Event::EventParam&) { OnClose(); }
    void OnClose() override;

protected:
    void OnDestroy() override { RemoveEvent(); }

private:
    void RemoveEvent();
    // Starts the free round once per entry into the state that offers it.
    void PlayLuckyBonusOnce();
    static engine::Coroutine LeadIn(engine::Ref<TimeRewardsPanel> panel);

    bool luckyPlayAsked_ = false;
    bool closing_ = false;
};
