/*
 * Keeps one process-wide list of raw pointers to resettable objects: singletons put themselves in
 * when they awake, and Reset walks the list from the back, since an entry may leave it while being
 * reset.
 */
#include "core/singleton/ResettableContainer.h"

#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <string>

namespace {

std::vector<IResettable*>& List() {
    // Allocated once and not freed, so no static destructor can take the list away from code that
    // still runs at exit.
    static auto* list = new std::vector<IResettable*>();
    return *list;
}

// An engine reset (tests) destroys every object without its hooks; the registry starts afresh.
[[maybe_unused]] const bool kResetsWithEngine = [] {
    engine::Engine::AddModule({"ResettableContainer", engine::FramePhase::Input, nullptr, [] { List().clear(); }});
    return true;
}();

}  // namespace

void ResettableContainer::Add(IResettable* resettable) { List().push_back(resettable); }

void ResettableContainer::Remove(IResettable* resettable) {
    auto& list = List();
    auto found = std::find(list.begin(), list.end(), resettable);
    if (found != list.end()) list.erase(found);
}

void ResettableContainer::Reset() {
    auto& list = List();
    engine::Log::Warning("ResettableContainer",
                         "[ResettableContainer] Before reset count " + std::to_string(list.size()));
    // Example: with three entries, if resetting index 2 removes two of them, the size is 1, so
    // index 1 is skipped and index 0 is still reset.
    for (size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;  // an earlier reset took more than itself
        list[i]->Reset();
    }
    engine::Log::Warning("ResettableContainer",
                         "[ResettableContainer] After reset count " + std::to_string(list.size()));
}

const std::vector<IResettable*>& ResettableContainer::allResettable() { return List(); }

bool ResettableContainer::Contains(const IResettable* resettable) {
    const auto& list = List();
    return std::find(list.begin(), list.end(), resettable) != list.end();
}
