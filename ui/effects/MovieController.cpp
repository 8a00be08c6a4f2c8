/*
 * Registers OnPlayerConnected by name and writes one fixed log line when it is called, whichever
 * player is passed.
 */
#include "ui/effects/MovieController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

ENGINE_TYPE(MovieController, "MovieController") {
    type.Base<engine::Behaviour>().Method("OnPlayerConnected", &MovieController::OnPlayerConnected);
}

void MovieController::OnPlayerConnected(const engine::NetworkPlayer& /*player*/) {
    engine::Log::Info("MovieController", "GG");
}
