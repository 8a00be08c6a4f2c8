/*
 * Turns a typed engine asset into an untyped pointer plus what is needed to restore its type.
 * LoadAny finds the type by trying loads from a bundle, FromAny by testing what an Any holds. Both
 * stop at the first match and return an empty object when nothing fits.
 */
#include "data/assets/DataObject.h"

#include "engine/anim/AnimationClip.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/StrictContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

template <class T>
bool TryTake(const engine::Any& value, DataObject& out) {
    const auto* held = value.TryAs<std::shared_ptr<T>>();
    // An Any that holds a null pointer of the right type counts as no match.
    if (!held || !*held) return false;
    out.ptr_ = *held;
    // Pointer, box function and type must be set together for the same T: ToAny casts the void
    // pointer back with the T fixed here.
    out.box_ = DataObject::BoxOf<T>();
    out.type_ = typeid(T);
    return true;
}

template <class T>
bool TryLoad(engine::AssetBundle& bundle, const std::string& name, DataObject& out) {
    std::shared_ptr<T> asset = bundle.LoadAsset<T>(name);
    // A miss leaves the output untouched, so the next type starts from an empty object.
    if (!asset) return false;
    out.ptr_ = std::move(asset);
    out.box_ = DataObject::BoxOf<T>();
    out.type_ = typeid(T);
    return true;
}

DataObject DataObject::LoadAny(engine::AssetBundle& bundle, const std::string& name) {
    DataObject out;
    bool found = false;
    {
        // The asset is of one type: each type tried before it is no miss.
        engine::StrictContent::Aside aside;
        // The order decides when a name loads as more than one type: a texture is preferred to a
        // sprite.
        found = TryLoad<engine::Texture2D>(bundle, name, out) || TryLoad<engine::Sprite>(bundle, name, out) ||
                TryLoad<engine::AudioClip>(bundle, name, out) || TryLoad<engine::GameObject>(bundle, name, out) ||
                TryLoad<engine::TextAsset>(bundle, name, out) || TryLoad<engine::Material>(bundle, name, out) ||
                TryLoad<engine::Font>(bundle, name, out) || TryLoad<engine::AnimationClip>(bundle, name, out);
    }
    // Reported once with the overall outcome, after the scope above has ended the setting aside of
    // single misses.
    if (engine::StrictContent::On()) engine::StrictContent::Lookup("asset", bundle.name() + ":" + name, found);
    return out;
}

DataObject DataObject::FromAny(const engine::Any& value) {
    DataObject out;
    (void)(TryTake<engine::Texture2D>(value, out) || TryTake<engine::Sprite>(value, out) ||
           TryTake<engine::AudioClip>(value, out) || TryTake<engine::GameObject>(value, out) ||
           TryTake<engine::TextAsset>(value, out) || TryTake<engine::AssetBundle>(value, out) ||
           TryTake<engine::Material>(value, out) || TryTake<engine::Font>(value, out) ||
           TryTake<engine::AnimationClip>(value, out));
    return out;
}
