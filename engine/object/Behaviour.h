#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

// A component with an enabled flag, the lifecycle hooks, routines and delayed calls.
//
// Hooks, in the order the engine calls them: Awake when the component is created on an object
// that is active in the hierarchy (else at its first activation); OnEnable whenever it becomes
// enabled and active; Start once, before its first Update; Update, LateUpdate and FixedUpdate
// while enabled and active; OnGUI once a frame in the GUI pass (see GUI), after LateUpdate, while
// enabled and active; OnDisable when it stops being enabled or active (its routines stop
// with it); OnDestroy when it is destroyed, if it was ever awake. Exceptions thrown by a hook are
// logged with the component's type and the hook's name, and the frame goes on.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs the routine's first step now. The handle is empty when that step ended the routine, or
    // when the GameObject is not active (logged).
    CoroutineHandle StartCoroutine(Coroutine routine);
    CoroutineHandle StartCoroutine(std::shared_ptr<IEnumerator> routine);
    void StopCoroutine(const CoroutineHandle& routine);
    // Stops the routine that runs this step object.
    void StopCoroutine(const IEnumerator* routine);
    void StopAllCoroutines();

    // Calls the method registered under this name (taking nothing) after `time` seconds of scaled
    // time, and then every `repeatRate` seconds. Delayed calls go on while the component is
    // disabled and end when it is destroyed.
    void Invoke(std::string_view methodName, float time);
    void InvokeRepeating(std::string_view methodName, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend struct Lifecycle;
    friend class RoutineRunner;

    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool startQueued_ = false;
    uint32_t enabledIndex_ = UINT32_MAX;
    uint32_t firstRoutine_ = UINT32_MAX;
};

}  // namespace engine
