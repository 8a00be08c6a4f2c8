#pragma once

#include "core/routine/ComplexEnumerator.h"

#include <cstddef>

namespace Molvek::CoroutineV2Core {

// Steps its children one after another, directly (they are never registered); a child that ends
// hands over to the next one in the same step.
class SerialEnumerator final : public ComplexEnumerator {
public:
    explicit SerialEnumerator(const RoutineList& routines) : ComplexEnumerator(routines) {}

    void SetPause(bool value) override;
    void Stop(bool force) override;
    const engine::YieldInstruction& Current() const override;
    bool MoveNext() override;

private:
    size_t _runningIndex = 0;
};

}  // namespace Molvek::CoroutineV2Core
