#pragma once

#include "core/routine/ComplexEnumerator.h"

namespace Molvek::CoroutineV2Core {

// Starts every child as a host routine of its own under the group's owner, then ends once all of
// them are done.
class ParallelEnumerator final : public ComplexEnumerator {
public:
    explicit ParallelEnumerator(const RoutineList& routines) : ComplexEnumerator(routines) {}

    void SetPause(bool value) override;
    void Stop(bool force) override;
    bool MoveNext() override;

private:
    bool _started = false;
};

}  // namespace Molvek::CoroutineV2Core
