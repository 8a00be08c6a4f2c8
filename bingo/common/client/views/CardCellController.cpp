/*
 * Drives the look of a card cell from its state. SetState stores the state and plays the matching
 * clip; the clips call back into ChangeSprite, which renames the cover, picks the number's font
 * and notes whether the locked cover applies. The possible value and the pattern blink flag feed
 * that choice of clip, so their setters apply the current state again where it matters. The lock
 * flag, the machine lock and the halted squeeze blink are kept beside the state and outlast most
 * changes of it.
 */
#include "bingo/common/client/views/CardCellController.h"

#include "engine/present/ConsolePresenter.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "engine/input/Collider.h"
#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

// SetState and its helpers schedule the two Shift methods by these strings, so a method renamed
// here must be renamed in the Invoke and CancelInvoke calls as well.
ENGINE_TYPE(Korvane::Bingo::Client::CardCellController, "Korvane.Bingo.Client.CardCellController") {
    using C = Korvane::Bingo::Client::CardCellController;
    type.Base<engine::Behaviour>()
        .Field("matNormal_Font", &C::matNormal_Font)
        .Field("matHitNumber_Font", &C::matHitNumber_Font)
        .Field("matHitPattern_Font", &C::matHitPattern_Font)
        .Field("matHitPossible_Font", &C::matHitPossible_Font)
        .Field("iCellNumber", &C::iCellNumber)
        .Field("m_tmPossible", &C::m_tmPossible)
        .Field("m_LockObject", &C::m_LockObject)
        .Field("m_LockCellBGAnimationObj", &C::m_LockCellBGAnimationObj)
        .Field("pausesWithMachineLock", &C::pausesWithMachineLock)
        .Method("SetState", &C::SetState)
        .Method("ChangeSprite", &C::ChangeSprite)
        .Method("hpi", &C::hpi)
        .Method("ShiftHitPossibleTime", &C::ShiftHitPossibleTime)
        .Method("ShiftHitSqueezePossibleTime", &C::ShiftHitSqueezePossibleTime)
        .Method("StopBinkAnimation", &C::StopBinkAnimation)
        .Method("StartBinkAnimation", &C::StartBinkAnimation)
        .Method("OnMouseUpAsButton", &C::OnMouseUpAsButton);
}

namespace Korvane::Bingo::Client {

using RIZori::PatternBingoModel;

namespace {

// The names SetState, PossibleClip, hpi and the blink methods play; Awake checks them through
// RequiredClips.
constexpr std::array<const char*, 7> kClips{
    "CellIdle",        "CellHitNumber",       "CellHitPatternX3",    "CellHitPatternIdle",
    "CellHitPossible", "CellHitPossibleHigh", "CellHitBingoPossible"};

// Cover sprite names of large and small cards to their colour.
int32_t CoverColour(std::string_view sprite) {
    // The numbers serve as case labels in ChangeSprite, where 2 to 5 are handled alike. A name
    // outside the table gives -1, which leaves the number's font unchanged.
    static constexpr std::array<std::pair<std::string_view, int32_t>, 12> kTable{{
        {"Card_L_CoverBlue", 0},
        {"Card_S_CoverBlue", 0},
        {"Card_L_CoverRed", 1},
        {"Card_S_CoverRed", 1},
        {"Card_L_CoverWhite", 2},
        {"Card_S_CoverWhite", 2},
        {"Card_L_CoverGreen", 3},
        {"Card_S_CoverGreen", 3},
        {"Card_L_CoverGreen_BingoPossibleHigh", 4},
        {"Card_S_CoverGreen_BingoPossibleHigh", 4},
        {"Card_L_CoverYellow", 5},
        {"Card_S_CoverYellow", 5},
    }};
    for (const auto& [name, colour] : kTable)
        if (name == sprite) return colour;
    return -1;
}

int32_t Bet() { return PatternBingoModel::Current() ? PatternBingoModel::Current()->iBet() : 0; }

}  // namespace

std::string CardCellController::PossibleText(int32_t value) {
    if (value < 10000) return std::to_string(value);
    // The limits are exact: 9999 is still written in full, 10000 is the first value divided by a
    // thousand, 999999 the last, and 1000000 the first divided by a million.
    if (value > 999999) return engine::NetFormat::ToString(static_cast<float>(value) / 1000000.0f) + "/";
    return engine::NetFormat::ToString(static_cast<float>(value) / 1000.0f) + "-";
}

void CardCellController::Awake() {
    engine::Transform* number = transform()->Find("CardNumber");
    if (number) {
        m_goNumber = number->gameObject();
        m_tmNumber = number->gameObject()->GetComponent<engine::TextMesh>();
    }
    animation_ = GetComponent<engine::Animation>();
    // Gathers all that is lacking, so a badly set up cell logs one error naming every part. Clips
    // are checked just when there is an animation to hold them.
    std::string missing;
    auto note = [&missing](std::string_view part) { missing += (missing.empty() ? "" : ", ") + std::string(part); };
    if (!m_tmNumber) note("the child \"CardNumber\" with a text");
    if (engine::Animation* clips = animation_.Get())
        for (const char* clip : RequiredClips())
            if (!clips->GetClip(clip)) note(std::string("the clip \"") + clip + "\"");
    if (!missing.empty()) engine::Log::Error("CardCellController", "\"" + gameObject()->name() + "\" lacks " + missing);
    if (engine::GameObject* background = m_LockCellBGAnimationObj.Get()) background->SetActive(false);
    // These two come after the lookups above: the number needs its text, and SetState plays
    // nothing until the animation is found.
    SetNumber(iCellNumber);
    SetState(CellState::None);
}

void CardCellController::Start() {
    // The cell's own copy of its sprite and room for the longest cover name are made here, so a
    // cover change during a round allocates nothing.
    sprite_.reserve(48);
    // The longest name in the cover table has 35 characters, so it fits the space reserved.
    if (engine::Sprite* own = OwnSprite()) own->name.reserve(48);
    // A copy of a started cell starts with no subscription of its own.
    PBController::OnMachineLockChanged().RemoveAllOf(this);
    if (!pausesWithMachineLock) return;
    // With the removal above, a started cell has exactly one subscription, so a lock change
    // reaches it once.
    PBController::OnMachineLockChanged().Add(
        engine::Delegate<void(bool)>::Bind(this, &CardCellController::OnLockChanged));
    subscribed_ = true;
}

void CardCellController::OnDestroy() {
    // The delegate is bound to this cell, so left in place it would be called on a destroyed
    // object.
    if (subscribed_) PBController::OnMachineLockChanged().RemoveAllOf(this);
    subscribed_ = false;
}

void CardCellController::Update() {
    engine::GameObject* background = m_LockCellBGAnimationObj.Get();
    if (!background || !background->activeSelf()) return;
    auto* clip = background->GetComponent<engine::Animation>();
    // Puts the background away once its animation has ended. One shown without a running animation
    // goes at the next update too.
    if (!clip || !clip->isPlaying()) background->SetActive(false);
}

void CardCellController::OnLockChanged(bool locked) {
    engine::Animation* clips = animation_.Get();
    if (!clips) return;
    for (engine::AnimationState* state : clips->states()) state->speed = locked ? 0.0f : 1.0f;
}

void CardCellController::PlayClip(const char* clip) {
    if (engine::Animation* clips = animation_.Get()) clips->Play(clip);
}

std::vector<const char*> CardCellController::RequiredClips() const { return {kClips.begin(), kClips.end()}; }

const char* CardCellController::PossibleClip(const char* low, const char* high) const {
    // With a bet of 5 the limit is 500: 499 plays the low clip, 500 the high one. Without a live
    // model the bet counts as 0 and the high clip is chosen.
    return m_iPossibleValue < Bet() * 100 ? low : high;
}

void CardCellController::SetState(CellState state) {
    // Stored ahead of the animation check, so a cell without clips still answers CanBeWild and
    // state() correctly.
    m_enumState = state;
    if (!animation_) return;
    // A shift still waiting from the earlier state would otherwise fire into the new one, and
    // repeated calls would pile up.
    CancelInvoke("ShiftHitPossibleTime");
    CancelInvoke("ShiftHitSqueezePossibleTime");
    switch (state) {
        case CellState::None:
            m_bIsPlayHitSqueezePossible = false;
            m_iPossibleValue = 0;
            PlayClip("CellIdle");
            break;
        case CellState::HitNumber: PlayClip("CellHitNumber"); break;
        case CellState::HitPattern:
            // A steady pattern look drops the halted squeeze blink, so StartBinkAnimation cannot
            // play over it.
            if (!m_bIsBlinkHitPattern) m_bIsPlayHitSqueezePossible = false;
            PlayClip(m_bIsBlinkHitPattern ? "CellHitPatternX3" : "CellHitPatternIdle");
            break;
        case CellState::HitPossible:
            PlayClip(PossibleClip());
            // The clip starts at its beginning and is moved to the common phase 0.1 s later; see
            // ShiftTime.
            Invoke("ShiftHitPossibleTime", 0.1f);
            break;
        case CellState::HitSqueezePossible:
            PlayClip("CellHitBingoPossible");
            Invoke("ShiftHitSqueezePossibleTime", 0.1f);
            break;
    }
}

void CardCellController::SetAnimationSpeed(float speed) {
    m_AnimationSpeed = speed;
    // A stop left over from an earlier call with 0 would halt a clip that has since been given a
    // new speed.
    for (const engine::CoroutineHandle& stop : clipStops_) StopCoroutine(stop);
    clipStops_.clear();
    engine::Animation* clips = animation_.Get();
    if (!clips) return;
    for (engine::AnimationState* state : clips->states()) {
        if (speed != 0)
            state->speed = speed;
        else if (engine::CoroutineHandle stop = StartCoroutine(StopClipAfterPass(state->name(), state->length())))
            clipStops_.push_back(std::move(stop));
    }
}

// The name is taken by value because the coroutine runs on after the caller's string is gone. The
// state is looked up again after the wait instead of being held across it.
engine::Coroutine CardCellController::StopClipAfterPass(std::string clip, float seconds) {
    co_yield engine::WaitForSeconds(seconds);
    if (engine::Animation* clips = animation_.Get())
        if (engine::AnimationState* state = clips->GetState(clip)) state->speed = 0;
}

void CardCellController::ShiftTime(const char* clip) {
    engine::Animation* clips = animation_.Get();
    if (!clips) return;
    engine::AnimationState* state = clips->GetState(clip);
    // A length of 0 would make fmod below return NaN as the clip's time.
    if (!state || state->length() <= 0) return;
    // Every cell in the state pulses together.
    state->time = std::fmod(engine::Time::time(), state->length());
}

void CardCellController::ShiftHitPossibleTime() { ShiftTime(PossibleClip()); }
void CardCellController::ShiftHitSqueezePossibleTime() { ShiftTime("CellHitBingoPossible"); }

void CardCellController::SetNumber(int32_t iNumber) {
    iCellNumber = iNumber;
    if (engine::TextMesh* text = m_tmNumber.Get()) text->text = std::to_string(iNumber);
}

void CardCellController::SetiPossibleValue(int32_t value) {
    // Zero and negative values are ignored, so the earlier value and its text stay. SetState(None)
    // is what clears the value.
    if (value < 1) return;
    m_iPossibleValue = value;
    if (engine::TextMesh* text = m_tmPossible.Get()) text->text = PossibleFigure(value);
    // Applies the state again, since the new value may lie across the limit between the low and
    // the high clip.
    if (m_enumState == CellState::HitPossible || m_enumState == CellState::HitSqueezePossible) SetState(m_enumState);
}

void CardCellController::SetbIsBlinkHitPattern(bool value) {
    m_bIsBlinkHitPattern = value;
    // In any other state the flag just waits for the next SetState(HitPattern).
    if (m_enumState != CellState::HitPattern) return;
    if (value)
        SetState(CellState::HitPattern);
    else
        hpi();
}

void CardCellController::hpi() { PlayClip("CellHitPatternIdle"); }

void CardCellController::StopBinkAnimation(bool r_bIsMainCard) {
    engine::Animation* clips = animation_.Get();
    // A cell that was not blinking is left alone and its resume flag stays unset, so
    // StartBinkAnimation will not start a blink on it.
    if (!clips || !clips->IsPlaying("CellHitBingoPossible")) return;
    PBDebug::LogF("iCardID {0} iCardNumber {1} StopCellHitBingoPossible", iCardID, iCellNumber);
    m_bIsPlayHitSqueezePossible = true;
    clips->Stop("CellHitBingoPossible");
    // Rewound before Sample, so that the blink's beginning is sampled and not the point where it
    // was halted.
    if (engine::AnimationState* state = clips->GetState("CellHitBingoPossible")) state->time = 0;
    clips->Sample();
    const char* cover = r_bIsMainCard ? "Card_L_CoverYellow" : "Card_S_CoverYellow";
    if (sprite_ != cover) ChangeSprite(cover);
}

void CardCellController::StartBinkAnimation() {
    // The flag is not cleared here; it lasts until SetState gives the cell no state or a steady
    // pattern look.
    if (animation_ && !PBController::MachineLock() && m_bIsPlayHitSqueezePossible) PlayClip("CellHitBingoPossible");
}

void CardCellController::SetNumberFont(const std::shared_ptr<engine::Material>& font) {
    // Remembered even when null or when there is no renderer, while a null font is not put on the
    // renderer.
    numberFont_ = font;
    if (engine::GameObject* number = m_goNumber.Get())
        if (auto* renderer = number->GetComponent<engine::Renderer>(); renderer && font)
            renderer->SetSharedMaterial(font);
}

engine::Sprite* CardCellController::OwnSprite() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) return nullptr;
    // The renderer shows a renamed copy of its sprite. The copy is this cell's own: while nothing
    // but the renderer holds it, it is renamed in place, as the cover blinks each frame.
    if (!ownSprite_ || renderer->sprite() != ownSprite_ || ownSprite_.use_count() != 2) {
        auto sprite = std::make_shared<engine::Sprite>();
        if (renderer->sprite()) *sprite = *renderer->sprite();
        ownSprite_ = std::move(sprite);
        renderer->SetSprite(ownSprite_);
    }
    return ownSprite_.get();
}

void CardCellController::ChangeSprite(const std::string& spriteName) {
    sprite_ = spriteName;
    // Cleared first, so a cover that does not show the lock cannot keep the locked id of an
    // earlier one.
    spriteId_ = -1;
    if (engine::Sprite* own = OwnSprite()) own->name = spriteName;
    switch (CoverColour(spriteName)) {
        case 0:
            // A locked cell wears the normal font under a blue cover, an unlocked one the
            // hit-number font. The red cover below takes no notice of the lock.
            if (ShowsLockedCover()) {
                spriteId_ = kLockedSprite;
                SetNumberFont(matNormal_Font);
            } else {
                SetNumberFont(matHitNumber_Font);
            }
            break;
        case 1: SetNumberFont(matHitPattern_Font); break;
        case 2:
        case 3:
        case 4:
        case 5:
            SetNumberFont(matNormal_Font);
            if (ShowsLockedCover()) spriteId_ = kLockedSprite;
            break;
        default: break;
    }
}

void CardCellController::LockCell(bool bLock) {
    // Must be set before the call, because SwitchLockCell refuses to show the background of a cell
    // that is not locked.
    m_bLock = bLock;
    SwitchLockCell(bLock, false);
}

void CardCellController::PlayLockCell() {
    if (engine::GameObject* overlay = m_LockObject.Get()) overlay->SetActive(true);
    m_bLock = true;
    // Set directly, so the locked id holds at once instead of from the next cover change.
    spriteId_ = kLockedSprite;
    SwitchLockCell(true, true);
}

void CardCellController::SwitchLockCell(bool isShow, bool isPlayAnimation) {
    engine::GameObject* background = m_LockCellBGAnimationObj.Get();
    // Hiding is allowed whatever the lock flag says; just showing needs it.
    if (!background || (isShow && !m_bLock)) return;
    background->SetActive(isShow);
    if (isPlayAnimation)
        if (auto* clip = background->GetComponent<engine::Animation>()) clip->Play();
}

void CardCellController::DisableLockCell() {
    // Takes off the overlay alone. The cell stays locked, and later cover changes still show the
    // locked cover until LockCell(false).
    if (engine::GameObject* overlay = m_LockObject.Get()) overlay->SetActive(false);
}

bool CardCellController::m_IsPlayingLockAnimation() const {
    engine::GameObject* background = m_LockCellBGAnimationObj.Get();
    if (!background || !background->activeSelf()) return false;
    auto* clip = background->GetComponent<engine::Animation>();
    return clip && clip->isPlaying();
}

void CardCellController::ResetAnimTime() {
    if (engine::Animation* clips = animation_.Get()) clips->Stop();
}

void CardCellController::OnMouseUpAsButton() {
    // Taps count just while the game waits for a wild ball to be placed; at other times they are
    // dropped without a message.
    if (PBController::iCurrentState() != GameState::WaitingForChooseWildBall) return;
    if (!CanBeWild()) {
        // The tap takes nothing: say why, so the player picks another number.
        if (engine::ConsolePresenter* console = engine::ConsolePresenter::Current())
            console->Report("wild ball", std::to_string(iCellNumber) + " on card " + std::to_string(iCardID + 1) +
                                             " is marked already; pick a number not marked yet");
        return;
    }
    PBDebug::LogF("Card ID:{0} Number:{1} clicked", iCardID, iCellNumber);
    // The choice goes to the parent object by name, and this cell does not change its own state.
    // Without a parent or a receiver the tap has no effect.
    if (engine::Transform* parent = transform()->parent())
        parent->gameObject()->SendMessage("ClickCellNumber", engine::Any(iCellNumber),
                                          engine::SendMessageOptions::DontRequireReceiver);
}

std::string CardCellController::numberText() const {
    engine::TextMesh* text = m_tmNumber.Get();
    return text ? text->text : std::string();
}

std::string CardCellController::possibleText() const {
    engine::TextMesh* text = m_tmPossible.Get();
    return text ? text->text : std::string();
}

std::string CardCellController::playingClip() const {
    engine::Animation* clips = animation_.Get();
    if (!clips) return {};
    // If several clips are enabled, the first in the animation's own order is named.
    for (engine::AnimationState* state : clips->states())
        if (state->enabled) return state->name();
    return {};
}

}  // namespace Korvane::Bingo::Client
