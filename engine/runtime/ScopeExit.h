#pragma once

#include "engine/runtime/ErrorBoundary.h"

#include <exception>
#include <utility>

namespace engine {

namespace detail {
// A clean-up that throws while another exception unwinds would end the program: its failure is
// logged instead, and the first exception goes on.
template <class F>
void RunCleanup(F& cleanup, bool unwinding) {
    if (!unwinding) {
        cleanup();
        return;
    }
    ContainLogged("ScopeExit", "clean-up failed while unwinding: ", cleanup);
}
}  // namespace detail

// Runs `cleanup` when the scope ends, however it ends.
template <class F>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(F cleanup) : cleanup_(std::move(cleanup)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() noexcept(false) { detail::RunCleanup(cleanup_, std::uncaught_exceptions() > exceptions_); }

private:
    F cleanup_;
    int exceptions_ = std::uncaught_exceptions();
};

// Runs `cleanup` only when the scope is left by an exception, which then goes on to the caller.
template <class F>
class [[nodiscard]] ScopeFail {
public:
    explicit ScopeFail(F cleanup) : cleanup_(std::move(cleanup)) {}
    ScopeFail(const ScopeFail&) = delete;
    ScopeFail& operator=(const ScopeFail&) = delete;
    ~ScopeFail() {
        if (std::uncaught_exceptions() > exceptions_) detail::RunCleanup(cleanup_, true);
    }

private:
    F cleanup_;
    int exceptions_ = std::uncaught_exceptions();
};

}  // namespace engine
