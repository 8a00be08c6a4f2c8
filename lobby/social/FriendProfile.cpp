/*
 * Formats the friend's money as a grouped whole number, takes the title from message 853 and fills
 * through FillOnce.
 */
#include "lobby/social/FriendProfile.h"

#include "app/lobby/LobbyViewSupport.h"
#include "engine/runtime/NetFormat.h"

std::string FriendProfile::Credit() const { return engine::NetFormat::ToString(_data.Money, "N0"); }

std::string FriendProfile::Title() const { return LobbyViewSupport::Msg(853); }

engine::Coroutine FriendProfile::Init() {
    FillOnce();
    co_return;
}
