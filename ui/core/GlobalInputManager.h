/*
 * Pairs static events with the component that raises them. Each event guards its handler list with
 * its own mutex, and raising works on a copy of that list, so subscribers may come and go while
 * handlers run.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/Delegate.h"
#include "engine/runtime/ThreadAnnotations.h"
#include "engine/runtime/Vector.h"

// App-wide pointer and back-key events from a hidden executor object that survives scene loads.
// Handlers may be added and removed from any thread.
class GlobalInputManager {
public:
    template <class... A>
    class SafeEvent {
    public:
        using Handler = engine::Delegate<void(A...)>;
        SafeEvent& operator+=(Handler handler) {
            engine::MutexLock lock(mutex_);
            list_.Add(std::move(handler));
            return *this;
        }
        SafeEvent& operator-=(const Handler& handler) {
            engine::MutexLock lock(mutex_);
            list_.Remove(handler);
            return *this;
        }
        // The answer holds only for the moment of the call: another thread may add or remove a
        // handler right after it.
        bool HasHandlers() const {
            engine::MutexLock lock(mutex_);
            return list_.Count() > 0;
        }
        // The lock covers the copy, not the calls, so a handler can add or remove handlers without
        // waiting on a lock its own thread holds. Such a change counts from the next Raise; a
        // handler removed midway is still called in this one.
        void Raise(A... args) const {
            engine::MulticastDelegate<void(A...)> snapshot;
            {
                engine::MutexLock lock(mutex_);
                snapshot = list_;
            }
            snapshot.Invoke(args...);
        }
        void Clear() {
            engine::MutexLock lock(mutex_);
            list_.Clear();
        }

    private:
        mutable engine::Mutex mutex_;
        engine::MulticastDelegate<void(A...)> list_ GUARDED_BY(mutex_);
    };

    static inline SafeEvent<engine::Vector3> OnWorldMouseDown;
    static inline SafeEvent<engine::Vector3> OnWorldMouseUp;
    static inline SafeEvent<> OnEscPressed;

    static void Initialize();

    class GlobalInputManagerExecutor : public engine::Behaviour {
    public:
        GlobalInputManagerExecutor() = default;
        GlobalInputManagerExecutor(const GlobalInputManagerExecutor& other) : Behaviour(other) {}

    protected:
        void Update() override;
    };
};
