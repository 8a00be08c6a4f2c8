/*
 * Turns touches, taps and button presses into an ordered queue of picked points and plays that
 * queue one point at a time. Update drives it while the state is Fighting and the machine is
 * unlocked: idle check first, then the queue, then input. Committing a pick appends it to
 * m_SeleteingPoints, and m_OpenedBallIndex tells how many of those have been started. Pacing comes
 * from flags in the shared round data, which the score board also writes. SetSceneObjectsActive
 * must have filled m_Points for the level before a point can be picked.
 */
#include "bingo/halvane/client/views/BonusBattlePointcontainer.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/CustomTimmerMethodsWithLock.h"
#include "bingo/common/client/BonusIdleProtocol.h"
#include "bingo/common/client/PBController.h"
#include "bingo/halvane/client/BonusRoundData.h"
#include "bingo/halvane/client/views/BonusBoardPointController.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <utility>

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusBattlePointcontainer, "Korvane.Bingo.Halvane.BonusBattlePointcontainer") {
    using C = BonusBattlePointcontainer;
    type.Base<BonusGameControllerBase>()
        .Field("m_PointContainers", &C::m_PointContainers)
        .Field("mask", &C::mask)
        .Field("MainCamera", &C::MainCamera);
}

using PointState = BonusBoardPointController::PointState;

void BonusBattlePointcontainer::Start() {
    HideAllSets();
    if (engine::GameObject* camera = MainCamera.Get()) _Camera = camera->GetComponent<engine::Camera>();
}

void BonusBattlePointcontainer::HideAllSets() {
    for (auto& set : m_PointContainers)
        if (set) set->SetActive(false);
}

// m_StartSelect alone is not enough: it is also up in LevelUp and SettlementBonus, where
// m_isFighting is down and picking stays closed.
bool BonusBattlePointcontainer::PickingOpen() const {
    return m_isFighting && m_StartSelect && m_Data && m_Data->GetLastBallCount() > 0 &&
           !Client::PBController::MachineLock();
}

void BonusBattlePointcontainer::Update() {
    if (!m_isFighting || !m_Data || Client::PBController::MachineLock()) return;
    SendStartDecreaseGageTable();
    // The queue runs before the input is read, so a pick committed in this frame is started in a
    // later one.
    CheckShowBall();
    if (engine::Input::GetMouseButtonDown(0)) m_IsMouseDown = true;
    if (engine::Input::GetMouseButtonUp(0)) {
        // The release commits the marked point here, and with m_IsMouseDown lowered next,
        // TouchPoints does not run again in the same frame.
        CheckAddSelectingPoint();
        m_IsMouseDown = false;
    }
    if (Client::BonusIdleProtocol::PlayOrExtraBallReleased()) GetExtraButton();
    if (m_StartSelect && m_Data->GetLastBallCount() > 0 && m_IsMouseDown) TouchPoints();
}

// The point under the finger is marked; the one marked before is committed as the finger moves
// on, and leaving every point commits it too.
void BonusBattlePointcontainer::TouchPoints() {
    const engine::Camera* camera = _Camera.Get();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    // The nearest collider answers; one outside the mask's layers counts as no point.
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, 1000) || !hit.collider ||
        (mask & (1 << hit.collider->gameObject()->layer())) == 0) {
        CheckAddSelectingPoint();
        return;
    }
    BonusBoardPointController* point = hit.collider->GetComponent<BonusBoardPointController>();
    // A finger resting on the marked point ends here, so the point is neither committed nor
    // redrawn on each frame.
    if (!point || !point->CanSelect() || point == m_CurrentSelectPoint) return;
    if (std::find(m_Points.begin(), m_Points.end(), point) == m_Points.end()) return;
    CheckAddSelectingPoint();
    // The count is read again because the commit just above moves the round data on and may have
    // used up the last pick.
    if (m_Data->GetLastBallCount() >= 1) MarkSelectPoint(point);
}

void BonusBattlePointcontainer::MarkSelectPoint(BonusBoardPointController* point) {
    // The final flag goes in before the state, since the state change draws at once and chooses
    // the idle clip by that flag.
    point->SetFinalBall(m_Data->IsFinalScoreBySelectedIndex());
    point->SetNextPointState(PointState::OnSelect);
    m_CurrentSelectPoint = point;
}

// Marks and commits in one call. A point still marked by a drag is committed first, so it keeps
// its earlier place in the queue. The marked point itself is refused here, as the touch handling
// commits it.
void BonusBattlePointcontainer::Pick(BonusBoardPointController* point) {
    if (!PickingOpen() || !point || !point->CanSelect() || point == m_CurrentSelectPoint) return;
    if (std::find(m_Points.begin(), m_Points.end(), point) == m_Points.end()) return;
    CheckAddSelectingPoint();
    if (m_Data->GetLastBallCount() < 1) return;
    MarkSelectPoint(point);
    CheckAddSelectingPoint();
}

// The marked point is passed over in the search, but Pick commits it before taking the free one,
// so one press during a drag can commit two points.
void BonusBattlePointcontainer::GetExtraButton() {
    if (!PickingOpen()) return;
    for (BonusBoardPointController* point : m_Points)
        if (point->CanSelect() && point != m_CurrentSelectPoint) {
            Pick(point);
            return;
        }
}

void BonusBattlePointcontainer::CheckAddSelectingPoint() {
    // The exchange clears the marker before anything else, so a second call finds nothing to
    // commit and a point enters the queue once.
    if (BonusBoardPointController* point = std::exchange(m_CurrentSelectPoint, nullptr)) {
        point->OnOutTouch();
        m_SeleteingPoints.push_back(point);
        // The current score is read before SetNextScore moves on; the other way round the point
        // would get the score of the pick after it.
        point->SetScore(m_Data->GetCurrentScore());
        m_Data->SetNextScore();
        SendStopDecreaseGageTable();
    }
    if (m_Data->GetLastBallCount() < 1) ChangeAllClosetoNotSelect();
}

void BonusBattlePointcontainer::ChangeAllClosetoNotSelect() {
    for (BonusBoardPointController* point : m_Points)
        if (point->CanSelect()) point->SetNextPointState(PointState::CannotSelete);
}

// m_OpenedBallIndex - 1 is the pick started last and m_OpenedBallIndex the next one. With A and B
// queued, A is put to waiting and the index becomes 1. Once m_TestShowingBall is down, A opens. B
// starts only when m_IsOpeningScore is down as well, and the index becomes 2.
void BonusBattlePointcontainer::CheckShowBall() {
    if (m_Data->m_TestShowingBall || m_SeleteingPoints.empty()) return;
    if (m_OpenedBallIndex >= 1) {
        BonusBoardPointController* last = m_SeleteingPoints[static_cast<size_t>(m_OpenedBallIndex - 1)];
        if (last->CurrentPointState() == PointState::WaitOpening) last->OpenPoint();
    }
    if (m_OpenedBallIndex >= static_cast<int32_t>(m_SeleteingPoints.size()) || m_Data->m_IsOpeningScore) return;
    BonusBoardPointController* next = m_SeleteingPoints[static_cast<size_t>(m_OpenedBallIndex)];
    // A final pick is left out of the critical check. The flag is read later by OpenPoint, which
    // enlarges the score text.
    if (!m_Data->IsFinalScoreBySelectedIndex(m_OpenedBallIndex) && m_Data->CheckIsCriticalBall(next->Score()))
        m_Data->m_IsPlayingCriticalScore = true;
    next->WaitToOpen();
    m_Data->m_TestShowingBall = true;
    // Both flags go up together with the start, so the following frames cannot start another pick
    // before this one's exchange and score count are over.
    m_Data->m_IsOpeningScore = true;
    m_Data->m_PlayBattleIndex = m_OpenedBallIndex;
    ++m_OpenedBallIndex;
}

// Unpicked points take, in board order, the values that follow the opened ones. With 3 opened, the
// first unpicked point takes entry 3 and the next entry 4; an entry of 50 at bet 2 shows as 100. A
// list that is absent or too short gives kUnknownNotOpened times the bet.
void BonusBattlePointcontainer::ShowNotOpenedBallNumber() {
    if (!m_Data) return;
    const int32_t bet = m_Data->CurrentBet();
    auto i = static_cast<size_t>(std::max(m_Data->m_CurrentOpenedIndex, 0));
    for (BonusBoardPointController* point : m_Points) {
        if (point->CurrentPointState() != PointState::CannotSelete) continue;
        const auto& values = m_Data->m_AllScoreData;
        const int32_t value = values && i < values->size() ? (*values)[i] : BonusRoundData::kUnknownNotOpened;
        point->SetScore(value * bet);
        point->SetNextPointState(PointState::CannotSeleteAndShowScore);
        ++i;
    }
}

// Puts up the current level's set and hides the others, then empties the queue. Without round
// data, level 0 is used.
void BonusBattlePointcontainer::SetSceneObjectsActive() {
    m_Points.clear();
    const int32_t level = m_Data ? m_Data->GetCurrentBossID() : 0;
    for (size_t k = 0; k < m_PointContainers.size(); ++k) {
        engine::GameObject* set = m_PointContainers[k].Get();
        if (!set) continue;
        set->SetActive(static_cast<int32_t>(k) == level);
        if (static_cast<int32_t>(k) != level) continue;
        // The search ends at the first number without a point, so the names must run from Points_0
        // without gaps. A point's place in m_Points is therefore its number, which OnRecover
        // relies on.
        for (int32_t n = 0;; ++n) {
            engine::Transform* child = set->transform()->Find("Points_" + std::to_string(n));
            BonusBoardPointController* point = child ? child->GetComponent<BonusBoardPointController>() : nullptr;
            if (!point) break;
            // The data goes in before the state, because the state change reads it while drawing.
            point->SetData(m_Data, this);
            point->SetNextPointState(PointState::Closeing);
            m_Points.push_back(point);
        }
    }
    level_ = level;
    if (m_Points.empty()) PBDebug::LogError("the battle level " + std::to_string(level) + " has no points");
    m_SeleteingPoints.clear();
    m_CurrentSelectPoint = nullptr;
    m_OpenedBallIndex = 0;
}

// Tells whether a pick is still pending: one not started, a battle animation playing, or the last
// started one not yet opening. Once that point is in Opening it no longer counts.
bool BonusBattlePointcontainer::bHasSomeBallNotOpen() const {
    if (m_OpenedBallIndex != static_cast<int32_t>(m_SeleteingPoints.size())) return true;
    if (m_bIsAnimPlaying) return true;
    if (m_OpenedBallIndex == 0) return false;
    const PointState last = m_SeleteingPoints[static_cast<size_t>(m_OpenedBallIndex - 1)]->CurrentPointState();
    return last == PointState::OnSelect || last == PointState::WaitOpening;
}

void BonusBattlePointcontainer::SendStartDecreaseGageTable() {
    // This runs on each unlocked fighting frame, so a timer already running or a start already
    // sent must hold it back, or it would arm a new timer each time.
    if (m_CheckExtraBallIdleTimmer || m_IsSendIdleProtocal || bHasSomeBallNotOpen()) return;
    const int32_t armed = ++idleArmed_;
    m_CheckExtraBallIdleTimmer = Common::CustomTimmerMethodsWithLock::CreaterTimmer(
        m_CheckIdleTime,
        engine::WeakBind(this, [armed](BonusBattlePointcontainer& container) { container.IdleTimmerOver(armed); }));
}

void BonusBattlePointcontainer::IdleTimmerOver(int32_t armed) {
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::StartDecreaseGageTable);
    PBDebug::LogWarning("SYS_StartDecreaseGageTable!!!!!!!!!!!!!!!!!");
    m_IsSendIdleProtocal = true;
    // If timer 1 was let go and timer 2 armed since, 1 differs from 2 and the reference to timer 2
    // stays.
    if (armed == idleArmed_) m_CheckExtraBallIdleTimmer = nullptr;
}

// Ending the timer early runs IdleTimmerOver, which raises m_IsSendIdleProtocal, so the check
// below passes and the stop follows. With no timer running and no start sent, nothing is posted.
void BonusBattlePointcontainer::SendStopDecreaseGageTable() {
    // A timer still running is finished at once: the model hears the start before the stop.
    if (Common::CustomTimmerMethodsWithLock* timer = m_CheckExtraBallIdleTimmer.Get()) {
        m_CheckExtraBallIdleTimmer = nullptr;
        timer->DoFinish();
    }
    if (!m_IsSendIdleProtocal) return;
    m_IsSendIdleProtocal = false;
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::StopDecreaseGageTable);
    PBDebug::LogWarning("SendStopDecreaseGageTable!!!!!!!!!!!!!!!!!");
}

void BonusBattlePointcontainer::OnChangeState(EBonusState currentState) {
    m_isFighting = currentState == EBonusState::Fighting;
    // A touch held across a state change is forgotten; the finger has to go down again before
    // points are marked.
    m_IsMouseDown = false;
    switch (currentState) {
        case EBonusState::CloseingBonusGame:
            HideAllSets();
            PBNotificationCenter::Instance().PostNotification(this, BingoNotice::StartDecreaseGageTable);
            m_IsSendIdleProtocal = false;
            // A running timer is left to run out.
            m_CheckExtraBallIdleTimmer = nullptr;
            m_Points.clear();
            m_SeleteingPoints.clear();
            m_CurrentSelectPoint = nullptr;
            level_ = -1;
            break;
        case EBonusState::StartBonusGame:
        case EBonusState::ShowCurrentBoss:
        case EBonusState::DefeatBoss:
        case EBonusState::CompeleteBonusGame:
        case EBonusState::EndBonusGame: m_StartSelect = false; break;
        case EBonusState::StartFight:
            SetSceneObjectsActive();
            if (m_Data) {
                m_Data->PostToServerWantAllScore();
                // A flag left up from an earlier exchange would keep the first pick of this level
                // from starting.
                m_Data->m_IsOpeningScore = false;
            }
            break;
        case EBonusState::Fighting:
        case EBonusState::LevelUp:
        case EBonusState::SettlementBonus: m_StartSelect = true; break;
    }
}

// Rebuilds the level's board and puts the points opened earlier back into the queue as done.
// m_OpenedBallIndex rises with each one, so it equals the queue's length and CheckShowBall does
// not play them again.
void BonusBattlePointcontainer::OnRecover() {
    SetSceneObjectsActive();
    if (!m_Data) return;
    for (int32_t k = 0; k < m_Data->m_CurrentOpenedIndex; ++k) {
        const int32_t position = m_Data->m_CurrentOpenedIndexPositionList[static_cast<size_t>(k)];
        // A kept position the level's board does not have is skipped.
        if (position < 0 || position >= static_cast<int32_t>(m_Points.size())) continue;
        BonusBoardPointController* point = m_Points[static_cast<size_t>(position)];
        m_SeleteingPoints.push_back(point);
        // k is the place in picking order and position the place on the board: if the first pick
        // was point 4, score 0 goes to m_Points[4].
        point->SetScore(m_Data->GetScore(k));
        point->SetNextPointState(PointState::Opened);
        ++m_OpenedBallIndex;
    }
}

std::string BonusBattlePointcontainer::Describe() const {
    std::string line;
    for (const BonusBoardPointController* point : m_Points) line += (line.empty() ? "" : " ") + point->Look();
    return line;
}

}  // namespace Korvane::Bingo::Halvane
