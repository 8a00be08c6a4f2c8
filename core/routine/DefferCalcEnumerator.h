#pragma once

#include "core/routine/IEnumeratorV2.h"

#include <memory>

namespace Molvek::CoroutineV2Core {

// A plain routine made by its factory at its first step. A factory that makes no routine gives a
// routine that ends at once.
class DefferCalcEnumerator final : public engine::IEnumerator {
public:
    explicit DefferCalcEnumerator(RoutineFactory fn) : _fn(std::move(fn)) {}

    // One such routine for each factory, in order.
    static RoutineList Each(const RoutineFactoryList& factories);

    const engine::YieldInstruction& Current() const override;
    bool MoveNext() override;
    void Reset() override;

private:
    RoutineFactory _fn;
    std::shared_ptr<engine::IEnumerator> _routine;
};

}  // namespace Molvek::CoroutineV2Core
