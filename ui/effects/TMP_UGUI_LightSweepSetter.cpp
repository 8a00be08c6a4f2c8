/*
 * Registers the type with TMP_LightSweepSetter as base, adding no fields.
 */
#include "ui/effects/TMP_UGUI_LightSweepSetter.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(TMP_UGUI_LightSweepSetter, "TMP_UGUI_LightSweepSetter") { type.Base<TMP_LightSweepSetter>(); }
