/*
 * Turns a skeleton's JSON text into a SkeletonData and answers lookups by name on it. FromJson
 * validates while it reads, so a faulty document never yields a half-filled object. The loader
 * registered during static initialization passes it the bytes of assets whose type name is
 * "SkeletonData".
 */
#include "engine/anim/SkeletonData.h"

#include "engine/anim/AnimationAssetError.h"
#include "engine/assets/AssetBundle.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace engine::skeleton {

std::shared_ptr<SkeletonData> SkeletonData::FromJson(std::string_view text, const std::string& fileName) {
    const nlohmann::json document = detail::JsonFields::ParseObject(text, fileName);
    const detail::JsonFields root(document, fileName, "");
    auto data = std::make_shared<SkeletonData>();
    data->Name = root.String("name", "");
    // Without the key the list keeps its default of one skin, "default"; an array, even an empty
    // one, replaces it entirely.
    if (root.Has("skins")) {
        const nlohmann::json& skins = root.Value("skins");
        if (!skins.is_array()) root.Fail("skins", "must be an array of names");
        data->Skins.clear();
        for (size_t i = 0; i < skins.size(); ++i) {
            if (!skins[i].is_string()) root.Fail("skins[" + std::to_string(i) + "]", "must be a string");
            data->Skins.push_back(skins[i].get<std::string>());
        }
    }
    for (const detail::JsonFields& fields : root.Objects("animations")) {
        Animation animation;
        animation.Name = fields.RequireString("name");
        if (animation.Name.empty()) fields.Fail("name", "must not be empty");
        // Only finished animations are in data, so this compares with the ones before it. Names
        // must be unique because FindAnimation returns the first match.
        if (data->FindAnimation(animation.Name))
            fields.Fail("name", "\"" + animation.Name + "\" is used by an earlier animation");
        animation.Duration = fields.RequireNumber("duration");
        if (animation.Duration < 0) fields.Fail("duration", "must not be negative");
        for (const detail::JsonFields& key : fields.Objects("events")) {
            Event event;
            event.Time = key.RequireNumber("time");
            // Both ends are allowed: with a duration of 1.5, keys at 0 and 1.5 pass and one at 1.6
            // fails. Duration must therefore be read before the events.
            if (event.Time < 0 || event.Time > animation.Duration) key.Fail("time", "must lie within the animation");
            event.Data.Name = key.RequireString("name");
            event.Int = event.Data.Int = key.Integer("int", 0);
            event.Float = event.Data.Float = key.Number("float", 0);
            event.String = event.Data.String = key.String("string", "");
            animation.Events.push_back(std::move(event));
        }
        // The file may list keys in any order. The stable sort leaves keys with equal times in
        // file order.
        std::stable_sort(animation.Events.begin(), animation.Events.end(),
                         [](const Event& a, const Event& b) { return a.Time < b.Time; });
        data->Animations.push_back(std::move(animation));
    }
    return data;
}

// The pointer refers into Animations, so adding or removing animations can leave it dangling.
const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const Animation& animation : Animations)
        if (animation.Name == animationName) return &animation;
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skinName) const {
    return std::find(Skins.begin(), Skins.end(), skinName) != Skins.end();
}

const Animation& SkeletonData::EmptyAnimation() {
    static const Animation empty{"<empty>", 0, {}};
    return empty;
}

namespace {
const bool kSkeletonLoader = [] {
    AssetLoaders::Register<SkeletonData>("SkeletonData", [](const AssetSource& source) {
        return SkeletonData::FromJson(std::string(source.bytes.begin(), source.bytes.end()), source.assetName);
    });
    return true;
}();
}  // namespace

}  // namespace engine::skeleton

ENGINE_TYPE(engine::skeleton::SkeletonData, "engine.skeleton.SkeletonData") {
    type.Field("Name", &engine::skeleton::SkeletonData::Name);
}
