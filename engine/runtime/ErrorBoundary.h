#pragma once

#include "engine/runtime/Log.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Where a call into code the caller does not own (a frame hook, a routine step, a listener, a
// loader) must not fail its caller: whatever it throws, std::exception or anything else, ends
// here, and the caller logs or keeps what it said and carries on.

// What the exception being handled says: what() of a std::exception, else "unknown exception".
// Only inside a catch block.
std::string CurrentExceptionText();

// Runs `call`. What its failure says, or nullopt when it returned normally.
template <class F>
std::optional<std::string> Contain(F&& call) {
    try {
        std::forward<F>(call)();
        return std::nullopt;
    } catch (...) {
        return CurrentExceptionText();
    }
}

// Contain, except that an exception of type `Passed` reaches the caller, for a caller that treats
// that one failure apart from every other.
template <class Passed, class F>
std::optional<std::string> ContainAllBut(F&& call) {
    try {
        std::forward<F>(call)();
        return std::nullopt;
    } catch (const Passed&) {
        throw;
    } catch (...) {
        return CurrentExceptionText();
    }
}

// Runs `call`. Its failure kept whole, to be rethrown where it can be reported, or null when it
// returned normally.
template <class F>
std::exception_ptr CaptureFailure(F&& call) {
    try {
        std::forward<F>(call)();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

// Runs `call`; a failure is logged at Error under `source` as `context` followed by what it says.
// True when the call returned normally. For a source and context at hand; where they must be
// built, Contain and build them only on failure, so the normal path allocates nothing.
template <class F>
bool ContainLogged(std::string_view source, std::string_view context, F&& call) {
    std::optional<std::string> failure = Contain(std::forward<F>(call));
    if (!failure) return true;
    Log::Error(source, std::string(context).append(*failure));
    return false;
}

}  // namespace engine
