#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A clip held as its length, wrap mode and events (seconds into the clip); no curves are sampled.
// Clamp plays once and stops.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, WrapMode mode = WrapMode::Clamp)
        : name(std::move(clipName)), length(clipLength), wrapMode(mode) {}

    //   {"name": "Pop", "length": 0.5, "frameRate": 30, "wrapMode": "Once",
    //    "events": [{"time": 0.25, "function": "OnPop", "string": "big"}]}
    // wrapMode is Once (or Clamp, Default), Loop or PingPong. Throws AnimationAssetError naming the
    // file and the place.
    static std::shared_ptr<AnimationClip> FromJson(std::string_view text, const std::string& fileName);

    // Keeps the events in time order.
    void AddEvent(AnimationEvent event);

    std::string name;
    float length = 0;
    float frameRate = 60;
    WrapMode wrapMode = WrapMode::Clamp;
    bool legacy = true;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
