/*
 * Drives one selector through hidden, revealed and reset. A tap only reports the index through
 * ClickEvent; the owner then answers with a kind through OnHit, ShowResult or ShowRecovery. Each
 * of these picks a trigger from its own family, fires it and reveals the kind.
 */
#include "lobby/rewards/SingleLuckyGameSelector.h"

#include "app/lobby/LobbyViewSupport.h"
#include "engine/reflect/TypeBuilder.h"

#include <utility>

namespace {

// The trigger of each kind 0 to 3 in one family of triggers; none for another value.
const char* Pick(int32_t kind, const char* minor, const char* major, const char* grand) {
    // Idle gives the same trigger in each family, so a caller passes names for the three winning
    // kinds only.
    switch (kind) {
        case SingleLuckyGameSelector::Minor: return minor;
        case SingleLuckyGameSelector::Major: return major;
        case SingleLuckyGameSelector::Grand: return grand;
        case SingleLuckyGameSelector::Idle: return SingleLuckyGameSelector::IDLE;
        default: return nullptr;
    }
}

}  // namespace

// Idle and unknown kinds give an empty string, not null, so the result can go straight to a label.
const char* SingleLuckyGameSelector::KindName(int32_t kind) {
    switch (kind) {
        case Minor: return "Minor";
        case Major: return "Major";
        case Grand: return "Grand";
        default: return "";
    }
}

// Leaves the animator and WinType as they are; OnReset is the call that sets those back too.
void SingleLuckyGameSelector::Init(int32_t idx, std::function<void(int32_t)> clickEvent) {
    IsShow = false;
    Index = idx;
    ClickEvent = std::move(clickEvent);
    LobbyViewSupport::SetActive(button, true);
    if (kindText) kindText->SetText("");
}

void SingleLuckyGameSelector::OnClick() {
    if (ClickEvent) ClickEvent(Index);
}

// A null trigger, which Pick gives for an unknown kind, leaves both the animation and lastTrigger_
// unchanged. Only the pointer is kept, so the string must outlive the selector, as the class
// constants do. It is recorded even without an animator.
void SingleLuckyGameSelector::Fire(const char* trigger) {
    if (!trigger) return;
    lastTrigger_ = trigger;
    if (ani) ani->SetTrigger(trigger);
}

// Switching the button object off is what stops a second tap; OnClick itself does not look at
// IsShow.
void SingleLuckyGameSelector::Reveal(int32_t kind) {
    WinType = static_cast<JackpotType>(kind);
    IsShow = true;
    LobbyViewSupport::SetActive(button, false);
    if (kindText) kindText->SetText(KindName(kind));
}

void SingleLuckyGameSelector::OnHit(int32_t hitType) {
    Fire(Pick(hitType, HITMINOR, HITMAJOR, HITGRAND));
    Reveal(hitType);
}

// For example, hitType 1 with isWin true fires "Play_WinMajor", and with false "Play_NoHitMajor";
// both then store Major and show "Major".
void SingleLuckyGameSelector::ShowResult(int32_t hitType, bool isWin) {
    Fire(isWin ? Pick(hitType, WINMINOR, WINMAJOR, WINGRAND) : Pick(hitType, NOHITMINOR, NOHITMAJOR, NOHITGRAND));
    Reveal(hitType);
}

void SingleLuckyGameSelector::ShowRecovery(int32_t hitType) {
    Fire(Pick(hitType, SHOWMINOR, SHOWMAJOR, SHOWGRAND));
    Reveal(hitType);
}

void SingleLuckyGameSelector::OnReset() {
    IsShow = false;
    WinType = Idle;
    Fire(IDLE);
    LobbyViewSupport::SetActive(button, true);
    if (kindText) kindText->SetText("");
}

ENGINE_TYPE(SingleLuckyGameSelector, "SingleLuckyGameSelector") {
    type.Base<engine::Behaviour>()
        .Field("ani", &SingleLuckyGameSelector::ani)
        .Field("Index", &SingleLuckyGameSelector::Index)
        .Field("button", &SingleLuckyGameSelector::button)
        .Field("kindText", &SingleLuckyGameSelector::kindText)
        .Method("OnClick", &SingleLuckyGameSelector::OnClick);
}
