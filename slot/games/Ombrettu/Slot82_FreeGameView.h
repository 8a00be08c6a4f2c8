#pragma once

#include "engine/object/GameObject.h"
#include "slot/framework/ui/TransitionView.h"
#include "slot/framework/win/WinSymbolView.h"
#include "slot/games/Ombrettu/Slot82_RespinView.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Ombrettu {

class Slot82_FreeGameViewMediator;

// The free game's animation states; each is played by its name.
enum class FreeGameClipName : int32_t {
    Free_SymbolFoodLvUp = 0,
    Free_SymbolWWEXShow = 1,
    Free_SymbolWWHit = 2,
    Free_SymbolFoodLvUpOver = 3,
};
const char* ClipName(FreeGameClipName clip);

// The free board: the figure, the expanding wild and a light over every cell.
class Slot82_FreeGameView : public engine::Behaviour, public IView {
public:
    engine::Ref<SymbolView> bigOmbrettu;
    engine::Ref<SymbolView> WildExtend;
    engine::Ref<engine::GameObject> lightAnimationRoot;
    engine::Ref<SymbolView> symbolViewPrefab;
    std::shared_ptr<engine::RuntimeAnimatorController> animator;
    std::vector<std::vector<engine::Ref<SymbolView>>> lightPool;  // [reel][row]
    std::shared_ptr<Slot82_FreeGameViewMediator> mediator;        // injected
    std::string lightLayerName;
    int32_t lightSort = 0;
    float waitTime = 0.1f;
    float lightInterval = 0.1f;
    std::string ombrettuShow_Sound;
    std::string lightShow_Sound;
    std::string wildHit_Sound;
    std::string freeGameBg2_Sound;
    std::string WildEX_Sound;
    bool IsShowFeatrue = true;

    Slot82_FreeGameView() = default;
    Slot82_FreeGameView(const Slot82_FreeGameView&) = default;

    void InitLightPool(const CellPositions& positions);
    SymbolView* Light(int32_t reel, int32_t row) const;
    // Called by the scene's animations.
    void ShakeScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Ombrettu
