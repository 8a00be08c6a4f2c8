/*
 * Keeps the number text and the lock overlay of one card cell. Locking sets a flag that no method
 * here clears, while showing the overlay is a separate switch that needs this flag, so a lock can
 * be hidden and brought back later. Whether the lock clip still runs is read from the animation,
 * not from stored state.
 */
#include "bingo/quenmoor/client/views/BonusCardCell.h"

#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

ENGINE_TYPE(Korvane::Bingo::Quenmoor::BonusCardCell, "Korvane.Bingo.Quenmoor.BonusCardCell") {
    using C = Korvane::Bingo::Quenmoor::BonusCardCell;
    type.Base<engine::Behaviour>().Field("m_NumberText", &C::m_NumberText).Field("m_LockObject", &C::m_LockObject);
}

namespace Korvane::Bingo::Quenmoor {

namespace {
constexpr const char* kLockClip = "LockCell";
}

void BonusCardCell::SetNumber(int32_t number) {
    iCellNumber = number;
    if (m_NumberText) m_NumberText->text = std::to_string(number);
}

void BonusCardCell::PlayLockCell() {
    m_bLock = true;
    SwitchLockCell(true, true);
}

void BonusCardCell::SwitchLockCell(bool on, bool playAnimation) {
    if (!m_LockObject) return;
    m_LockObject->SetActive(on && m_bLock);
    if (on && m_bLock && playAnimation)
        if (auto* anim = m_LockObject->GetComponent<engine::Animation>()) anim->Play(kLockClip);
}

// Leaves m_bLock set, so SwitchLockCell(true, ...) can show the lock again.
void BonusCardCell::DisableLockCell() {
    if (m_LockObject) m_LockObject->SetActive(false);
}

bool BonusCardCell::IsPlayingLock() {
    if (!m_LockObject || !m_LockObject->activeInHierarchy()) return false;
    auto* anim = m_LockObject->GetComponent<engine::Animation>();
    return anim && anim->IsPlaying(kLockClip);
}

bool BonusCardCell::LockShown() const { return m_LockObject && m_LockObject->activeSelf(); }

}  // namespace Korvane::Bingo::Quenmoor
