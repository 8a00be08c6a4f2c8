#pragma once

#include "slot/framework/bases/IProxy.h"

#include <cstdint>

namespace Korvane::Slot {

// The shake the next "CameraEvent.REQUEST_SHAKE" plays: an index into the camera's shake table.
class CameraProxy : public IProxy {
public:
    int32_t curShakeType = 0;

    int32_t ShakeType() const { return curShakeType; }
    void SetShakeType(int32_t value) { curShakeType = value; }
};

}  // namespace Korvane::Slot
