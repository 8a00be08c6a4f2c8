/*
 * Answers every read with a logged error and an empty value, yet still names its result type.
 */
#include "data/assets/AudioGetter.h"

#include "core/DebugEx.h"
#include "engine/audio/AudioClip.h"

engine::Any AudioGetter::GetData() const {
    DebugEx::LogError("[Error] the AudioGetter data is null.");
    return {};
}

std::type_index AudioGetter::GetDataType() const { return typeid(engine::AudioClip); }
