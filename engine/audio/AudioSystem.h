#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

enum class AudioEventKind {
    Play,     // the main clip started (after any delay was asked for: the call itself)
    OneShot,  // a one-shot started
    Ended,    // a clip reached its end by itself
    Stop,     // stopped by a call, a new clip, or the source going inactive
    Pause,
    UnPause,
};

// What a presenter sees of a source: "sound: <clip>" on Play and OneShot.
struct AudioEvent {
    AudioEventKind kind;
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    std::string clipName;  // empty without a clip
    bool oneShot = false;
};

// The null audio backend: advances every playing source on the engine clock once a frame (after
// the fixed steps, before Update) and tells observers what starts and stops.
class AudioSystem {
public:
    using Observer = std::function<void(const AudioEvent&)>;

    // Returns an id for RemoveObserver. Observers run in the order added, each in an error boundary.
    static int32_t AddObserver(Observer observer);
    static void RemoveObserver(int32_t id);

    // The sources with something playing, paused or waiting for a delay, in the order they started.
    static std::vector<AudioSource*> activeSources();

    // For tests: drops the observers, sets the listener volume to 1 and unpauses it.
    static void Reset();

private:
    friend class AudioSource;
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void Notify(const AudioEvent& event);
    // Whether any observer listens, so an unheard event is not built.
    static bool Observed();
    static void Step();

    static const bool stepsEachFrame_;
};

}  // namespace engine
