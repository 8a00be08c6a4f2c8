/*
 * Finds the table of big-win levels in force and the level in it that fits a win multiple. The
 * table is chosen afresh on each lookup, so a change of scene or of custom table takes effect with
 * the next one.
 */
#include "slot/framework/winmodel/ScrollingProxy.h"

#include "engine/reflect/TypeBuilder.h"

#include <utility>

namespace Korvane::Slot {

std::shared_ptr<WinScrollingSetting> ScrollingProxy::scrollingSetting() const {
    if (customScrollingSetting) return customScrollingSetting;
    // Without a game state the scene counts as not free and the base table is used.
    if (gameStateProxy && gameStateProxy->curScene == GameScene::Free) return freeScrollingSetting;
    return baseScrollingSetting;
}

// The result points into the table's own vector, so it is good only while that table lives and its
// levels are not changed.
const WinScrollingSetting::ScrollingSetting* ScrollingProxy::GetScrollingSetting(float winMultiple) const {
    const std::shared_ptr<WinScrollingSetting> table = scrollingSetting();
    if (!table || table->settings.empty()) {
        if (logger) logger->LogError("GetScrollingSetting: no big-win level to choose from");
        return nullptr;
    }
    // Searches from the top and relies on ascending multiples. With levels at 5, 10 and 20, a
    // multiple of 12 stops at 10, while 3 reaches none and falls through to the first level.
    for (size_t i = table->settings.size(); i-- > 0;)
        if (table->settings[i].multiple <= winMultiple) return &table->settings[i];
    return &table->settings.front();
}

// Passing null removes the custom table and brings back the choice by scene.
void ScrollingProxy::SetCustomScrollingSetting(std::shared_ptr<WinScrollingSetting> setting) {
    customScrollingSetting = std::move(setting);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ScrollingProxy, "Korvane.Slot.ScrollingProxy") {
    using Korvane::Slot::ScrollingProxy;
    type.Base<Korvane::IProxy>().Field("gameStateProxy", &ScrollingProxy::gameStateProxy, {{"inject"}});
}
