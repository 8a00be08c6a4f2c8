#pragma once

#include "engine/object/Behaviour.h"

// An entry of the invite-friends list. It has no behaviour: templates carry it so that code and
// tools can find the part by type.
class InviteFriendItem : public engine::Behaviour {};
