#include "data/assets/DataObject.h"

#include "engine/anim/AnimationClip.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

template <class T>
bool TryTake(const engine::Any& value, DataObject& out) {
    const auto* held = value.TryAs<std::shared_ptr<T>>();
    if (!held || !*held) return false;
    out.ptr_ = *held;
    out.box_ = [](const std::shared_ptr<void>& ptr) { return engine::Any(std::static_pointer_cast<T>(ptr)); };
    return true;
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
