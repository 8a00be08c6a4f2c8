#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/link/LinkCollectSymbolView.h"
#include "slot/framework/link/LinkLockSymbolView.h"
#include "slot/framework/reels/ReelSetting.h"
#include "slot/framework/services/sound/SoundService.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

class LinkCollectPointViewMediator;

// The end of a hold-and-spin feature: cell by cell, reel by reel, a copy of each locked cell flies
// to the total board and its amount is added to the total.
class LinkCollectPointView : public engine::Behaviour, public IView {
public:
    using Cells = std::array<std::array<int64_t, 3>, 5>;
    using Grid = std::vector<std::vector<int32_t>>;

    std::shared_ptr<LinkCollectPointViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;              // injected
    std::shared_ptr<ReelSetting> reelSetting;
    engine::Ref<LinkCollectSymbolView> symbolPrefab;
    engine::Ref<engine::GameObject> collectBoard;
    engine::Ref<engine::Text> TMP_totalPoint;
    float delayBeforeFlyDuration = 0.5f;
    float flySpeed = 1;
    float pointJumpTime = 0.5f;
    float changeSymbolColorTime = 0.2f;
    std::string Sound_LinkCollectEnd = "Sound_LinkCollectEnd";
    std::string Link_SymbolC3CollectEnd = "Link_SymbolC3CollectEnd";
    engine::Vector3 collectBoardPos;
    engine::Ref<LinkCollectSymbolView> linkCollectSymbolView;
    std::vector<std::vector<engine::Ref<LinkLockSymbolView>>> symbolViews;
    bool isCollecting = false;
    engine::Tween changeSymbolColor;

    LinkCollectPointView() = default;
    LinkCollectPointView(const LinkCollectPointView&) = default;

    int64_t currentPoint() const { return currentPoint_; }
    void ParseLockSymbolView(const std::vector<std::vector<engine::Ref<LinkLockSymbolView>>>& views) {
        symbolViews = views;
    }
    // Starts from `grandPoint` and adds every cell of a value above 0; cells past the grid are none.
    void CollectPoint(const Cells& resultPoint, const Grid* screenLockState, int64_t grandPoint);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Coroutine StartCollectPoint(Cells resultPoint, Grid screenLockState);
    engine::Coroutine ShowCollectSymbol(int32_t reel, int32_t row, int32_t code, int64_t value);
    void OnArrived(int32_t code, int64_t value);
    void ShowTotal();

    int64_t currentPoint_ = 0;
};

}  // namespace Korvane::Slot
