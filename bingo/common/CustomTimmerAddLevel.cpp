/*
 * Loads a level in a coroutine and ends through the base's Finish. The factory fills in the level
 * name and callback after adding the component, and Start then launches the wait that reads them.
 */
#include "bingo/common/CustomTimmerAddLevel.h"

#include "bingo/common/TimmerStorage.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::CustomTimmerAddLevel, "Korvane.Bingo.Common.CustomTimmerAddLevel") {
    using C = Korvane::Bingo::Common::CustomTimmerAddLevel;
    // The member is declared in the base template, so a plain &C::m_CheckValue has the base's
    // pointer type; the cast makes it one of C.
    type.Base<Behaviour>().Field("m_CheckValue", static_cast<std::string C::*>(&C::m_CheckValue));
}

namespace Korvane::Bingo::Common {

CustomTimmerAddLevel* CustomTimmerAddLevel::AddTimerByAddLevel(std::string levelName, Delegate<void()> onFinish) {
    auto* timer = CreateUnderTimmerStorage("CustomTimmerAddLevel")->AddComponent<CustomTimmerAddLevel>();
    timer->m_CheckValue = std::move(levelName);
    timer->m_OnFinish.Add(std::move(onFinish));
    return timer;
}

void CustomTimmerAddLevel::Start() { StartCoroutine(WaitForLevel()); }

Coroutine CustomTimmerAddLevel::WaitForLevel() {
    std::shared_ptr<AsyncOperation> loading = SceneManager::LoadSceneAsync(m_CheckValue, LoadSceneMode::Additive);
    if (!loading) {
        // An unknown level would keep the waiter forever; it ends without calling back.
        Log::Error("CustomTimmerAddLevel", "level \"" + m_CheckValue + "\" cannot be loaded");
        Finish(false);
        co_return;
    }
    while (!loading->isDone()) co_yield WaitForSeconds(0.2f);
    // The callback can come up to one 0.2 s check after the load is done.
    Finish(true);
}

}  // namespace Korvane::Bingo::Common
