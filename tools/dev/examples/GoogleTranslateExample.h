#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"

#include <string>
#include <vector>

// Runs six translations in a row through the web translator, each after the last has ended, and
// logs each result.
class GoogleTranslateExample : public engine::Behaviour {
public:
    // What each step logged so far, "text: result", for the developer panel to show.
    const std::vector<std::string>& results() const { return results_; }

protected:
    void Start() override;

private:
    engine::Coroutine Series();

    std::vector<std::string> results_;
};
