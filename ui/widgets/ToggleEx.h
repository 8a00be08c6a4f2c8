/*
 * Declares a toggle that carries its own click sound settings and overrides only the pointer
 * click, so state changes made from code play no sound here.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Toggle.h"
#include "ui/core/TableCellHook.h"

#include <memory>

// The standard toggle with the buttons' click sound.
class ToggleEx : public engine::Toggle {
public:
    std::shared_ptr<engine::AudioClip> clickSound;
    TableCellRef soundUrl;
    TableCellRef soundVersion;

    ToggleEx() = default;
    ToggleEx(const ToggleEx& other)
        : Toggle(other), clickSound(other.clickSound), soundUrl(other.soundUrl), soundVersion(other.soundVersion) {}

    void OnPointerClick(engine::PointerEventData& eventData) override;
};
