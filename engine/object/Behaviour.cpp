/*
 * Keeps the enabled flag and passes the rest on: routines go to RoutineRunner, delayed calls to
 * the World's shared invoke list. A delayed call is looked up by name once, when it is scheduled,
 * and the found method is stored with its due time. Cancelling and querying walk that same list
 * for entries whose target is this behaviour.
 */
#include "engine/object/Behaviour.h"

#include "engine/loop/RoutineRunner.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Log.h"

namespace engine {

using detail::World;

// UINT32_MAX marks an empty routine list, so a behaviour without routines does not reach for the
// runner while it is being destroyed.
Behaviour::~Behaviour() {
    if (firstRoutine_ != UINT32_MAX) RoutineRunner::Get().StopAll(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject* owner = gameObject();
    // The new flag is already stored here, so a component without a GameObject, or one being
    // destroyed, changes state without any hook running.
    if (!owner || destroying_) return;
    if (enabled) {
        // OnEnable must not come before Awake, nor twice without an OnDisable between; awoken_ and
        // enabledCalled_ guard these two rules.
        if (owner->activeInHierarchy() && awoken_ && !enabledCalled_) Lifecycle::Enable(*this);
    } else {
        Lifecycle::Disable(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !destroying_;
}

namespace {

// Looks only at the GameObject, not at enabled_, so a disabled behaviour on an active object can
// still start routines.
bool CanStart(const Behaviour& behaviour) {
    const GameObject* owner = behaviour.gameObject();
    if (owner && owner->activeInHierarchy()) return true;
    Log::Error("Behaviour",
               "Coroutine couldn't be started because the game object '" + behaviour.name() + "' is inactive");
    return false;
}

}  // namespace

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    if (!CanStart(*this)) return {};
    return RoutineRunner::Get().Start(*this, std::move(routine));
}

CoroutineHandle Behaviour::StartCoroutine(std::shared_ptr<IEnumerator> routine) {
    if (!CanStart(*this)) return {};
    return RoutineRunner::Get().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const CoroutineHandle& routine) { RoutineRunner::Get().Stop(routine); }

void Behaviour::StopCoroutine(const IEnumerator* routine) { RoutineRunner::Get().StopEnumerator(*this, routine); }

void Behaviour::StopAllCoroutines() { RoutineRunner::Get().StopAll(*this); }

namespace {

const MethodInfo* FindCallable(const Behaviour& behaviour, std::string_view methodName) {
    if (const TypeInfo* type = TypeRegistry::Of(typeid(behaviour)))
        for (const MethodInfo* method : type->FindMethods(methodName))
            if (!method->argumentType) return method;
    return nullptr;
}

void Schedule(Behaviour& behaviour, std::string_view methodName, float time, float repeatRate) {
    const MethodInfo* method = FindCallable(behaviour, methodName);
    if (!method) {
        Log::Error("Behaviour", "Trying to Invoke method: " + detail::TypeName(behaviour) + "." +
                                    std::string(methodName) + " couldn't be called.");
        return;
    }
    const detail::TimeState& clock = detail::TheTime();
    // A negative or NaN time fails the comparison and becomes a delay of 0.
    double delay = time > 0 ? static_cast<double>(time) : 0.0;
    // Due times count on the frame clock, even inside a fixed step: at time 10, a delay of 2.5 is
    // due at 12.5. A repeatRate of 0 comes from Invoke, a positive one from InvokeRepeating.
    World::Get().invokes.push_back({Ref<Behaviour>(&behaviour), &behaviour, method->name, method, clock.time + delay,
                                    static_cast<double>(repeatRate), clock.frameCount, false});
}

}  // namespace

void Behaviour::Invoke(std::string_view methodName, float time) { Schedule(*this, methodName, time, 0); }

void Behaviour::InvokeRepeating(std::string_view methodName, float time, float repeatRate) {
    if (!(repeatRate > 0)) {
        Log::Error("Behaviour", "InvokeRepeating: the repeat rate must be above 0");
        return;
    }
    Schedule(*this, methodName, time, repeatRate);
}

void Behaviour::CancelInvoke() {
    for (detail::InvokeEntry& entry : World::Get().invokes)
        if (entry.target == this) entry.cancelled = true;
}

void Behaviour::CancelInvoke(std::string_view methodName) {
    for (detail::InvokeEntry& entry : World::Get().invokes)
        if (entry.target == this && entry.name == methodName) entry.cancelled = true;
}

bool Behaviour::IsInvoking() const {
    for (const detail::InvokeEntry& entry : World::Get().invokes)
        if (entry.target == this && !entry.cancelled && entry.owner) return true;
    return false;
}

bool Behaviour::IsInvoking(std::string_view methodName) const {
    for (const detail::InvokeEntry& entry : World::Get().invokes)
        if (entry.target == this && !entry.cancelled && entry.owner && entry.name == methodName) return true;
    return false;
}

}  // namespace engine
