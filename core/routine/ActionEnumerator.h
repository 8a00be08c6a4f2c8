#pragma once

#include "core/routine/BaseEnumerator.h"

#include <functional>

namespace Molvek::CoroutineV2Core {

// Calls an action once its deadline (real time since start, fixed at creation) has come.
class ActionEnumerator final : public BaseEnumerator {
public:
    ActionEnumerator(std::function<void()> action, float time);

    void Stop(bool force) override;
    bool MoveNext() override;

private:
    std::function<void()> _action;
    float _executeTime;
};

}  // namespace Molvek::CoroutineV2Core
