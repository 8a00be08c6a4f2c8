/*
 * Message names shared by the state model and its listeners: the REQUEST names ask for something
 * to happen, while the ON names are sent after the model's fields have changed.
 */
#pragma once

namespace Korvane::Slot {

struct GameStateProxyEvent {
    static constexpr const char* ON_SCENE_BEFORE_CHANGE = "GameStateProxyEvent.ON_SCENE_BEFORE_CHANGE";
    static constexpr const char* ON_SCENE_CHANGE = "GameStateProxyEvent.ON_SCENE_CHANGE";
    static constexpr const char* ON_STATE_CHANGE = "GameStateProxyEvent.ON_STATE_CHANGE";
    static constexpr const char* REQUEST_STATE_CHANGE = "GameStateProxyEvent.REQUEST_STATE_CHANGE";
    static constexpr const char* REQUEST_SCENE_CHANGE = "GameStateProxyEvent.REQUEST_SCENE_CHANGE";
    static constexpr const char* REQUEST_SKIP_STATE_JOBS = "GameStateProxyEvent.REQUEST_SKIP_STATE_JOBS";
};

}  // namespace Korvane::Slot
