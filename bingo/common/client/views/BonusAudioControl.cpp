/*
 * Starts a clip on a new object of its own and polls the source in Update, so the sound does not
 * depend on the object that asked for it.
 */
#include "bingo/common/client/views/BonusAudioControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Client::BonusAudioControl, "Korvane.Bingo.Client.BonusAudioControl") {
    type.Base<engine::Behaviour>();
}

namespace Korvane::Bingo::Client {

BonusAudioControl* BonusAudioControl::CreateAudioPlayOntShot(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::GameObject* object = engine::GameObject::Create("BonusOneShot");
    if (engine::GameObject* storage = engine::GameObject::Find("TimmerStorage"))
        object->transform()->SetParent(storage->transform());
    auto* source = object->AddComponent<engine::AudioSource>();
    // A looping source would go on playing, and Update would then not reach the point where it
    // destroys the object.
    source->loop = false;
    source->SetClip(clip);
    source->Play();
    return object->AddComponent<BonusAudioControl>();
}

void BonusAudioControl::Update() {
    const auto* source = GetComponent<engine::AudioSource>();
    if (!source || !source->isPlaying()) engine::Object::Destroy(gameObject());
}

}  // namespace Korvane::Bingo::Client
