#pragma once

#include "lobby/rewards/TimeBonusView.h"

// The treasury bonus of the time rewards panel: collectable every countdown; each collection also counts a treasure
// toward the lucky bonus.
class TreasuryBonusView : public TimeBonusView {
public:
    static constexpr const char* COUNT = "CollectCount";
    static constexpr const char* PLAY = "Play_Treasure";
    static constexpr const char* SHOW = "Show_Treasure";

    engine::Ref<engine::Animator> Anim_Treasure;

    TreasuryBonusView() = default;
    TreasuryBonusView(const TreasuryBonusView& other) = default;

protected:
    Events BonusEvents() const override;
    int64_t BaseRewards(const TimeRewardsModule& module) const override;
    bool IsCanCollect(const TimeRewardsModule& module) const override;
    engine::Coroutine Request(TimeRewardsModule& module, bool isWatchAds) override;
    void PlayCollect(const TimeRewardsModule& module) override;
};
