#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Ferrowen {

class AddSymbolViewMediator;
class SingleReelAddSymbolView;

// The overlay that plays the two M1 symbols entering the open reels, one SingleReelAddSymbolView per
// reel: the reels' first slides start one after another, the second slide of a reel when its
// firework reaches it.
class AddSymbolView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<AddSymbolViewMediator> mediator;                             // injected
    std::shared_ptr<SoundService> soundService;                                  // injected
    std::shared_ptr<SymbolSettingCollection> symbolSettingCollection;            // the game's symbols
    std::shared_ptr<SymbolSettingCollection> runtimeSymbolSettingCollection;     // its runtime instance
    std::vector<engine::Ref<SingleReelAddSymbolView>> singleReelAddSymbolViews;  // reel 0 first
    engine::AnimationCurve showSymbolCurve;
    float showSymbolMoveDelay = 0.1f;
    float showSymbolMoveDuration = 0.3f;
    engine::AnimationCurve addSymbolMoveCurve;
    float addSymbolMoveDuration = 0.3f;
    // The overlay cells' sorting layer, their first sorting order and their background (SetUpLayer).
    std::string addSymbolLayer;
    int32_t startIndex = 0;
    std::shared_ptr<engine::Sprite> backGround;
    std::vector<std::shared_ptr<engine::Sprite>> sps;  // set in the scene; not read
    engine::Ref<engine::GameObject> mask;              // set in the scene; not read
    // The scene's keys of the two curves.
    std::vector<engine::Vector2> showSymbolCurveKeys, addSymbolMoveCurveKeys;
    std::string m1PushDownSoundName = "Sound_FreeFeatureAddShine";
    std::string m1AddSoundName = "Sound_FreeFeatureAddM1";

    AddSymbolView() = default;
    AddSymbolView(const AddSymbolView& other);
    ~AddSymbolView() override;

    void Hide();
    void SetMaskVisible(bool value);
    void SetSymbol(const std::vector<std::vector<int32_t>>& symbols);
    void ShowMSymbol(const std::vector<bool>& needShowReels);
    void PlayInsertSymbol(int32_t index);
    void KillTween(int32_t index);
    void KillAllTween();
    void ResetAllSymbol();
    // Dresses every reel's cells below the entering M1 for the overlay, as the scene is built: a
    // sorting order counting on from `startIndex` across cells and reels, `addSymbolLayer`, the
    // overlay's names and `backGround`.
    void SetUpLayer();

    bool IsShown(int32_t reel) const;
    int32_t Slides(int32_t reel) const;
    std::vector<int32_t> Column(int32_t reel) const;
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SingleReelAddSymbolView* At(int32_t reel) const;

    // Per reel the pending start of its first slide.
    std::vector<engine::Tween> singleReelTweens;
};

}  // namespace Korvane::Slot::Ferrowen
