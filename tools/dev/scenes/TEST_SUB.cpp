/*
 * Writes a log line in each of its lifecycle methods, which shows the order they run in, and has
 * two static coroutines for showing and hiding.
 */
#include "tools/dev/scenes/TEST_SUB.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

void TEST_SUB::Awake() { engine::Log::Info("", "TEST_SUB Awake"); }
void TEST_SUB::OnEnable() { engine::Log::Info("", "TEST_SUB OnEnable"); }
void TEST_SUB::Start() { engine::Log::Info("", "TEST_SUB Start"); }
void TEST_SUB::OnDestroy() { engine::Log::Info("", "TEST_SUB OnDestroy"); }

engine::Coroutine TEST_SUB::Show() {
    engine::Log::Info("TEST_SUB", "TEST_SUB Show");
    // The line above is logged first, so it marks the start of the two seconds.
    co_yield engine::WaitForSeconds(2);
}

engine::Coroutine TEST_SUB::Hide() {
    engine::Log::Info("TEST_SUB", "TEST_SUB Hide");
    co_yield engine::WaitForSeconds(2);
}

ENGINE_TYPE(TEST_SUB, "TEST_SUB") { type.Base<engine::Behaviour>(); }
