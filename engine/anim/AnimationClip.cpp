/*
 * Loads animation clips from JSON and writes their curves onto a game object and its children.
 * When a curve is added, Resolve turns its type and property text into a target, a channel and
 * type information, and refuses what cannot be animated. Sampling then folds the time into the
 * clip, evaluates each curve and lets Write apply the value, relying on what Resolve has checked.
 * Events are kept sorted by time beside the curves, for the player to send. A loader registered at
 * startup connects all this to the asset system.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/AnimationAssetError.h"
#include "engine/assets/AssetBundle.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

using Target = AnimationCurveBinding::Target;

// Gives the position of a one-letter axis in `names`: "y" in "xyz" is 1. An empty, longer or
// unknown axis gives -1, which Resolve rejects.
int32_t Channel(std::string_view axis, std::string_view names) {
    const size_t at = axis.size() == 1 ? names.find(axis[0]) : std::string_view::npos;
    return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

// What the binding writes, read from its type and property; false when it cannot be animated.
bool Resolve(AnimationCurveBinding& binding) {
    const std::string_view property = binding.propertyName;
    // Handled before the lookup below, which accepts components only. typeInfo is not set here,
    // and Write returns for Active before it would need it.
    if (binding.type == "engine.GameObject") {
        binding.target = Target::Active;
        return property == "m_IsActive";
    }
    binding.typeInfo = TypeRegistry::Find(binding.type);
    if (!binding.typeInfo || !binding.typeInfo->IsA(*TypeRegistry::Of<Component>())) return false;
    if (property == "m_Enabled") {
        binding.target = Target::Enabled;
        return true;
    }
    // "m_LocalPosition.y" gives LocalPosition and channel 1. A matching prefix settles the answer,
    // so a bad axis or a type other than the transform fails here.
    for (const auto& [prefix, target] : {std::pair{std::string_view("m_LocalPosition."), Target::LocalPosition},
                                         std::pair{std::string_view("m_LocalScale."), Target::LocalScale}}) {
        if (property.starts_with(prefix)) {
            binding.target = target;
            binding.channel = Channel(property.substr(prefix.size()), "xyz");
            return binding.channel >= 0 && binding.type == "engine.Transform";
        }
    }
    constexpr std::string_view kMaterial = "material.";
    if (!property.starts_with(kMaterial) || property.size() == kMaterial.size()) return false;
    std::string_view name = property.substr(kMaterial.size());
    binding.target = Target::MaterialFloat;
    // A dot marks one channel of a color: "material._Color.g" gives property "_Color" and channel
    // 1, while "material._Cutoff" is a plain float. The split is at the first dot, so any further
    // dot makes the channel invalid.
    if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
        binding.target = Target::MaterialColor;
        binding.channel = Channel(name.substr(dot + 1), "rgba");
        name = name.substr(0, dot);
        if (binding.channel < 0 || name.empty()) return false;
    }
    binding.materialProperty = std::string(name);
    return binding.typeInfo->IsA(*TypeRegistry::Of<Renderer>());
}

// Returns the first component whose type is `type` or derives from it; components with no
// registered type are passed over.
Component* FindComponent(const GameObject& owner, const TypeInfo& type) {
    for (size_t i = 0; i < owner.componentCount(); ++i) {
        Component* component = owner.GetComponentAt(i);
        const TypeInfo* info = TypeRegistry::Of(typeid(*component));
        if (info && info->IsA(type)) return component;
    }
    return nullptr;
}

// Any channel but 0 and 1 lands in z, so this relies on Resolve letting only 0 to 2 through.
void SetChannel(Vector3& v, int32_t channel, float value) { (channel == 0 ? v.x : channel == 1 ? v.y : v.z) = value; }

void Write(const AnimationCurveBinding& binding, GameObject& target, float value) {
    Transform* transform = target.transform();
    switch (binding.target) {
        case Target::Active: target.SetActive(value >= 0.5f); return;
        case Target::LocalPosition: {
            // A curve drives a single axis, so the vector is read, changed and written back to
            // keep the other two.
            Vector3 position = transform->localPosition();
            SetChannel(position, binding.channel, value);
            transform->SetLocalPosition(position);
            return;
        }
        case Target::LocalScale: {
            Vector3 scale = transform->localScale();
            SetChannel(scale, binding.channel, value);
            transform->SetLocalScale(scale);
            return;
        }
        case Target::Enabled:
        case Target::MaterialFloat:
        case Target::MaterialColor: break;
    }
    // Found anew at each write, so a component that is absent at that moment just leaves its curve
    // without effect.
    Component* component = FindComponent(target, *binding.typeInfo);
    if (!component) return;
    // Curves hold numbers, so a switch counts as on from 0.5 upwards. Behaviour and Renderer are
    // tried in turn; on another component nothing is written.
    if (binding.target == Target::Enabled) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component))
            behaviour->SetEnabled(value >= 0.5f);
        else if (auto* renderer = dynamic_cast<Renderer*>(component))
            renderer->SetEnabled(value >= 0.5f);
        return;
    }
    auto* renderer = dynamic_cast<Renderer*>(component);
    if (!renderer || !renderer->sharedMaterial()) return;
    const std::shared_ptr<Material> material = renderer->material();
    if (binding.target == Target::MaterialFloat) {
        material->SetFloat(binding.materialProperty, value);
        return;
    }
    // Read first, so that the three channels this curve does not drive keep their values.
    Color color = material->GetColor(binding.materialProperty);
    (binding.channel == 0   ? color.r
     : binding.channel == 1 ? color.g
     : binding.channel == 2 ? color.b
                            : color.a) = value;
    material->SetColor(binding.materialProperty, color);
}

// With length 2, Loop takes 5 to 1 and -0.5 to 1.5, as fmod keeps the sign and the length is added
// back. PingPong folds over twice the length: 3 becomes 4 - 3 = 1. A length of 0 returns early
// because fmod by zero gives NaN.
float WrapTime(float time, float length, WrapMode mode) {
    if (length <= 0) return 0;
    switch (mode) {
        case WrapMode::Clamp: return std::clamp(time, 0.0f, length);
        case WrapMode::Loop: {
            const float wrapped = std::fmod(time, length);
            return wrapped < 0 ? wrapped + length : wrapped;
        }
        case WrapMode::PingPong: {
            float wrapped = std::fmod(time, 2 * length);
            if (wrapped < 0) wrapped += 2 * length;
            return wrapped > length ? 2 * length - wrapped : wrapped;
        }
    }
    return time;
}

AnimationCurve CurveFromJson(const detail::JsonFields& fields) {
    std::vector<Keyframe> keys;
    for (const detail::JsonFields& key : fields.Objects("keys"))
        keys.emplace_back(key.RequireNumber("time"), key.RequireNumber("value"), key.Number("inTangent", 0),
                          key.Number("outTangent", 0));
    if (keys.empty()) fields.Fail("keys", "must hold at least one key");
    // The linear case below takes slopes between neighbors, so the keys must be in time order
    // first, whatever their order in the file.
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    const std::string interpolation = fields.String("interpolation", "smooth");
    if (interpolation == "constant") {
        // Overwrites any tangents given in the file; infinity marks the steps as constant.
        for (Keyframe& key : keys) key.inTangent = key.outTangent = std::numeric_limits<float>::infinity();
    } else if (interpolation == "linear") {
        // Both ends of a segment get its slope: keys (0, 1) and (2, 5) give (5 - 1) / 2 = 2. Two
        // keys at the same time get 0 instead of a division by zero. The outer tangents of the
        // first and last key stay as read.
        for (size_t i = 0; i + 1 < keys.size(); ++i) {
            const float dt = keys[i + 1].time - keys[i].time;
            const float slope = dt > 0 ? (keys[i + 1].value - keys[i].value) / dt : 0;
            keys[i].outTangent = keys[i + 1].inTangent = slope;
        }
    } else if (interpolation != "smooth") {
        fields.Fail("interpolation", "must be smooth, linear or constant (not \"" + interpolation + "\")");
    }
    return AnimationCurve(std::move(keys));
}

}  // namespace

// Returns a complete clip or throws, so a caller never gets a half-read one. The length is read
// before the events because their times are checked against it.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view text, const std::string& fileName) {
    const nlohmann::json document = detail::JsonFields::ParseObject(text, fileName);
    const detail::JsonFields root(document, fileName, "");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = root.RequireString("name");
    clip->length = root.RequireNumber("length");
    if (clip->length < 0) root.Fail("length", "must not be negative");
    clip->frameRate = root.Number("frameRate", 60);
    const std::string mode = root.String("wrapMode", "Once");
    if (mode == "Once" || mode == "Clamp" || mode == "Default") {
        clip->wrapMode = WrapMode::Clamp;
    } else if (mode == "Loop") {
        clip->wrapMode = WrapMode::Loop;
    } else if (mode == "PingPong") {
        clip->wrapMode = WrapMode::PingPong;
    } else {
        root.Fail("wrapMode", "must be Once, Loop or PingPong (not \"" + mode + "\")");
    }
    for (const detail::JsonFields& fields : root.Objects("events")) {
        AnimationEvent event = AnimationEvent::FromJson(fields);
        // An event exactly at the length is allowed; Animation sends it when a clip played once
        // ends.
        if (event.time < 0 || event.time > clip->length) fields.Fail("time", "must lie within the clip");
        clip->AddEvent(std::move(event));
    }
    clip->ReadCurves(root);
    return clip;
}

void AnimationClip::ReadCurves(const detail::JsonFields& owner) {
    for (const detail::JsonFields& fields : owner.Objects("curves")) {
        const std::string type = fields.RequireString("type");
        const std::string property = fields.RequireString("property");
        if (!SetCurve(fields.String("path", ""), type, property, CurveFromJson(fields)))
            fields.Fail("property", "\"" + property + "\" of " + type + " cannot be animated");
    }
}

// The binding is resolved before the list is touched, so a refusal leaves the clip as it was. A
// second curve for the same path, type and property replaces the first in its place. The path is
// not checked here, as no object is known yet.
bool AnimationClip::SetCurve(std::string relativePath, std::string type, std::string propertyName,
                             AnimationCurve curve) {
    AnimationCurveBinding binding;
    binding.path = std::move(relativePath);
    binding.type = std::move(type);
    binding.propertyName = std::move(propertyName);
    binding.curve = std::move(curve);
    if (!Resolve(binding)) return false;
    for (AnimationCurveBinding& existing : curves_)
        if (existing.path == binding.path && existing.type == binding.type &&
            existing.propertyName == binding.propertyName) {
            existing = std::move(binding);
            return true;
        }
    curves_.push_back(std::move(binding));
    return true;
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    const float at = WrapTime(time, length, wrapMode);
    for (const AnimationCurveBinding& binding : curves_) {
        // An empty path means the root itself. A path that finds no child is skipped, so one clip
        // can serve objects that lack some of its children.
        Transform* target = binding.path.empty() ? root.transform() : root.transform()->Find(binding.path);
        if (target) Write(binding, *target->gameObject(), binding.curve.Evaluate(at));
    }
}

// Needs the list to be sorted already and keeps it so. upper_bound places an event after those of
// equal time, so events at the same instant stay in the order they were added.
void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    events.insert(at, std::move(event));
}

namespace {
// The value is not used: initializing it registers the loader during static initialization. The
// asset name is passed as the file name and so appears in error messages.
const bool kClipLoader = [] {
    AssetLoaders::Register<AnimationClip>("AnimationClip", [](const AssetSource& source) {
        return AnimationClip::FromJson(std::string(source.bytes.begin(), source.bytes.end()), source.assetName);
    });
    return true;
}();
}  // namespace

}  // namespace engine

ENGINE_TYPE(engine::AnimationClip, "engine.AnimationClip") {
    type.Field("name", &engine::AnimationClip::name)
        .Field("length", &engine::AnimationClip::length)
        .Field("frameRate", &engine::AnimationClip::frameRate)
        .Field("wrapMode", &engine::AnimationClip::wrapMode);
}
// These are the reflected names. The wrapMode text in a clip's JSON is matched in FromJson, which
// also takes "Once" and "Default" for Clamp.
ENGINE_ENUM(engine::WrapMode, "engine.WrapMode", {{0, "Clamp"}, {1, "Loop"}, {2, "PingPong"}});
