#pragma once

#include "ui/core/PlainPanel.h"

// The player's friends and the friends to invite.
class FriendPanel : public PlainPanel<PanelType::FriendPanel> {};
