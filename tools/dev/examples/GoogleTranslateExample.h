#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"

// Runs six translations in a row through the web translator, each after the last has ended, and
// logs each result.
class GoogleTranslateExample : public engine::Behaviour {
protected:
    void Start() override;

private:
    static engine::Coroutine Series();
};
