#pragma once

#include "engine/reflect/Delegate.h"

namespace Korvane::Bingo::Common {

// The machine lock that a title's scene controller owns. Shared views read it here, so they need
// no title class; the controller sets it and every listener hears each change.
class MachineLock {
public:
    static bool IsLocked() { return locked_; }
    // Raises OnMachineLockChanged only when the flag changes.
    static void SetLocked(bool locked) {
        if (locked_ == locked) return;
        locked_ = locked;
        OnMachineLockChanged.Invoke(locked);
    }
    static inline engine::MulticastDelegate<void(bool)> OnMachineLockChanged;

private:
    static inline bool locked_ = false;
};

}  // namespace Korvane::Bingo::Common
