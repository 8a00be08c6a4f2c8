/*
 * Registers RestCmd with reflection as a command derived from ICommand.
 */
#include "slot/framework/tests/FlowServerFixture.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(slottest::RestCmd, "slottest.RestCmd") { type.Base<Korvane::ICommand>(); }
