#pragma once

#include "data/models/IGameModule.h"

class DeepLinkModule : public IGameModule {
public:
    // Opens the deep-link reward panel over the lobby.
    void OnDeepLinkTrigger();

    void Initialize() override {}
    void Clear() override {}
};
