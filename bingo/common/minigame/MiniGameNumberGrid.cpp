/*
 * Runs one card cell from its parked place to its last hit. Reset empties the cell and collects
 * its landing points, Start parks it and records where it belongs, and StartGridMove flies it
 * there. The end of that move starts the idle pulse, and the first hit replaces the pulse with a
 * single hit animation. One scale tween serves all three animations, so each use sets its values
 * again before it runs.
 */
#include "bingo/common/minigame/MiniGameNumberGrid.h"

#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::MiniGameNumberGrid, "Korvane.Bingo.Common.MiniGameNumberGrid") {
    using C = Korvane::Bingo::Common::MiniGameNumberGrid;
    type.Base<Behaviour>()
        .Field("m_TweenMove", &C::m_TweenMove)
        .Field("m_HittedTweenScale", &C::m_HittedTweenScale)
        .Field("m_StartLocalPosition", &C::m_StartLocalPosition)
        .Field("m_NumText", &C::m_NumText)
        .Field("m_hittedTip", &C::m_hittedTip);
}

namespace Korvane::Bingo::Common {

// The first-hit callback and the landing points are left out on purpose of the copied fields: the
// points are children of the other cell, and Reset, run from Awake, finds the copy's own.
MiniGameNumberGrid::MiniGameNumberGrid(const MiniGameNumberGrid& other)
    : Behaviour(other),
      m_TweenMove(other.m_TweenMove),
      m_HittedTweenScale(other.m_HittedTweenScale),
      cardNumber(other.cardNumber),
      m_HitCount(other.m_HitCount),
      m_StartLocalPosition(other.m_StartLocalPosition),
      m_NumText(other.m_NumText),
      m_hittedTip(other.m_hittedTip) {}

// A negative number is still written as text but does not switch the cell off; only Reset does
// that.
void MiniGameNumberGrid::Setm_CardNumber(int32_t value) {
    cardNumber = value;
    if (TextMesh* label = m_NumText.Get()) label->text = std::to_string(value);
    if (value >= 0) gameObject()->SetActive(true);
}

void MiniGameNumberGrid::Reset() {
    cardNumber = -1;
    m_HitCount = 0;
    transform()->SetLocalScale(Vector3::one());
    ShowTip(false);
    gameObject()->SetActive(false);
    FindHitPoints();
}

// Children must be numbered from HitPoint_00 without a gap, because the search ends at the first
// missing name: with 00, 01 and 03 present, two points are found.
void MiniGameNumberGrid::FindHitPoints() {
    m_HitPoints.clear();
    for (int32_t i = 0;; ++i) {
        Transform* point = transform()->Find(fmt::format("HitPoint_{:02}", i));
        if (!point) break;
        m_HitPoints.emplace_back(point->gameObject());
    }
}

// Takes points off the front, so each is handed out once until FindHitPoints fills the list again.
// Points whose object has been destroyed are dropped and the next one is tried.
GameObject* MiniGameNumberGrid::GetHitPoints() {
    while (!m_HitPoints.empty()) {
        Ref<GameObject> point = m_HitPoints.front();
        m_HitPoints.erase(m_HitPoints.begin());
        if (point) return point.Get();
    }
    return nullptr;
}

void MiniGameNumberGrid::Start() {
    transform()->SetLocalScale(Vector3::zero());
    const Vector3 layout = transform()->localPosition();
    // The 2D start value lies in the x-z plane: its y becomes the local z, and the height comes
    // from the layout. The default gives (1164, layout.y, -741).
    const Vector3 start(m_StartLocalPosition.x, layout.y, m_StartLocalPosition.y);
    transform()->SetLocalPosition(start);
    if (CustomTweenPositionMove* move = m_TweenMove.Get()) {
        move->m_MoveType = EMoveType::Local;
        move->m_TargetValue = layout;
        move->m_OriginValue = start;
    }
}

// Growth and flight both last 0.5 seconds, so the cell reaches full size as it lands. Start must
// have run first, as it supplies the move's two end points.
void MiniGameNumberGrid::StartGridMove() {
    if (CustomTweenScale* scale = m_HittedTweenScale.Get()) {
        scale->m_LimitTime = 0.5f;
        scale->m_UseCurve = false;
        scale->m_OriginValue = Vector3::zero();
        scale->m_TargetValue = Vector3::one();
        scale->repeatType = CustomTween::ERepeatType::Once;
        scale->m_FinishMethod.Clear();
        scale->ResetTime();
        scale->SetEnabled(true);
    }
    if (CustomTweenPositionMove* move = m_TweenMove.Get()) {
        move->m_LimitTime = 0.5f;
        move->m_FinishMethod.Clear();
        // The list is cleared before adding, so a repeated flight does not start the pulse twice.
        // The weak binding keeps a tween that outlives the cell from calling into it.
        move->m_FinishMethod.Add(engine::WeakBind(this, [](MiniGameNumberGrid& cell) { cell.SwitchIdlePlay(true); }));
        move->ResetTime();
        move->SetEnabled(true);
    }
}

// Idle pulses between 1 and 1.1 with 0.3 seconds a run. Otherwise this only prepares the single
// hit swell towards 1.2 and leaves the tween disabled, so the caller has to enable it.
void MiniGameNumberGrid::SwitchIdlePlay(bool isIdle) {
    CustomTweenScale* scale = m_HittedTweenScale.Get();
    if (!scale) return;
    scale->m_FinishMethod.Clear();
    scale->m_OriginValue = Vector3::one();
    if (isIdle) {
        scale->m_UseCurve = false;
        scale->repeatType = CustomTween::ERepeatType::Revert;
        scale->m_LimitTime = 0.3f;
        scale->m_TargetValue = Vector3(1.1f, 1.1f, 1.1f);
        scale->ResetTime();
        scale->SetEnabled(true);
    } else {
        scale->m_UseCurve = true;
        scale->repeatType = CustomTween::ERepeatType::Once;
        scale->m_LimitTime = 1.0f;
        scale->m_TargetValue = Vector3(1.2f, 1.2f, 1.2f);
        transform()->SetLocalScale(Vector3::one());
        scale->ResetTime();
        scale->SetEnabled(false);
    }
}

// The tip doubles as the mark of an earlier hit, so it is tested before ShowTip sets it. Of two
// hits, the first plays the swell and fires FirstHittedAction; the second only raises the count to
// 2.
void MiniGameNumberGrid::Hitted() {
    if (!TipShown()) {
        SwitchIdlePlay(false);
        if (CustomTweenScale* scale = m_HittedTweenScale.Get()) scale->SetEnabled(true);
    }
    if (m_HitCount == 0 && FirstHittedAction) FirstHittedAction();
    ++m_HitCount;
    ShowTip(true);
}

// Must read the same switch that ShowTip sets: the renderer if there is one, else the object's
// active flag. Without a tip object, the hit count answers instead.
bool MiniGameNumberGrid::TipShown() const {
    GameObject* tip = m_hittedTip.Get();
    if (!tip) return m_HitCount > 0;
    if (Renderer* renderer = tip->GetComponent<Renderer>()) return renderer->enabled();
    return tip->activeSelf();
}

void MiniGameNumberGrid::ShowTip(bool shown) {
    GameObject* tip = m_hittedTip.Get();
    if (!tip) return;
    if (Renderer* renderer = tip->GetComponent<Renderer>())
        renderer->SetEnabled(shown);
    else
        tip->SetActive(shown);
}

}  // namespace Korvane::Bingo::Common
