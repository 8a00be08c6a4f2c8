#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"

#include <mutex>

// The app-wide pause and resume events, raised on the main thread by a hidden persistent
// component. Subscribing and unsubscribing may happen on any thread.
class ApplicationEx {
public:
    // A list of parameterless callbacks; a raise calls the list as it stood when it began, in
    // subscription order.
    class AppEvent {
    public:
        using Handler = engine::Delegate<void()>;

        AppEvent& operator+=(Handler handler) {
            std::lock_guard lock(mutex_);
            list_.Add(std::move(handler));
            return *this;
        }
        AppEvent& operator-=(const Handler& handler) {
            std::lock_guard lock(mutex_);
            list_.Remove(handler);
            return *this;
        }
        size_t Count() const {
            std::lock_guard lock(mutex_);
            return list_.Count();
        }
        void Clear() {
            std::lock_guard lock(mutex_);
            list_.Clear();
        }
        // A failing callback stops the rest of this raise and reaches the raiser.
        void Raise() const {
            engine::MulticastDelegate<void()> snapshot;
            {
                std::lock_guard lock(mutex_);
                snapshot = list_;
            }
            snapshot.Invoke();
        }

    private:
        mutable std::mutex mutex_;
        engine::MulticastDelegate<void()> list_;
    };

    // The component that hears the engine's pause notices. A second copy placed in a scene
    // destroys its own object.
    class ApplicationExecutor : public engine::Behaviour {
    public:
        ApplicationExecutor() = default;
        ApplicationExecutor(const ApplicationExecutor& other) = default;

        // The live executor, made on a hidden object that survives scene changes when there is none.
        static ApplicationExecutor* Instance();

    protected:
        void Awake() override;
        void OnApplicationPause(bool paused) override;

    private:
        static inline engine::Ref<ApplicationExecutor> _instance;
    };

    // Makes sure the executor exists.
    static void Init() { ApplicationExecutor::Instance(); }

    static inline AppEvent OnAppPause;
    static inline AppEvent OnAppRestore;
};
