#pragma once

#include "bingo/common/CustomTimmerBase.h"

#include <string>

namespace Korvane::Bingo::Common {

// Loads a scene level additively and calls back once it is loaded, checking every 0.2 s.
class CustomTimmerAddLevel : public CustomTimmerBase<std::string> {
public:
    CustomTimmerAddLevel() = default;
    CustomTimmerAddLevel(const CustomTimmerAddLevel& other) = default;

    static CustomTimmerAddLevel* AddTimerByAddLevel(std::string levelName, engine::Delegate<void()> onFinish);

protected:
    void Start() override;

private:
    engine::Coroutine WaitForLevel();
};

}  // namespace Korvane::Bingo::Common
