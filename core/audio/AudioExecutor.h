#pragma once

#include "core/audio/AudioKind.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <map>
#include <vector>

namespace Drevon::AudioV2 {

// The persistent object "AudioManagerV2" that owns every audio source, pooled per kind under
// the children "Sound" and "Music". Sources are never destroyed; players of one kind share them.
class AudioExecutor : public engine::Behaviour {
public:
    using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

    AudioExecutor() = default;
    AudioExecutor(const AudioExecutor& other) = default;

    // The live executor, made (and kept across scene changes) when there is none. For the audio
    // layer.
    static AudioExecutor* instance();

    // The kind's first idle source, else a new one on the kind's child object.
    engine::AudioSource* GetAudioSource(AudioKind kind);

    // Every source made for the kind, in creation order.
    static const SourceList& sources(AudioKind kind);

    // Forgets the executor and its sources (an engine reset destroyed them).
    static void ForgetAll();

protected:
    void Awake() override;

private:
    static inline engine::Ref<AudioExecutor> _instance;
    static inline std::map<AudioKind, SourceList> _sources;
};

}  // namespace Drevon::AudioV2
