/*
 * Registers the 2D tween on TweenerBase, adding no fields.
 */
#include "ui/effects/TweenVector2.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(TweenVector2, "TweenVector2") { type.Base<TweenerBase>(); }
