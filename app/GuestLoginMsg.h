#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <functional>

// The login-method chooser of a new player: guest, social network or Apple.
class GuestLoginMsg : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Button_IOS;      // kept hidden
    engine::Ref<engine::GameObject> Button_Andorid;  // the button group that is shown
    std::function<void()> fbCallBack;
    std::function<void()> guestCallBack;
    std::function<void()> appleCallBack;

    // Stores the callbacks and shows the chooser with its one button group.
    void Initial(std::function<void()> guest, std::function<void()> social, std::function<void()> apple);
    // Each runs its callback when one is set, then hides the chooser.
    void OnClickGuestLoginBtn();
    void OnClickFBLoginBtn();
    void OnClickAppleLoginBtn();

    GuestLoginMsg() = default;
    GuestLoginMsg(const GuestLoginMsg&) = default;

protected:
    // Binds the group's "Guest", "Facebook" and "Apple" buttons.
    void Awake() override;

private:
    void Choose(const std::function<void()>& callback);
};
