/*
 * Runs the information button that opens the help panel, together with the entries of its menu. A
 * release opens help, while a click changes the look and handles sound and reporting, with the
 * rules record deciding which of the two plays and reports. Entry choices arrive at ButtonClicked,
 * which may click the button and then passes the choice on through the base class.
 */
#include "bingo/common/PopupButton.h"

#include "engine/assets/ValueConverters.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::PopupButton::Rules, "Korvane.Bingo.Common.PopupButton.Rules") {
    using R = Korvane::Bingo::Common::PopupButton::Rules;
    type.Field("soundOnRelease", &R::soundOnRelease)
        .Field("releaseClicks", &R::releaseClicks)
        .Field("clickReportsToPanel", &R::clickReportsToPanel)
        .Field("opensHelpItself", &R::opensHelpItself);
}
ENGINE_TYPE(Korvane::Bingo::Common::PopupButton, "Korvane.Bingo.Common.PopupButton") {
    using C = Korvane::Bingo::Common::PopupButton;
    type.Base<Korvane::Bingo::Common::PopupButtonBase>()
        .Field("GameHelpView", &C::GameHelpView)
        .Field("rules", &C::rules)
        .Method("ButtonClicked", &C::ButtonClicked)
        .Method("ClickHelpButton", &C::ClickHelpButton)
        .Method("TurnCollider", &C::TurnCollider);
}
ENGINE_TYPE(Korvane::Bingo::Common::SymbolPopupSubButton, "Korvane.Bingo.Common.SymbolPopupSubButton") {
    type.Base<Korvane::Bingo::Common::PopupSubButtonBase>();
}

namespace Korvane::Bingo::Common {

namespace {
// The value itself is unused; its initializer runs during static initialization and registers
// Rules as a record.
[[maybe_unused]] const bool kPopupButtonRecords = [] {
    ValueConverters::RegisterRecord<PopupButton::Rules>();
    return true;
}();

// Choices that leave the menu as it is.
bool KeepsMenu(ButtonMessage m) {
    switch (m) {
        case ButtonMessage::Volume1:
        case ButtonMessage::Volume2:
        case ButtonMessage::SubButton1:
        case ButtonMessage::SubButton2:
        case ButtonMessage::SubButton3:
        case ButtonMessage::Speed1:
        case ButtonMessage::Speed2: return true;
        default: return false;
    }
}
}  // namespace

void PopupButton::OnMouseUpAsButton() {
    // Once a press: a tap's press end may have clicked already.
    if (rules.releaseClicks || rules.clickReportsToPanel) BaseReleaseOver();
    if (const std::shared_ptr<ISymbolButtonHost> host = Host()) host->OpenHelpPanel();
    if (rules.opensHelpItself)
        if (GameObject* controller = ControllerObject())
            controller->SendMessage("OpenHelp", SendMessageOptions::DontRequireReceiver);
    // The component is looked up only when a rule wants a sound on release, so otherwise the
    // pointer stays null and nothing plays.
    if (AudioSource* audio = rules.soundOnRelease || rules.releaseClicks ? GetComponent<AudioSource>() : nullptr)
        audio->Play();
    PressedLook();
}

void PopupButton::Click() {
    PressedLook();
    // This rule outranks the other two: the early return keeps releaseClicks from sending the
    // button's message a second time when both are set.
    if (rules.clickReportsToPanel) {
        if (AudioSource* audio = GetComponent<AudioSource>())
            SendMessageUpwards("PlayAudio", Any(audio->clip()), SendMessageOptions::DontRequireReceiver);
        sendButtonClicked();
        return;
    }
    if (AudioSource* audio = rules.soundOnRelease ? nullptr : GetComponent<AudioSource>()) audio->Play();
    if (rules.releaseClicks) sendButtonClicked();
}

// SubButton2, for instance, skips Click but is still reported, whereas a choice outside KeepsMenu
// does both. With opensHelpItself the report is dropped, yet the click still happens.
void PopupButton::ButtonClicked(ButtonMessage m) {
    if (!KeepsMenu(m)) Click();
    if (!rules.opensHelpItself) ReportChoice(m);
}

void PopupButton::ClickWithoutClose() { ClickWithoutCloseMenu(); }

// m_bIsOpen drops at once, but open stays as it was until Closed runs after the clip's length, or
// after zero seconds if the clip has no state. Without a menu root no Closed call is scheduled.
void PopupButton::ClickHelpButton() {
    m_bIsOpen = false;
    Animation* root = subButtonsRoot.Get();
    if (!root) return;
    root->Play("SubButtonsClose");
    AnimationState* state = root->GetState("SubButtonsClose");
    Invoke("Closed", state ? state->length() : 0.0f);
}

void SymbolPopupSubButton::Click() {
    ReportToParent();
    if (AudioSource* audio = GetComponent<AudioSource>()) {
        if (!selfPlayAudio)
            SendMessageUpwards("PlayAudio", Any(audio->clip()), SendMessageOptions::DontRequireReceiver);
        else
            audio->Play();
    }
}

}  // namespace Korvane::Bingo::Common
