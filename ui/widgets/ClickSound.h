#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/core/TableCellHook.h"

#include <memory>
#include <optional>

// The click sound of buttons, toggles and tabs: the clip when there is one, else the sound file
// a table cell names, at the version another cell holds (0 when missing or not a number).
struct ClickSound {
    static void Play(const std::shared_ptr<engine::AudioClip>& clip, const TableCellRef& soundUrl,
                     const TableCellRef& soundVersion);
};
