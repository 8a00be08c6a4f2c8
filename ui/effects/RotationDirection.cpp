/*
 * Registers the enum's names for reflection; the numbers have to match the enumerators.
 */
#include "ui/effects/RotationDirection.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_ENUM(RotationDirection, "RotationDirection", {{0, "Clockwise"}, {1, "CounterClockwise"}});
