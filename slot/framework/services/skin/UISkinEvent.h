/*
 * Names the broadcast that tells listeners a skin was set up.
 */
#pragma once

namespace Korvane {

struct UISkinEvent {
    static constexpr const char* ON_SKIN_SETUP = "UISkinEvent.ON_SKIN_SETUP";
};

}  // namespace Korvane
