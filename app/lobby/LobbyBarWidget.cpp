/*
 * Supplies the default Init, which ends without yielding, and registers the type.
 */
#include "app/lobby/LobbyBarWidget.h"

#include "engine/reflect/TypeBuilder.h"

engine::Coroutine LobbyBarWidget::Init() { co_return; }

ENGINE_TYPE(LobbyBarWidget, "LobbyBarWidget") { type.Base<engine::Behaviour>(); }
