/*
 * Runs handles as host coroutines on one component, made on first use, and keeps maps from host
 * handle to routine, from routine back to handle, and from handle to owner. Starting a handle
 * fills the maps once its first step has left it running. Stops by handle or by owner go through
 * the routine's own Stop, while the overload that takes a routine removes the map entries and,
 * when forced, drops the host coroutine. The maps are shared by every instance of the component,
 * not stored in it.
 */
#include "core/routine/CoroutineExecutor.h"

#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/OrderedMap.h"

#include <unordered_map>
#include <vector>

ENGINE_TYPE(Molvek::CoroutineV2Core::CoroutineExecutor, "Molvek.CoroutineV2Core.CoroutineExecutor") {
    type.Base<engine::Behaviour>();
}

namespace Molvek::CoroutineV2Core {

namespace {

constexpr const char* kFullName = "Molvek.CoroutineV2Core.CoroutineExecutor";

// _c2r and _r2c gain and lose a routine together, while _c2o has an entry just for a routine
// started with an owner. The raw pointers in _r2c stay valid because _c2r shares ownership of the
// same routines.
struct Registry {
    std::unordered_map<engine::CoroutineHandle, std::shared_ptr<IEnumeratorV2>> _c2r;
    engine::OrderedMap<engine::CoroutineHandle, const void*> _c2o;
    std::unordered_map<const IEnumeratorV2*, engine::CoroutineHandle> _r2c;
    engine::Ref<CoroutineExecutor> _instance;

    void Clear() {
        // Dropped outside the maps: a routine's destruction may reach the registry again.
        auto routines = std::move(_c2r);
        // A moved-from map is valid but its content is unspecified, so it is emptied explicitly.
        _c2r.clear();
        _c2o.Clear();
        _r2c.clear();
        _instance = nullptr;
    }
};

Registry& TheRegistry() {
    static auto* registry = new Registry();
    return *registry;
}

// The registry lives for the run; an engine reset (tests) starts it afresh with the objects.
[[maybe_unused]] const bool kResetsWithEngine = [] {
    engine::Engine::AddModule({"CoroutineV2", engine::FramePhase::Input, nullptr, [] { TheRegistry().Clear(); }});
    return true;
}();

}  // namespace

CoroutineExecutor* CoroutineExecutor::instance() {
    Registry& registry = TheRegistry();
    if (CoroutineExecutor* live = registry._instance.Get()) return live;
    engine::GameObject* holder = engine::GameObject::Create(kFullName);
    holder->SetHideFlags(engine::HideFlags::HideAndDontSave);
    engine::Object::DontDestroyOnLoad(holder);
    auto* executor = holder->AddComponent<CoroutineExecutor>();
    registry._instance = executor;
    return executor;
}

// If this runs while instance() is still adding the component, no instance is recorded yet and the
// object stays. A later second executor removes its whole game object.
void CoroutineExecutor::Awake() {
    CoroutineExecutor* live = TheRegistry()._instance.Get();
    if (live && live != this) engine::Object::Destroy(gameObject());
}

engine::CoroutineHandle CoroutineExecutor::StartCoroutineAdv(const void* target,
                                                             const std::shared_ptr<IEnumeratorV2>& routine) {
    if (!routine) return {};
    Registry& registry = TheRegistry();
    // A repeated start returns the first handle and keeps the first owner; the new target is
    // ignored.
    if (auto found = registry._r2c.find(routine.get()); found != registry._r2c.end()) {
        engine::Log::Warning(kFullName, "a routine that is still running was started again");
        return found->second;
    }
    engine::CoroutineHandle handle = StartCoroutine(std::static_pointer_cast<engine::IEnumerator>(routine));
    // A routine that ended in its first step has already passed its own unregistering, so an entry
    // added now would stay behind.
    if (handle.IsEmpty() || !handle.IsRunning()) return {};
    registry._c2r[handle] = routine;
    registry._r2c[routine.get()] = handle;
    if (target) registry._c2o.Set(handle, target);
    return handle;
}

void CoroutineExecutor::StopCoroutineAdv(const IEnumeratorV2* routine, bool force) {
    Registry& registry = TheRegistry();
    auto found = registry._r2c.find(routine);
    if (found == registry._r2c.end()) return;
    const engine::CoroutineHandle handle = found->second;
    registry._r2c.erase(found);
    auto held = registry._c2r.find(handle);
    // Holds the routine until the function returns, so the pointer is still valid for the host
    // call below.
    std::shared_ptr<IEnumeratorV2> keep;
    if (held != registry._c2r.end()) {
        keep = std::move(held->second);
        registry._c2r.erase(held);
    }
    registry._c2o.Remove(handle);
    if (force) StopCoroutine(routine);
}

void CoroutineExecutor::StopCoroutineAdv(engine::CoroutineHandle handle, bool force) {
    Registry& registry = TheRegistry();
    auto found = registry._c2r.find(handle);
    if (found == registry._c2r.end()) return;
    // A copy of the pointer, since Stop may erase the map entry that found refers to.
    std::shared_ptr<IEnumeratorV2> routine = found->second;
    routine->Stop(force);
}

void CoroutineExecutor::PauseCoroutineAdv(engine::CoroutineHandle handle, bool pause) {
    Registry& registry = TheRegistry();
    auto found = registry._c2r.find(handle);
    if (found == registry._c2r.end()) return;
    std::shared_ptr<IEnumeratorV2> routine = found->second;
    routine->SetPause(pause);
}

void CoroutineExecutor::StopCoroutinesAdv(const void* target, bool force) {
    Registry& registry = TheRegistry();
    if (!target || registry._c2o.Empty()) return;
    // Stopping can remove entries from _c2o, so the handles are gathered before any is stopped. A
    // handle that an earlier stop has already removed is skipped by the lookup in
    // StopCoroutineAdv.
    std::vector<engine::CoroutineHandle> owned;
    for (const auto& [handle, owner] : registry._c2o)
        if (owner == target) owned.push_back(handle);
    for (const engine::CoroutineHandle& handle : owned) StopCoroutineAdv(handle, force);
}

void CoroutineExecutor::StopAll() {
    // The handles end as a forced stop ends them (marked done), so nothing waits on a routine
    // that the host no longer runs; then the registry is emptied with the host's routines.
    Registry& registry = TheRegistry();
    // Copied for the same reason: a forced Stop can erase from _c2r during the loop.
    std::vector<std::shared_ptr<IEnumeratorV2>> running;
    running.reserve(registry._c2r.size());
    for (const auto& [handle, routine] : registry._c2r) running.push_back(routine);
    for (const auto& routine : running) routine->Stop(true);
    // This also ends plain routines that were started without a registry entry.
    StopAllCoroutines();
    // The wait handles only mark themselves on Stop and do not unregister, so entries can remain
    // at this point.
    registry._c2r.clear();
    registry._c2o.Clear();
    registry._r2c.clear();
}

size_t CoroutineExecutor::registeredCount() { return TheRegistry()._r2c.size(); }

bool CoroutineExecutor::IsRegistered(const IEnumeratorV2* routine) { return TheRegistry()._r2c.count(routine) != 0; }

const void* CoroutineExecutor::OwnerOf(engine::CoroutineHandle handle) {
    const Registry& registry = TheRegistry();
    auto found = registry._c2o.find(handle);
    return found == registry._c2o.end() ? nullptr : found->second;
}

}  // namespace Molvek::CoroutineV2Core
