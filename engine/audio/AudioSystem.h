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

// Listeners called in the order they were added, over the list as it stood when the call began,
// each inside its own error boundary: one that throws is logged and the next still runs. A copy
// starts with no listeners (they belong to the object they were added to).
template <class... Args>
class AudioCallbackList {
public:
    using Listener = Delegate<void(Args...)>;

    AudioCallbackList() = default;
    AudioCallbackList(const AudioCallbackList&) {}
    AudioCallbackList& operator=(const AudioCallbackList&) { return *this; }

    void AddListener(Listener listener) {
        if (listener) Mutable().push_back(std::move(listener));
    }
    // Removes the last equal listener.
    void RemoveListener(const Listener& listener) {
        if (!list_) return;
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == listener) {
                auto& list = Mutable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    void RemoveAllListeners() {
        if (list_) Mutable().clear();
    }
    int GetListenerCount() const { return list_ ? static_cast<int>(list_->size()) : 0; }

    // `logSource` names the callback in the log when one throws; `stillValid` (when given) is
    // asked before each listener, so a dispatch ends once its owner is gone.
    void Invoke(std::string_view logSource, const std::function<bool()>& stillValid, Args... args) const {
        if (!list_ || list_->empty()) return;
        std::shared_ptr<std::vector<Listener>> snapshot = list_;
        for (const Listener& listener : *snapshot) {
            if (stillValid && !stillValid()) return;
            ContainLogged(logSource, {}, [&] { listener(args...); });
        }
    }

private:
    std::vector<Listener>& Mutable() {
        if (!list_) {
            list_ = std::make_shared<std::vector<Listener>>();
        } else if (list_.use_count() > 1) {
            list_ = std::make_shared<std::vector<Listener>>(*list_);
        }
        return *list_;
    }

    std::shared_ptr<std::vector<Listener>> list_;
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
