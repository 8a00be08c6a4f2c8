/*
 * Gives up a web request once the engine's unscaled clock passes a deadline fixed at construction;
 * each Pending call does the check.
 */
#include "slot/framework/net/ReplyDeadline.h"

#include "engine/loop/Time.h"

namespace Korvane::Slot {

ReplyDeadline::ReplyDeadline(std::shared_ptr<engine::WebRequest> web, double seconds)
    : web_(std::move(web)), deadline_(engine::Time::unscaledTimeAsDouble() + seconds) {}

bool ReplyDeadline::Pending() {
    // Checked before the clock, so a reply that is in by the deadline still counts.
    if (web_->isDone()) return false;
    if (engine::Time::unscaledTimeAsDouble() < deadline_) return true;
    timedOut_ = true;
    web_->Abort();
    return false;
}

std::string ReplyDeadline::Error() const { return timedOut_ ? "Request timeout" : web_->error(); }

}  // namespace Korvane::Slot
