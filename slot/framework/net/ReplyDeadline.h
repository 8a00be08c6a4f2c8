#pragma once

#include "engine/http/WebRequest.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

// The time-out of a sent request on the engine clock, so a reply that never comes is given up in
// step with the game rather than with the wall clock. A routine waits with
// `while (deadline.Pending()) co_yield nullptr;`.
class ReplyDeadline {
public:
    ReplyDeadline(std::shared_ptr<engine::WebRequest> web, double seconds);

    // False once the reply is in or the request was given up (aborted) at the deadline.
    bool Pending();
    // What went wrong with a request that did not succeed.
    std::string Error() const;

private:
    std::shared_ptr<engine::WebRequest> web_;
    double deadline_;
    bool timedOut_ = false;
};

}  // namespace Korvane::Slot
