/*
 * Declares the win cell whose smoke follows the calls that change its visibility.
 */
#pragma once

#include "engine/object/GameObject.h"
#include "slot/framework/ui/TransitionView.h"
#include "slot/framework/win/WinSymbolView.h"

namespace Korvane::Slot::Ombrettu {

// A win cell with smoke over M-symbol wins.
class Slot82_WinSymbolView : public WinSymbolView {
public:
    // May be unset; each override checks it before use and the cell then works without smoke.
    engine::Ref<engine::GameObject> smoke;

    Slot82_WinSymbolView() = default;
    Slot82_WinSymbolView(const Slot82_WinSymbolView&) = default;

    void Show() override;
    void Hide() override;
    void SetForegroundSpriteActive(bool active) override;
};

}  // namespace Korvane::Slot::Ombrettu
