#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"

namespace Korvane {

// The game scene's routine host and pause source: the transport and other services run their
// step routines on it, and the recovery model saves on its notices.
class MonoListener : public engine::Behaviour {
public:
    static engine::Ref<MonoListener> instance;

    // Raised on pause and on resume alike; the notice carries no flag.
    engine::MulticastDelegate<void()> onApplicationPause;
    engine::MulticastDelegate<void()> onDestroy;

    // The cached instance, else the one in the loaded scenes; throws QORException when there is none.
    static MonoListener* GetInstance();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
};

}  // namespace Korvane
