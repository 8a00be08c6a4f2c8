#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Thimbrel {

class WWFXViewMediator;

// The lock effect: played once on a cell when it first locks, its symbol shown there to the end
// of the free game.
class WWFXView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    static constexpr const char* LOCK_CLIP = "Free_WW_Lock";

    engine::Ref<engine::GameObject> symbolPrefab;  // a SymbolView
    std::shared_ptr<WWFXViewMediator> mediator;    // injected
    std::string sortingLayer = "Game2";
    int32_t sortingOrderOffset = 100;
    std::vector<std::vector<engine::Ref<SymbolView>>> WW_Clip;  // [column][row]
    std::shared_ptr<engine::RuntimeAnimatorController> anim;

    WWFXView() = default;
    WWFXView(const WWFXView&) = default;

    void Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo);
    // Plays the cell's lock effect and calls `act` when it has run its length; a cell whose effect
    // is already shown plays nothing and calls nothing.
    void Show(int32_t x, int32_t y, std::function<void()> act);
    void Clear();
    bool IsShown(int32_t x, int32_t y) const;
    // The effect symbol of a cell whose lock effect played before, shown at once: a resumed free
    // game's earlier lock.
    void ShowPlayed(int32_t x, int32_t y);

    // "lock effects: reel 2 row 1 (playing)".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SymbolView* Effect(int32_t x, int32_t y) const;
    // Ends every effect still running, each calling its act: a wait for one is never left open.
    void EndPlaying();

    struct Playing {
        SymbolView* effect;
        std::function<void()> act;
    };
    std::vector<Playing> playing_;
};

}  // namespace Korvane::Slot::Thimbrel
