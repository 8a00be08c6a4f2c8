#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Korvane::Bingo::Common {
class CustomTimmerMethodsWithLock;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Halvane {

class BonusBoardPointController;

// The level's board of points: it takes picks (a touch dragged over the points marks one after
// another, each committed when the finger moves on, leaves the points or lifts; a tap on a point;
// the Play or ExtraBall button for the first free point), hands each pick the level's next score, starts the picked
// points' exchanges one after another in picking order, and reveals the points nobody picked when the level ends. Five
// seconds of unlocked idleness with nothing pending tell the model (11007), and the next pick after it (11006); the
// idle timer is a lock-aware timer of its own, which runs out even after the fight has moved on.
class BonusBattlePointcontainer : public BonusGameControllerBase {
public:
    void OnChangeState(EBonusState currentState) override;
    void OnRecover() override;
    void IsBattleAnimPlaying(bool playing) { m_bIsAnimPlaying = playing; }
    void ShowNotOpenedBallNumber();
    // Picks the first free point.
    void GetExtraButton();
    // A tapped point, taken as the next pick when picking is open.
    void Pick(BonusBoardPointController* point);
    const std::vector<BonusBoardPointController*>& Points() const { return m_Points; }
    // The level whose board is up; -1 while none is.
    int32_t Level() const { return level_; }
    bool PickingOpen() const;
    // "?" closed, "*" picked, a score once shown, "-" no longer pickable; one per point.
    std::string Describe() const;

    // Scene values: one point set per level; the layers a touch's ray hits, and the camera it is
    // cast from.
    std::vector<engine::Ref<engine::GameObject>> m_PointContainers;
    int32_t mask = -1;
    engine::Ref<engine::GameObject> MainCamera;

protected:
    void Start() override;
    void Update() override;

private:
    // Commits the point under the finger, if any; with no picks left the rest can no longer be
    // picked.
    void CheckAddSelectingPoint();
    void MarkSelectPoint(BonusBoardPointController* point);
    void TouchPoints();
    void CheckShowBall();
    void ChangeAllClosetoNotSelect();
    void SetSceneObjectsActive();
    void HideAllSets();
    void SendStartDecreaseGageTable();
    void SendStopDecreaseGageTable();
    void IdleTimmerOver(int32_t armed);
    bool bHasSomeBallNotOpen() const;

    engine::Ref<engine::Camera> _Camera;
    bool m_StartSelect = false;
    bool m_IsMouseDown = false;
    // Under the finger, not yet committed.
    BonusBoardPointController* m_CurrentSelectPoint = nullptr;
    bool m_isFighting = false;
    bool m_bIsAnimPlaying = false;
    bool m_IsSendIdleProtocal = false;
    std::vector<BonusBoardPointController*> m_Points, m_SeleteingPoints;
    int32_t m_OpenedBallIndex = 0;
    int32_t level_ = -1;
    engine::Ref<Common::CustomTimmerMethodsWithLock> m_CheckExtraBallIdleTimmer;
    float m_CheckIdleTime = 5.0f;
    // Counts the idle timers made, so that one left to run out forgets only itself.
    int32_t idleArmed_ = 0;
};

}  // namespace Korvane::Bingo::Halvane
