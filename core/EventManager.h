#pragma once

#include "core/BigWheelEvent.h"
#include "core/BingoGameToLobbyEvent.h"
#include "core/DeepLinkEvent.h"
#include "core/LobbyDataEvent.h"
#include "core/PiggyBankEvent.h"
#include "core/SlotGameToLobbyEvent.h"
#include "core/TimeRewardsEvent.h"
#include "core/UserDataEvent.h"

namespace Common::Event {

// The lobby's eight channels, created once at start-up by ExInitialize; none before that.
class EventManager {
public:
    // Replaces every channel with a new, empty one (dropping all registrations).
    static void ExInitialize();

    static EventTable::UserDataEvent* UserEvent();
    static EventTable::LobbyDataEvent* LobbyEvent();
    static EventTable::SlotGameToLobbyEvent* SlotGameToLobbyEvent();
    static ::BingoGameToLobbyEvent* BingoGameToLobbyEvent();
    static EventTable::TimeRewardsEvent* TimeRewardsEvent();
    static EventTable::BigWheelEvent* BigWheelEvent();
    static EventTable::PiggyBankEvent* PiggyBankEvent();
    static EventTable::DeepLinkEvent* DeepLinkEvent();

    // Tells the channel's listeners, once the channel exists (before ExInitialize nobody listens).
    static void RaiseLobby(EventTable::LobbyUpdate update, engine::ObjectArray payload = {});
    static void RaiseUser(EventTable::UserUpdate update, engine::ObjectArray payload = {});
};

}  // namespace Common::Event
