/*
 * Keeps the list of sources that have sound activity, advances them once a frame and passes audio
 * events to observers. A source enters the list through Register and leaves it in the sweep at the
 * end of Step or through Unregister. Both lists live in one state object, and each can change
 * while it is being walked: a release during a step leaves a null slot, and a change of observers
 * replaces the whole list. Nothing here takes a lock.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/runtime/ErrorBoundary.h"

#include <algorithm>

namespace engine {

namespace {

struct SystemState {
    std::vector<AudioSource*> sources;  // null where one was released during a step
    int32_t stepping = 0;
    std::shared_ptr<std::vector<std::pair<int32_t, AudioSystem::Observer>>> observers =
        std::make_shared<std::vector<std::pair<int32_t, AudioSystem::Observer>>>();
    int32_t nextObserver = 1;
};

// Never destroyed: sources released at exit still unregister.
SystemState& State() {
    static auto* state = new SystemState();
    return *state;
}

}  // namespace

void AudioSystem::Register(AudioSource* source) {
    if (source->listed_) return;
    SystemState& state = State();
    source->listed_ = true;
    state.sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    if (!source->listed_) return;
    source->listed_ = false;
    SystemState& state = State();
    auto it = std::find(state.sources.begin(), state.sources.end(), source);
    if (it == state.sources.end()) return;
    // Erasing during a step would shift the later entries under the index in Step, and one of them
    // would miss its turn. The slot becomes null instead, and the sweep at the end of Step removes
    // it.
    if (state.stepping > 0) {
        *it = nullptr;
        return;
    }
    state.sources.erase(it);
}

// The frame loop steps the listed sources before Update. A module rather than a hook added with
// the first sound: a sound started after a quiet spell then costs no registration.
const bool AudioSystem::stepsEachFrame_ = [] {
    Engine::AddModule({"AudioSystem", FramePhase::BeforeUpdate, [] { Step(); }, nullptr});
    return true;
}();

void AudioSystem::Step() {
    SystemState& state = State();
    const double deltaTime = Time::deltaTime();
    ++state.stepping;
    // A source registered during the loop is appended, which may reallocate the vector. The index
    // survives that, and the new source is reached in this same step.
    for (size_t i = 0; i < state.sources.size(); ++i) {
        if (AudioSource* source = state.sources[i]) source->Advance(deltaTime);
    }
    --state.stepping;
    // listed_ is cleared together with the removal, otherwise Register would turn the source away
    // the next time it starts.
    std::erase_if(state.sources, [](AudioSource* source) {
        if (source && source->HasActivity()) return false;
        if (source) source->listed_ = false;
        return true;
    });
}

std::vector<AudioSource*> AudioSystem::activeSources() {
    std::vector<AudioSource*> active;
    for (AudioSource* source : State().sources)
        if (source && source->HasActivity()) active.push_back(source);
    return active;
}

int32_t AudioSystem::AddObserver(Observer observer) {
    SystemState& state = State();
    const int32_t id = state.nextObserver++;
    // Copies the list and swaps the pointer, so a Notify that is already looping keeps the list it
    // began with.
    auto next = std::make_shared<std::vector<std::pair<int32_t, Observer>>>(*state.observers);
    next->emplace_back(id, std::move(observer));
    state.observers = std::move(next);
    return id;
}

void AudioSystem::RemoveObserver(int32_t id) {
    SystemState& state = State();
    auto next = std::make_shared<std::vector<std::pair<int32_t, Observer>>>(*state.observers);
    std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
    state.observers = std::move(next);
}

bool AudioSystem::Observed() { return !State().observers->empty(); }

void AudioSystem::Notify(const AudioEvent& event) {
    // A snapshot: observers added or removed during the dispatch count from the next one.
    const auto observers = State().observers;
    for (const auto& [id, observer] : *observers) {
        ContainLogged("AudioSystem.observer", {}, [&] { observer(event); });
    }
}

void AudioSystem::Reset() {
    State().observers = std::make_shared<std::vector<std::pair<int32_t, Observer>>>();
    AudioListener::SetVolume(1.0f);
    AudioListener::SetPause(false);
}

}  // namespace engine
