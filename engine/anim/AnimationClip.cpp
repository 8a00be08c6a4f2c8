#include "engine/anim/AnimationClip.h"

#include "engine/anim/AnimationAssetError.h"
#include "engine/assets/AssetBundle.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace engine {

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
        if (event.time < 0 || event.time > clip->length) fields.Fail("time", "must lie within the clip");
        clip->AddEvent(std::move(event));
    }
    return clip;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    events.insert(at, std::move(event));
}

namespace {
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
ENGINE_ENUM(engine::WrapMode, "engine.WrapMode", {{0, "Clamp"}, {1, "Loop"}, {2, "PingPong"}});
