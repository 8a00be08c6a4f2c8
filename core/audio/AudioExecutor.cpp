/*
 * Pools audio sources on one persistent object, with a separate list for each kind.
 * GetAudioSource() does not mark a source as taken: it counts as free until it plays or holds a
 * position, so a caller has to start it before asking for another. The lists are static and do not
 * belong to one executor object, so ForgetAll() clears them together with the instance.
 */
#include "core/audio/AudioExecutor.h"

#include "core/audio/AudioPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

ENGINE_TYPE(Drevon::AudioV2::AudioExecutor, "Drevon.AudioV2.AudioExecutor") { type.Base<engine::Behaviour>(); }

namespace Drevon::AudioV2 {

AudioExecutor* AudioExecutor::instance() {
    if (AudioExecutor* live = _instance.Get()) return live;
    engine::GameObject* holder = engine::GameObject::Create("AudioManagerV2");
    engine::Object::DontDestroyOnLoad(holder);
    _instance = holder->AddComponent<AudioExecutor>();
    return _instance.Get();
}

void AudioExecutor::Awake() {
    AudioExecutor* live = _instance.Get();
    // An empty _instance passes this test, so Awake() may run before instance() has stored the new
    // component.
    if (live && live != this) engine::Object::Destroy(gameObject());
}

engine::AudioSource* AudioExecutor::GetAudioSource(AudioKind kind) {
    SourceList& list = _sources[kind];
    for (const auto& ref : list) {
        if (engine::AudioSource* source = ref.Get(); source && AudioPlayer::IsIdle(*source)) return source;
    }
    // Reached only when no pooled source is idle; the kind's child is looked up by name, so later
    // sources join the first on the same object.
    const std::string childName(AudioKindName(kind));
    engine::Transform* child = nullptr;
    for (int32_t i = 0; i < transform()->childCount(); ++i) {
        if (transform()->GetChild(i)->gameObject()->name() == childName) {
            child = transform()->GetChild(i);
            break;
        }
    }
    if (!child) {
        engine::GameObject* holder = engine::GameObject::Create(childName);
        holder->transform()->SetParent(transform(), false);
        child = holder->transform();
    }
    auto* source = child->gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetSpatialBlend(0);
    list.emplace_back(source);
    return source;
}

const AudioExecutor::SourceList& AudioExecutor::sources(AudioKind kind) { return _sources[kind]; }

void AudioExecutor::ForgetAll() {
    _instance = nullptr;
    _sources.clear();
}

}  // namespace Drevon::AudioV2
