/*
 * Registers the component by name, with no fields of its own.
 */
#include "data/models/InviteFriendItem.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(InviteFriendItem, "InviteFriendItem") { type.Base<engine::Behaviour>(); }
