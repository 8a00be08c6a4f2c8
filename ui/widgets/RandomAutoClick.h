/*
 * Declares a behaviour that fires an event at random intervals once StartDoEvent is called.
 */
#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/UIEvent.h"

// Raises `requestEvent` again and again after random waits, until disabled.
class RandomAutoClick : public engine::Behaviour {
public:
    engine::Event<> requestEvent;
    float minRandomDelay = 0;
    float maxRandomDeley = 0;

    RandomAutoClick() = default;
    // Copies the delays but not `requestEvent`, so a copy starts without the source's listeners.
    RandomAutoClick(const RandomAutoClick& other)
        : Behaviour(other), minRandomDelay(other.minRandomDelay), maxRandomDeley(other.maxRandomDeley) {}

    void StartDoEvent();

private:
    engine::Coroutine DoEvent();
};
