/*
 * Fades the sibling audio source through flags that Update polls: a raised flag moves the volume
 * by the frame time until the limit is reached, then clears itself. Pause and Resume act on the
 * source directly.
 */
#include "ui/effects/SequenceAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(SequenceAudio, "SequenceAudio") {
    type.Base<Behaviour>()
        .Field("startFadeIn", &SequenceAudio::startFadeIn)
        .Field("startFadeOut", &SequenceAudio::startFadeOut)
        .Field("startFadeOutStop", &SequenceAudio::startFadeOutStop);
}

void SequenceAudio::Pause() {
    if (AudioSource* source = GetComponent<AudioSource>()) source->Pause();
}

void SequenceAudio::Resume() {
    if (AudioSource* source = GetComponent<AudioSource>()) source->Play();
}

void SequenceAudio::FadeInPlay() {
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) return;
    // Silenced before Play, so the cue does not start at its old volume.
    source->SetVolume(0);
    source->Play();
    startFadeIn = true;
}

void SequenceAudio::Update() {
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) return;
    const float dt = Time::deltaTime();
    if (startFadeIn) {
        // Volume changes by 1 a second, so a cue at 0.4 needs 0.4 s to fade out. The comparisons
        // allow for a frame that steps past the limit.
        source->SetVolume(source->volume() + dt);
        if (source->volume() >= 1) startFadeIn = false;
    }
    if (startFadeOut) {
        source->SetVolume(source->volume() - dt);
        if (source->volume() <= 0) startFadeOut = false;
    }
    if (startFadeOutStop) {
        source->SetVolume(source->volume() - dt);
        if (source->volume() <= 0) {
            startFadeOutStop = false;
            // The whole object goes, not just this component, as a cue made by SequenceController
            // has an object of its own.
            Object::Destroy(gameObject());
        }
    }
}
