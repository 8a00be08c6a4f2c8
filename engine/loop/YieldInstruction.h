#pragma once

#include "engine/loop/CoroutineHandle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// What a step leaves for the runner: when the next step is due.
class YieldInstruction {
public:
    enum class Kind : uint8_t { NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedUpdate, Until, While, Routine };

    YieldInstruction() = default;
    YieldInstruction(std::nullptr_t) {}
    YieldInstruction(CoroutineHandle routine) : kind_(Kind::Routine), routine_(routine) {}

    Kind kind() const { return kind_; }
    float seconds() const { return seconds_; }
    const std::function<bool()>& predicate() const { return predicate_; }
    CoroutineHandle routine() const { return routine_; }

protected:
    YieldInstruction(Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}
    YieldInstruction(Kind kind, std::function<bool()> predicate) : kind_(kind), predicate_(std::move(predicate)) {}

private:
    Kind kind_ = Kind::NextFrame;
    float seconds_ = 0;
    std::function<bool()> predicate_;
    CoroutineHandle routine_;
};

// Resumes in the first later frame whose scaled time has reached the yield's time plus `seconds`.
struct WaitForSeconds : YieldInstruction {
    explicit WaitForSeconds(float seconds) : YieldInstruction(Kind::Seconds, seconds) {}
};
struct WaitForSecondsRealtime : YieldInstruction {
    explicit WaitForSecondsRealtime(float seconds) : YieldInstruction(Kind::SecondsRealtime, seconds) {}
};
struct WaitForEndOfFrame : YieldInstruction {
    WaitForEndOfFrame() : YieldInstruction(Kind::EndOfFrame, 0.0f) {}
};
struct WaitForFixedUpdate : YieldInstruction {
    WaitForFixedUpdate() : YieldInstruction(Kind::FixedUpdate, 0.0f) {}
};
// g++ 12 can destroy a lambda written inside a co_yield expression twice. A predicate that owns
// something (a shared_ptr capture, a string) is named before the co_yield:
//     auto done = [request] { return request->isDone(); };
//     co_yield WaitUntil(done);
struct WaitUntil : YieldInstruction {
    explicit WaitUntil(std::function<bool()> predicate) : YieldInstruction(Kind::Until, std::move(predicate)) {}
};
struct WaitWhile : YieldInstruction {
    explicit WaitWhile(std::function<bool()> predicate) : YieldInstruction(Kind::While, std::move(predicate)) {}
};

}  // namespace engine
