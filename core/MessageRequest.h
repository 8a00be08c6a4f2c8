#pragma once

#include "engine/reflect/Delegate.h"

#include <cstdint>
#include <string>

// A slot game's request to its host for a message pop-up; `callback` gets the pressed button's index.
struct MessageRequest {
    std::string msg;
    engine::Delegate<void(int32_t)> callback;
    int32_t layoutSetting = 0;
    float autoClose = 0;

    MessageRequest(std::string message, engine::Delegate<void(int32_t)> onButton, int32_t layout)
        : msg(std::move(message)), callback(std::move(onButton)), layoutSetting(layout) {}
};
