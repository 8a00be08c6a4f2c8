/*
 * Keeps the quests button's badge equal to the manager's notification flag. Init subscribes and
 * checks the quests, the event handler copies the flag to the badge, and disabling the button ends
 * the subscription until OnEnable runs Init again.
 */
#include "lobby/social/QuestsObj.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/social/QuestsManager.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

void QuestsObj::Init() {
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::UpdateQuestsNotification,
                              EventCallback::Bind(this, &QuestsObj::SetNotifyStatus));
    // Subscribed first, the badge also hears the events this check raises.
    QuestsManager::Instance().CheckNotification();
    SetNotifyStatus();
}

// The event's argument is ignored; the manager's flag is the one source, so a direct call works
// just as well.
void QuestsObj::SetNotifyStatus(const Common::Event::EventParam&) {
    if (Notify) Notify->SetActive(QuestsManager::Instance().IsShowNotification());
}

void QuestsObj::OnDisable() {
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::UpdateQuestsNotification,
                             EventCallback::Bind(this, &QuestsObj::SetNotifyStatus));
}

ENGINE_TYPE(QuestsObj, "QuestsObj") { type.Base<engine::Behaviour>().Field("Notify", &QuestsObj::Notify); }
