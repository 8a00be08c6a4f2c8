#pragma once

#include "engine/reflect/Any.h"
#include "engine/reflect/Delegate.h"

// The static hub between a running bingo game and the lobby. So far: the level-up hook, raised by
// the lobby with the new level as the first element. Main thread only.
class LobbyGameUpdate {
public:
    using LevelUpHandler = engine::Delegate<void(const engine::ObjectArray&)>;

    static engine::MulticastDelegate<void(const engine::ObjectArray&)>& LevelUpUpdate() {
        static engine::MulticastDelegate<void(const engine::ObjectArray&)> hook;
        return hook;
    }
};
