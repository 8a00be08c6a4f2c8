#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Thimbrel {

class HitViewMediator_Thimbrel;

// A hit played on the C1 symbol as it lands on the middle column.
class HitView_Thimbrel : public engine::Behaviour, public IView {
public:
    static constexpr const char* HIT_CLIP = "Base_SymbolC1Hit";
    static constexpr int32_t kColumn = 2;
    static constexpr int32_t kBottomRow = 3;

    engine::Ref<engine::GameObject> symbolPrefab;        // a SymbolView
    std::shared_ptr<HitViewMediator_Thimbrel> mediator;  // injected
    std::string sortingLayer = "Game3";
    int32_t sortingOrderOffset = 100;
    std::vector<std::vector<engine::Ref<SymbolView>>> C1;  // [column][row]
    std::shared_ptr<engine::RuntimeAnimatorController> anim;
    int32_t countWW = 0;  // hits played on the middle column in this spin

    HitView_Thimbrel() = default;
    HitView_Thimbrel(const HitView_Thimbrel&) = default;

    void Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo);
    // The bottom row plays only after a hit above it in this spin; alone it clears the column.
    void ShowHitC1(int32_t x);
    void Clear();
    bool IsShown(int32_t row) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Thimbrel
