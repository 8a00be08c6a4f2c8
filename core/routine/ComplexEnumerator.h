#pragma once

#include "core/routine/BaseEnumerator.h"

#include <memory>
#include <vector>

namespace Molvek::CoroutineV2Core {

// A group of child handles. Handles in the list are used as they are; any other routine (or none)
// is wrapped in a SingleEnumerator. An empty list makes a group that has already ended.
class ComplexEnumerator : public BaseEnumerator {
public:
    engine::CoroutineHandle Start(const void* target) override;

    const std::vector<std::shared_ptr<IEnumeratorV2>>& routines() const { return _routines; }

protected:
    explicit ComplexEnumerator(const RoutineList& routines);

    const void* _target = nullptr;
    std::vector<std::shared_ptr<IEnumeratorV2>> _routines;
};

}  // namespace Molvek::CoroutineV2Core
