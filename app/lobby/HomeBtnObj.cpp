/*
 * Raises the lobby's Home event on a tap and shows either the home button or the logo.
 */
#include "app/lobby/HomeBtnObj.h"

#include "core/EventManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

void HomeBtnObj::Awake() {
    // Without a Homebutton the component listens to a button on its own object.
    engine::GameObject* target = Homebutton ? Homebutton.Get() : gameObject();
    if (auto* button = target->GetComponent<engine::Button>())
        button->onClick().AddListener(engine::Delegate<void()>::Bind(this, &HomeBtnObj::OnHomeClick));
}

// A later Start replaces the earlier instance; the static Ref makes the current button reachable
// without a lookup.
void HomeBtnObj::Start() { HomeBtnObjInstance = this; }

void HomeBtnObj::HomeBtnSwitch(bool setActive) {
    if (Homebutton) Homebutton->SetActive(setActive);
    if (Logo) Logo->SetActive(!setActive);
}

void HomeBtnObj::OnHomeClick() { EventManager::RaiseLobby(LobbyUpdate::Home); }

ENGINE_TYPE(HomeBtnObj, "HomeBtnObj") {
    type.Base<engine::Behaviour>().Field("Logo", &HomeBtnObj::Logo).Field("Homebutton", &HomeBtnObj::Homebutton);
}
