#pragma once

#include "core/routine/IEnumeratorV2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

#include <cstddef>
#include <memory>

namespace Molvek::CoroutineV2Core {

// The hidden, persistent component every handle runs on. Its registry is class-wide: for each
// running handle its host handle and, when it was started with one, its owner.
class CoroutineExecutor : public engine::Behaviour {
public:
    CoroutineExecutor() = default;
    CoroutineExecutor(const CoroutineExecutor& other) = default;

    // The executor, made on a hidden object that survives scene changes when there is none.
    static CoroutineExecutor* instance();

    engine::CoroutineHandle StartCoroutineAdv(const void* target, const std::shared_ptr<IEnumeratorV2>& routine);
    void StopCoroutineAdv(const IEnumeratorV2* routine, bool force);
    void StopCoroutineAdv(engine::CoroutineHandle handle, bool force);
    void PauseCoroutineAdv(engine::CoroutineHandle handle, bool pause);
    void StopCoroutinesAdv(const void* target, bool force);
    // Stops every routine of the component; every registered handle ends and leaves the registry.
    void StopAll();

    static size_t registeredCount();
    static bool IsRegistered(const IEnumeratorV2* routine);
    // The owner a host handle was registered with; null when none.
    static const void* OwnerOf(engine::CoroutineHandle handle);

protected:
    void Awake() override;
};

}  // namespace Molvek::CoroutineV2Core
