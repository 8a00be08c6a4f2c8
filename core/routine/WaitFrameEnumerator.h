#pragma once

#include "core/routine/BaseEnumerator.h"

#include <cstdint>

namespace Molvek::CoroutineV2Core {

// Goes on for `frame` steps and ends at the next one.
class WaitFrameEnumerator final : public BaseEnumerator {
public:
    explicit WaitFrameEnumerator(int32_t frame) : _frame(frame) {}

    // Only marks the handle; it ends at its next step.
    void Stop(bool force) override;
    bool MoveNext() override;

private:
    int32_t _frame;
};

}  // namespace Molvek::CoroutineV2Core
