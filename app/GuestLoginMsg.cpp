/*
 * Offers login buttons and runs the callback that belongs to the one clicked. Awake wires the
 * buttons to this object's own methods, and those read the stored callbacks at click time, so
 * Initial can replace the callbacks without touching the buttons.
 */
#include "app/GuestLoginMsg.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"

void GuestLoginMsg::Awake() {
    // Without the group no button gets a listener here.
    if (!Button_Andorid) return;
    // The names must match the child objects' names; a child that is missing or has no Button is
    // skipped.
    const std::pair<const char*, void (GuestLoginMsg::*)()> buttons[] = {
        {"Guest", &GuestLoginMsg::OnClickGuestLoginBtn},
        {"Facebook", &GuestLoginMsg::OnClickFBLoginBtn},
        {"Apple", &GuestLoginMsg::OnClickAppleLoginBtn}};
    for (const auto& [name, handler] : buttons) {
        engine::Transform* child = Button_Andorid->transform()->Find(name);
        engine::Button* button = child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (button) button->onClick().AddListener(engine::Delegate<void()>::Bind(this, handler));
    }
}

void GuestLoginMsg::Initial(std::function<void()> guest, std::function<void()> social, std::function<void()> apple) {
    if (Button_IOS) Button_IOS->SetActive(false);
    if (Button_Andorid) Button_Andorid->SetActive(true);
    guestCallBack = std::move(guest);
    fbCallBack = std::move(social);
    appleCallBack = std::move(apple);
    // Shown last, once the callbacks are in place.
    gameObject()->SetActive(true);
}

void GuestLoginMsg::Choose(const std::function<void()>& callback) {
    // Copied first: the callback may initialise the chooser again.
    std::function<void()> run = callback;
    if (run) run();
    gameObject()->SetActive(false);
}

void GuestLoginMsg::OnClickGuestLoginBtn() { Choose(guestCallBack); }
void GuestLoginMsg::OnClickFBLoginBtn() { Choose(fbCallBack); }
void GuestLoginMsg::OnClickAppleLoginBtn() { Choose(appleCallBack); }

ENGINE_TYPE(GuestLoginMsg, "GuestLoginMsg") {
    type.Base<engine::Behaviour>()
        .Field("Button_IOS", &GuestLoginMsg::Button_IOS)
        .Field("Button_Andorid", &GuestLoginMsg::Button_Andorid);
}
