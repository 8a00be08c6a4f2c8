#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class TypeInfo;
namespace detail {
class JsonFields;
}

// One animated property of a clip: the object at `path` below the sampled object ("" for itself),
// the component's registered type ("engine.MeshRenderer"; "engine.GameObject" for the object) and
// the property. The properties that can be animated:
//   m_IsActive (engine.GameObject), m_Enabled (a behaviour or renderer),
//   m_LocalPosition.x|y|z and m_LocalScale.x|y|z (engine.Transform),
//   material.<name> (a float) and material.<name>.r|g|b|a (a colour channel) of a renderer.
// A flag is on where the curve is 0.5 or more.
struct AnimationCurveBinding {
    enum class Target { Active, Enabled, LocalPosition, LocalScale, MaterialFloat, MaterialColor };

    std::string path;
    std::string type;
    std::string propertyName;
    AnimationCurve curve;

    // Read from propertyName and type by the clip.
    Target target = Target::Active;
    int32_t channel = 0;
    std::string materialProperty;
    const TypeInfo* typeInfo = nullptr;
};

// A clip held as its length, wrap mode, events (seconds into the clip) and property curves.
// Clamp plays once and stops.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, WrapMode mode = WrapMode::Clamp)
        : name(std::move(clipName)), length(clipLength), wrapMode(mode) {}

    //   {"name": "Pop", "length": 0.5, "frameRate": 30, "wrapMode": "Once",
    //    "events": [{"time": 0.25, "function": "OnPop", "string": "big"}],
    //    "curves": [{"path": "Glow", "type": "engine.MeshRenderer", "property": "m_Enabled",
    //                "interpolation": "constant", "keys": [{"time": 0, "value": 1}, {"time": 0.25, "value": 0}]}]}
    // wrapMode is Once (or Clamp, Default), Loop or PingPong. A curve's interpolation is "smooth"
    // (the keys' inTangent and outTangent, 0 when left out), "linear" or "constant" (steps).
    // Throws AnimationAssetError naming the file and the place.
    static std::shared_ptr<AnimationClip> FromJson(std::string_view text, const std::string& fileName);
    // The "curves" member of `owner` (a clip's, or an animator state's), in the form above.
    void ReadCurves(const detail::JsonFields& owner);

    // Keeps the events in time order.
    void AddEvent(AnimationEvent event);

    // Replaces the curve of the same path, type and property, or adds one. Returns false (and
    // adds nothing) for a property or type that cannot be animated.
    bool SetCurve(std::string relativePath, std::string type, std::string propertyName, AnimationCurve curve);
    void ClearCurves() { curves_.clear(); }
    const std::vector<AnimationCurveBinding>& curves() const { return curves_; }

    // Writes every curve's value at `time` (wrapped by the clip's wrap mode) onto `root` and the
    // objects below it, inactive ones included. A path or component that is not there is skipped.
    void SampleAnimation(GameObject& root, float time) const;

    std::string name;
    float length = 0;
    float frameRate = 60;
    WrapMode wrapMode = WrapMode::Clamp;
    bool legacy = true;
    std::vector<AnimationEvent> events;

private:
    std::vector<AnimationCurveBinding> curves_;
};

}  // namespace engine
