/*
 * Keeps a shown rank and a pending one. SetRanking stores the pending rank, and StartShowRanking
 * makes it current, plays the scale animation and switches the entries.
 */
#include "bingo/common/minigame/MiniGameRankingController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::MiniGameRankingController, "Korvane.Bingo.Common.MiniGameRankingController") {
    using C = Korvane::Bingo::Common::MiniGameRankingController;
    type.Base<Behaviour>()
        .Field("TestSetRank", &C::TestSetRank)
        .Field("m_RankingObjects", &C::m_RankingObjects)
        .Field("m_TweenScaleAnimation", &C::m_TweenScaleAnimation);
}

namespace Korvane::Bingo::Common {

void MiniGameRankingController::Start() {
    // Makes both ranks equal, so nothing counts as pending until SetRanking is called.
    m_NextRanking = m_CurrentRanking;
    ShowRanking();
}

void MiniGameRankingController::Update() {
    if (!TestSetRank) return;
    TestSetRank = false;
    SetRanking(Random::Global().Next(1, 4));
}

void MiniGameRankingController::SetRanking(int32_t ranking) {
    if (ranking != m_CurrentRanking) m_NextRanking = ranking;
}

// Without a pending change this does nothing, so it can be called on every hit without replaying
// the animation.
void MiniGameRankingController::StartShowRanking() {
    if (m_NextRanking == m_CurrentRanking) return;
    m_CurrentRanking = m_NextRanking;
    PlayChangeRankingAni();
    ShowRanking();
}

// Activates one entry and switches the others off: rank 2 shows entry 1. A rank outside the list
// matches no index and hides them all; the signed 64-bit compare turns rank 0 into -1.
void MiniGameRankingController::ShowRanking() {
    for (size_t i = 0; i < m_RankingObjects.size(); ++i)
        if (GameObject* entry = m_RankingObjects[i].Get())
            entry->SetActive(static_cast<int64_t>(i) == static_cast<int64_t>(m_CurrentRanking) - 1);
}

void MiniGameRankingController::PlayChangeRankingAni() {
    if (CustomTweenScale* tween = m_TweenScaleAnimation.Get()) tween->Play(false);
}

}  // namespace Korvane::Bingo::Common
