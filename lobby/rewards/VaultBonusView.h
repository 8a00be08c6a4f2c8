#pragma once

#include "lobby/rewards/TimeBonusView.h"

// The vault bonus of the time rewards panel: a larger bonus on a longer countdown, collected only while no lucky bonus
// is under way.
class VaultBonusView : public TimeBonusView {
public:
    static constexpr const char* COLLECT = "Play_VaultBonus";
    static constexpr const char* SHOW = "Show_VaultBonus";

    engine::Ref<engine::Animator> Anim_VaultBonus;

    VaultBonusView() = default;
    VaultBonusView(const VaultBonusView& other) = default;

protected:
    Events BonusEvents() const override;
    int64_t BaseRewards(const TimeRewardsModule& module) const override;
    bool IsCanCollect(const TimeRewardsModule& module) const override;
    bool Acts(const TimeRewardsModule& module) const override;
    engine::Coroutine Request(TimeRewardsModule& module, bool isWatchAds) override;
    void PlayCollect(const TimeRewardsModule& module) override;
};
