#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SequenceView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Corvellin/FeatureExtendInfoForFreeGameResult.h"
#include "slot/games/Corvellin/MultiplierItem.h"
#include "slot/games/Corvellin/SpriteRenderGroup.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot::Corvellin {

class MultiplierMediator;

// The free game's multiplier wheel and label: the wheel rises, a face is picked, the wheel spins
// to the server's multiplier, and the landed item flies to the label.
class MultiplierView : public engine::Behaviour, public IView {
public:
    static constexpr int32_t totalPassCount = 21;  // items the wheel's spin passes
    static constexpr int32_t kFaces = 3;
    static constexpr const char* ENTER = "Enter";
    static constexpr const char* SPIN = "Spin";
    static constexpr const char* UPDATE_NUMBER = "UpdateNumberEF";
    static constexpr const char* ITEM_SELECTED = "Free_ItemSelected";
    static constexpr const char* ITEM_NOT_SELECTED = "Free_ItemNonSelected";
    static constexpr float kPickToSpinSeconds = 1;

    std::shared_ptr<MultiplierMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;    // injected
    engine::Ref<engine::GameObject> backGround;
    engine::Ref<engine::GameObject> tMP_PickMonkeyFace;
    engine::Ref<SequenceView> wheelAnimator;
    engine::Ref<engine::SpriteMask> spriteMask;
    engine::Ref<SpriteRenderGroup> spriteRenderGroup;
    engine::Ref<engine::Text> multiplierText_UI;
    engine::Ref<SymbolView> multiplierText_UIAnimator;
    std::shared_ptr<engine::Material> multiplierMaterial01_UI, multiplierMaterial02_UI, multiplierMaterial03_UI;
    std::vector<engine::Ref<MultiplierItem>> items;
    std::vector<engine::Ref<engine::GameObject>> arrows;
    float WheelAlphaStartValue = 0.3f;
    float WheelApphaFadeOutDuration = 2;
    float WheelIdleForItemMoveDuration = 0.5f;
    float WheelItemMoveToUIDuration = 0.15f;
    float multiplierUI_X_FontSize = 60;
    int32_t maxMultiplier = 32;
    std::string sound_WheelUp = "Sound_WheelUp";
    std::string sound_WheelRolling = "Sound_WheelRolling";
    std::string sound_Arrow = "Sound_Arrow";
    std::string sound_Hit01 = "Sound_Hit01";
    std::string sound_Hit02 = "Sound_Hit02";
    std::string sound_Hit03 = "Sound_Hit03";
    std::string sound_HitMax = "Sound_HitMax";

    std::optional<FeatureExtendInfoForFreeGameResult> info;  // the wheel turning, none between wheels
    int32_t curMultiplier = 1;
    int32_t startItemIndex = 0;
    int32_t targetPosition = 0;
    bool isClicked = false;
    engine::Ref<MultiplierItem> tempObj;

    MultiplierView() = default;
    MultiplierView(const MultiplierView&) = default;

    void WheelSpinStart(const FeatureExtendInfoForFreeGameResult& record);
    // Bound to the faces' buttons; a tap outside a wheel waiting for its pick does nothing.
    void OnMonkeyFaceClick(int32_t index);
    // What the prompt's auto-continue timer (a HangingBehavior beside it) picks while auto play
    // runs and the player does not.
    void PikMonkeyFaceForAutoSpin();
    // After the camera has shaken for the highest multiplier.
    void MultiplierUpdate();
    void SetMultiplierText_UI_Value(int32_t multiplier);
    void SetItemsValue();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnWheelEntered();
    void WheelStartRolling();
    void OnWheelRollingStop();
    void UpdateMultiplierText_UI();
    void WheelSpinComplete();
    void SetWheelAlpha(float alpha);
    void DestroyTempObj();
    MultiplierItem* Item(int32_t index) const;

    bool facesShown_ = false;
};

}  // namespace Korvane::Slot::Corvellin
