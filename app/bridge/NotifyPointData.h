#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <cstdint>

// The lobby's notification badge kinds. Games pass a kind on unchanged, so any stored number is
// kept, named or not.
enum class NotificationPointType : int32_t {
    None = 0,
    Backpack_LobbyUI = 1,
};

// Where a game asks the lobby to draw one of its badges.
struct NotifyPointData {
    NotificationPointType myKey = NotificationPointType::None;
    bool showNumber = false;
    engine::Ref<engine::Transform> transform;
};
