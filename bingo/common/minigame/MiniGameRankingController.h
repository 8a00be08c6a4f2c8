/*
 * Declares the rank display as a two-step change, storing a rank first and showing it later.
 */
#pragma once

#include "bingo/common/CustomTweenScale.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <vector>

namespace Korvane::Bingo::Common {

// Shows this machine's rank: entry r - 1 stands for rank r. A new rank waits for the next hit.
class MiniGameRankingController : public engine::Behaviour {
public:
    // Works as a one-shot trigger: Update clears it and then sets a random rank, which stays
    // pending like any other.
    bool TestSetRank = false;
    std::vector<engine::Ref<engine::GameObject>> m_RankingObjects;
    engine::Ref<CustomTweenScale> m_TweenScaleAnimation;
    int32_t m_CurrentRanking = 1;
    // Equal to m_CurrentRanking when no change is waiting.
    int32_t m_NextRanking = 1;

    MiniGameRankingController() = default;
    // TestSetRank is not copied, so a copy starts with the trigger off.
    MiniGameRankingController(const MiniGameRankingController& other)
        : Behaviour(other),
          m_RankingObjects(other.m_RankingObjects),
          m_TweenScaleAnimation(other.m_TweenScaleAnimation),
          m_CurrentRanking(other.m_CurrentRanking),
          m_NextRanking(other.m_NextRanking) {}

    void SetRanking(int32_t ranking);
    void StartShowRanking();
    void ShowRanking();
    void PlayChangeRankingAni();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Korvane::Bingo::Common
