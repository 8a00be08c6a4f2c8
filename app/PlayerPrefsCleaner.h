#pragma once

#include "engine/object/Behaviour.h"

// A developer's tool: its "Clear" button wipes every preference. It removes itself as soon as it
// starts, so it never acts in the app.
class PlayerPrefsCleaner : public engine::Behaviour {
public:
    PlayerPrefsCleaner() = default;
    PlayerPrefsCleaner(const PlayerPrefsCleaner& other) : Behaviour(other) {}

    // The "Clear" button: deletes every key of the store, the permanent ones too.
    void OnClickClear();
    // Destroys its object at once.
    void Delete();

protected:
    void Start() override;
};
