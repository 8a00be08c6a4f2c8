#pragma once

#include "core/routine/BaseEnumerator.h"

namespace Molvek::CoroutineV2Core {

// One wrapped plain routine. While paused the routine is not stepped; its waits and the host
// handles it yields pass through to the host.
class SingleEnumerator final : public BaseEnumerator {
public:
    explicit SingleEnumerator(std::shared_ptr<engine::IEnumerator> routine);

    void SetPause(bool value) override;
    void Stop(bool force) override;
    const engine::YieldInstruction& Current() const override;
    bool MoveNext() override;

    const std::shared_ptr<engine::IEnumerator>& routine() const { return _routine; }

private:
    std::shared_ptr<engine::IEnumerator> _routine;
};

}  // namespace Molvek::CoroutineV2Core
