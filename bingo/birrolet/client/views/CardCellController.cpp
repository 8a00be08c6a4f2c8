/*
 * Drives a cell's bonus clips, its lock overlay and the animation played over that overlay.
 * SetBonusState is the centre: it records the state, cancels the timers of the state before, plays
 * the matching clip and, for the two possible states, schedules a shift of the clip's time. The
 * setters for the figure and the blinking store their value first and then go back through it, so
 * the clip is chosen from current data. The lock overlay feeds into that choice too, so it has to
 * be switched before the state is set.
 */
#include "bingo/birrolet/client/views/CardCellController.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"

#include <array>

// SetBonusState schedules and cancels the two shift methods by these names as strings, so a
// renamed method has to change in both places.
ENGINE_TYPE(Korvane::Bingo::Birrolet::CardCellController, "Korvane.Bingo.Birrolet.CardCellController") {
    using C = Korvane::Bingo::Birrolet::CardCellController;
    type.Base<Korvane::Bingo::Client::CardCellController>()
        .Field("m_OverLockAnimationSprite", &C::m_OverLockAnimationSprite)
        .Method("SetBonusState", &C::SetBonusState)
        .Method("Bonus_ShiftHitPossibleTime", &C::Bonus_ShiftHitPossibleTime)
        .Method("Bonus_ShiftHitSqueezePossibleTime", &C::Bonus_ShiftHitSqueezePossibleTime);
}

namespace Korvane::Bingo::Birrolet {

namespace {

// Holds the name of each clip this class plays; RequiredClips adds them to the base's list, so a
// clip for a new state belongs here too.
constexpr std::array<const char*, 9> kBonusCellClips{"Bonus_CellIdle",
                                                     "Bonus_CellHitNumber",
                                                     "Bonus_CellHitPatternX3",
                                                     "Bonus_CellHitPatternIdle",
                                                     "Bonus_CellHitPossible",
                                                     "Bonus_CellHitPossibleHigh",
                                                     "Bonus_CellHitBingoPossible",
                                                     "Bonus_CellHitPossible_lock",
                                                     "Bonus_CellHitPossibleHigh_lock"};

// Thousands carry "-" and millions "/", so the figure fits the cell: 12500 shows "12.5-".
std::string OneDecimalPossibleText(int32_t value) {
    // Below 10000 the figure stays whole: 9500 shows "9500", while 1500000 is divided by a million
    // and shows "1.5/".
    if (value < 10000) return std::to_string(value);
    if (value > 999999) return engine::NetFormat::ToString(static_cast<float>(value) / 1000000.0f) + "/";
    return engine::NetFormat::ToString(static_cast<float>(value) / 1000.0f) + "-";
}

// Sets the object and all its descendants, because a child switched off by its own flag would stay
// hidden if only the parent were turned on.
void SetActiveRecursively(engine::GameObject* object, bool active) {
    object->SetActive(active);
    engine::Transform* transform = object->transform();
    for (int32_t i = 0; i < transform->childCount(); ++i)
        SetActiveRecursively(transform->GetChild(i)->gameObject(), active);
}

}  // namespace

std::vector<const char*> CardCellController::RequiredClips() const {
    std::vector<const char*> clips = Client::CardCellController::RequiredClips();
    clips.insert(clips.end(), kBonusCellClips.begin(), kBonusCellClips.end());
    return clips;
}

std::string CardCellController::PossibleFigure(int32_t value) const { return OneDecimalPossibleText(value); }

void CardCellController::Start() {
    Client::CardCellController::Start();
    engine::SpriteSheetAnimation* over = m_OverLockAnimationSprite.Get();
    if (!over) return;
    SwitchShowOverExpandingCellAnimation(false);
    // The cell's own subscription: a copy of the cell subscribes anew when it starts.
    over->onComplete.RemoveAllOf(this);
    over->onComplete.Add(
        engine::Delegate<void(const std::string&)>::Bind(this, &CardCellController::OverAnimationComplete));
}

// Passes the completion on without the clip's name, so listeners hear of it whichever clip ended.
void CardCellController::OverAnimationComplete(const std::string&) { OnOverExpandingAnimationSpriteOver.Invoke(); }

void CardCellController::SetBonusState(CellState state) {
    // Recorded before the animation check, so a cell without an animation still reports the right
    // state.
    m_enumState = state;
    if (!animation()) return;
    // Both timers go before a new clip starts; one left from the former state would otherwise
    // shift the time of the wrong clip up to 0.1 s later.
    CancelInvoke("Bonus_ShiftHitPossibleTime");
    CancelInvoke("Bonus_ShiftHitSqueezePossibleTime");
    switch (state) {
        case CellState::None:
            // Only this state clears the figure's value; the others keep it.
            m_iPossibleValue = 0;
            PlayClip("Bonus_CellIdle");
            break;
        case CellState::HitNumber: PlayClip("Bonus_CellHitNumber"); break;
        case CellState::HitPattern:
            PlayClip(m_bIsBlinkHitPattern ? "Bonus_CellHitPatternX3" : "Bonus_CellHitPatternIdle");
            break;
        case CellState::HitPossible:
            // A centre cell still waiting for its ball keeps its lock on while it blinks.
            PlayClip(ExpandingCellShown() ? PossibleClip("Bonus_CellHitPossible_lock", "Bonus_CellHitPossibleHigh_lock")
                                          : PossibleClip("Bonus_CellHitPossible", "Bonus_CellHitPossibleHigh"));
            Invoke("Bonus_ShiftHitPossibleTime", 0.1f);
            break;
        case CellState::HitSqueezePossible:
            PlayClip("Bonus_CellHitBingoPossible");
            Invoke("Bonus_ShiftHitSqueezePossibleTime", 0.1f);
            break;
    }
}

void CardCellController::SetBonus_iPossibleValue(int32_t value) {
    // Zero and negative values are ignored and the former figure stays; the value returns to 0
    // through SetBonusState with None.
    if (value < 1) return;
    m_iPossibleValue = value;
    if (engine::TextMesh* text = m_tmPossible.Get()) text->text = PossibleFigure(value);
    if (m_enumState == CellState::HitPossible || m_enumState == CellState::HitSqueezePossible)
        SetBonusState(m_enumState);
}

void CardCellController::SetBonus_bIsBlinkHitPattern(bool value) {
    m_bIsBlinkHitPattern = value;
    if (m_enumState != CellState::HitPattern) return;
    // Turning the blinking on replays the state, which now finds the flag set and picks the X3
    // clip. Outside HitPattern the flag is just kept until that state comes.
    if (value)
        SetBonusState(CellState::HitPattern);
    else
        PlayClip("Bonus_CellHitPatternIdle");
}

void CardCellController::Bonus_ShiftHitPossibleTime() {
    ShiftTime(PossibleClip("Bonus_CellHitPossible", "Bonus_CellHitPossibleHigh"));
}

void CardCellController::Bonus_ShiftHitSqueezePossibleTime() { ShiftTime("Bonus_CellHitBingoPossible"); }

void CardCellController::EnableExpandingCell() {
    if (engine::GameObject* overlay = m_LockObject.Get()) SetActiveRecursively(overlay, true);
    SwitchShowOverExpandingCellAnimation(false);
}

void CardCellController::DisableExpandingCell() {
    // Switching off the root is enough to hide the children; EnableExpandingCell sets them all
    // again.
    if (engine::GameObject* overlay = m_LockObject.Get()) overlay->SetActive(false);
}

// Showing only makes the animation's object active and starts nothing;
// SwitchPlayOverExpandingCellAnimation starts it and needs this call first. Hiding also rewinds
// it.
void CardCellController::SwitchShowOverExpandingCellAnimation(bool isShow) {
    engine::SpriteSheetAnimation* over = m_OverLockAnimationSprite.Get();
    if (!over) return;
    over->gameObject()->SetActive(isShow);
    if (isShow) return;
    if (!over->clips.empty() && !over->clips.front().frames.empty()) {
        // Back on its first frame, so the next showing starts there.
        over->Play(over->clips.front().name);
    }
    over->Stop();
}

bool CardCellController::SwitchPlayOverExpandingCellAnimation(bool isPlayAnimation) {
    engine::SpriteSheetAnimation* over = m_OverLockAnimationSprite.Get();
    // False means that nothing was started: no animation, one that is hidden, no clips, or a call
    // that asked for a stop.
    if (!over || !over->gameObject()->activeSelf()) return false;
    if (isPlayAnimation && !over->clips.empty()) return over->Play(over->clips.front().name);
    // Playing and then stopping puts the sheet back on the first clip, as when it is hidden.
    if (!over->clips.empty() && !over->clips.front().frames.empty()) over->Play(over->clips.front().name);
    over->Stop();
    return false;
}

// Without bChangeDirectly only the flag changes, and the sprite on show is left alone. The flag
// also answers ShowsLockedCover.
void CardCellController::SetExpanded(bool bExpand, bool bChangeDirectly) {
    expanded_ = bExpand;
    if (bChangeDirectly) ChangeSprite("Card_FreeExpandingCover");
}

// Switches off the animation component only; the state and a pending shift timer are left as they
// are.
void CardCellController::PauseAnim() {
    if (engine::Animation* clips = animation()) clips->SetEnabled(false);
}

void CardCellController::ResumeAnim() {
    if (engine::Animation* clips = animation()) clips->SetEnabled(true);
}

bool CardCellController::ExpandingCellShown() const {
    const engine::GameObject* overlay = m_LockObject.Get();
    // Reads the overlay's own flag, so a lock counts as shown even while a parent object is
    // inactive.
    return overlay && overlay->activeSelf();
}

bool CardCellController::OverExpandingCellAnimationShown() const {
    const engine::SpriteSheetAnimation* over = m_OverLockAnimationSprite.Get();
    return over && over->gameObject()->activeSelf();
}

std::string CardCellController::Describe() const {
    static constexpr std::array<const char*, 5> kStates{"", "marked", "pattern", "possible", "bingo possible"};
    const auto state = static_cast<size_t>(m_enumState);
    std::string line = std::to_string(iCellNumber);
    // The table is indexed by the state's number, so its order has to follow CellState; 0 and
    // numbers past the end add no word. Cell 12 in the possible state with its lock on gives "12
    // possible locked".
    if (state < kStates.size() && state > 0) line += std::string(" ") + kStates[state];
    if (ExpandingCellShown()) line += " locked";
    if (expanded_) line += " free";
    if (m_bIsBlinkHitPattern && m_enumState == CellState::HitPattern) line += " blinking";
    return line;
}

}  // namespace Korvane::Bingo::Birrolet
