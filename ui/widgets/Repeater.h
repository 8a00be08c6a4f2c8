#pragma once

#include "engine/object/Behaviour.h"

#include <string>

// A relay of the engine's networked sessions, which the app does not run: it can sit in a scene
// and keep its network view quiet.
class Repeater : public engine::Behaviour {
public:
    static constexpr const char* debugString = "RPCRepeat procedureName: {0}, dataLen: {1}";

    std::string partnerID;

    Repeater() = default;
    Repeater(const Repeater& other) = default;

    // Stops the object's network view from synchronising or observing anything.
    void Reset();
};
