/*
 * Runs the lobby menu inside the game: a toggle opens or closes it, and its items appear or vanish
 * one after another. Clicks go to the mediator as an event name with an optional value, and an
 * item click also toggles the menu. The item list is collected when the view is enabled, and both
 * the animation and the card button's index rely on its order. The machine number label is
 * animated opposite to the menu.
 */
#include "slot/framework/ui/LobbyButtonView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/ui/HelpEvent.h"

namespace Korvane::Slot {

namespace {
constexpr const char* kShow = "show";
}  // namespace

void LobbyButtonView::Awake() { Injector::Inject(this); }

void LobbyButtonView::OnEnable() {
    if (mediator) mediator->Register(this);
    Refresh();
}

void LobbyButtonView::OnDisable() {
    // Drops the handle so that the first toggle after enabling does not try to stop a run from
    // before.
    playMenuItem_ = {};
    if (mediator) mediator->Deregister(this);
}

void LobbyButtonView::Refresh() {
    itemButtons.clear();
    if (!menuItemRoot) return;
    for (LobbyMenuButton* button : menuItemRoot->GetComponentsInChildren<LobbyMenuButton>(true))
        itemButtons.emplace_back(button);
}

void LobbyButtonView::OnMenuClick() {
    // The animator's flag decides the current state, and isShow is derived from it on each toggle.
    const bool wasShown = menuAnimator && menuAnimator->GetBool(kShow);
    isShow = !wasShown;
    // Gets the old state, which is the reverse of the menu's new one: the number comes back as the
    // menu closes.
    if (machineNumberAnimator) machineNumberAnimator->SetBool(kShow, wasShown);
    if (menuAnimator) menuAnimator->SetBool(kShow, isShow);
    // Tells the mediator the new state, so true means the menu is opening.
    if (mediator) mediator->OnButtonClick(ON_MENU_CLICK, engine::Any(isShow));
    // A toggle while the items still move starts their run again from the last.
    if (playMenuItem_) StopCoroutine(playMenuItem_);
    playMenuItem_ = StartCoroutine(PlayMenuItem());
}

engine::Coroutine LobbyButtonView::PlayMenuItem() {
    // Walks from the last item to the first. The test comes before the decrement, so three items
    // give 2, 1, 0 and an empty list ends at once without the unsigned index wrapping round.
    for (size_t i = itemButtons.size(); i-- > 0;) {
        if (LobbyMenuButton* button = itemButtons[i].Get()) {
            if (isShow) {
                if (menuGroup) menuGroup->transform()->SetAsLastSibling();
                button->Show();
            } else {
                button->Hide();
            }
        }
        // Waits after an empty slot as well, which keeps the rhythm of the remaining items.
        co_yield Waiter::WaitForSeconds(itemPlayInterval);
    }
    // Marks the run as finished, so the next toggle has nothing to stop.
    playMenuItem_ = {};
}

// Sends the item's event first and then toggles the menu, which closes it when it was open.
void LobbyButtonView::OnItemClicked(const char* eventName) {
    if (mediator) mediator->OnButtonClick(eventName, engine::Any());
    OnMenuClick();
}

void LobbyButtonView::OnTaskClicked() { OnItemClicked(ON_TASK_CLICK); }
void LobbyButtonView::OnBagClicked() { OnItemClicked(ON_BAG_CLICK); }
// The game's own help screen hears the same broadcast.
void LobbyButtonView::OnHelpClicked() { OnItemClicked(HelpEvent::REQUEST_HELP_OPEN); }
void LobbyButtonView::OnCardUseClicked() { OnItemClicked(ON_CARD_CLICK); }
void LobbyButtonView::OnRankClicked() { OnItemClicked(ON_RANK_CLICK); }

void LobbyButtonView::ToggleCardUseButton(bool on) {
    // The index counts within itemButtons as Refresh collected it, so reordering the menu's
    // children changes which button is meant. A negative index or one past the end is ignored.
    if (cardUseButtonIndex < 0 || static_cast<size_t>(cardUseButtonIndex) >= itemButtons.size()) return;
    LobbyMenuButton* button = itemButtons[static_cast<size_t>(cardUseButtonIndex)].Get();
    if (!button) return;
    if (on) {
        button->Enable();
    } else {
        button->Disable();
    }
}

void LobbyButtonView::ToggleMenuButton(bool on) {
    if (menuButton) menuButton->SetInteractable(on);
}

void LobbyButtonView::SetMachineNumber(int32_t number) {
    // Numbers start at 1; anything lower hides the whole group and leaves the text as it was.
    if (number < 1) {
        if (machineNumberGroup) machineNumberGroup->SetActive(false);
        return;
    }
    if (machineNumberGroup) machineNumberGroup->SetActive(true);
    const LanguageService* language = LanguageService::Instance();
    const std::string format = language ? language->GetContent(machineNumberLangKey, false) : std::string();
    // Pads to at least three digits: 7 becomes 007, while 1234 stays whole. The language text then
    // places the result at index 0.
    if (machineNumberText)
        machineNumberText->SetText(engine::NetFormat::Format(format, engine::NetFormat::ToString(number, "000")));
}

}  // namespace Korvane::Slot

// The click handlers are registered by name with no message attached, so they run when called and
// not from the bus.
ENGINE_TYPE(Korvane::Slot::LobbyButtonView, "Korvane.Slot.LobbyButtonView") {
    using Korvane::Slot::LobbyButtonView;
    type.Base<Korvane::Slot::UIView>()
        .Field("mediator", &LobbyButtonView::mediator, {{"inject"}})
        .Field("menuAnimator", &LobbyButtonView::menuAnimator)
        .Field("menuItemRoot", &LobbyButtonView::menuItemRoot)
        .Field("menuGroup", &LobbyButtonView::menuGroup)
        .Field("menuButton", &LobbyButtonView::menuButton)
        .Field("machineNumberAnimator", &LobbyButtonView::machineNumberAnimator)
        .Field("machineNumberText", &LobbyButtonView::machineNumberText)
        .Field("machineNumberGroup", &LobbyButtonView::machineNumberGroup)
        .Field("itemPlayInterval", &LobbyButtonView::itemPlayInterval)
        .Field("cardUseButtonIndex", &LobbyButtonView::cardUseButtonIndex)
        .Field("machineNumberLangKey", &LobbyButtonView::machineNumberLangKey)
        .Method("OnMenuClick", &LobbyButtonView::OnMenuClick)
        .Method("OnTaskClicked", &LobbyButtonView::OnTaskClicked)
        .Method("OnBagClicked", &LobbyButtonView::OnBagClicked)
        .Method("OnHelpClicked", &LobbyButtonView::OnHelpClicked)
        .Method("OnCardUseClicked", &LobbyButtonView::OnCardUseClicked)
        .Method("OnRankClicked", &LobbyButtonView::OnRankClicked);
}
