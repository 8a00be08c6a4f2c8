/*
 * Declares the view that shows the free game's wild multipliers and plays the card feature's
 * animations, with the scene references and names it needs. Lists here count the wilds from 0
 * while the methods take a wildID from 1, so wild 1 is found at index 0. shownMultipliers and
 * animClipsTime are the state it builds itself; the first follows UpdateWildMultiplier, the second
 * SetAnimClipTime.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Drosmere/CardsController.h"
#include "slot/games/Drosmere/SymbolMultiplierContainer.h"
#include "slot/games/Drosmere/WarningLight.h"
#include "slot/games/Drosmere/WildMultiplierLogo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Drosmere {

// A forward declaration is enough for the shared_ptr member; the .cpp includes the full type
// before it calls the mediator.
class WildMultiplierMediator;

// The free game's board of wild multipliers, the logos and the card feature over the hit wild.
class WildMultiplierView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<WildMultiplierMediator> mediator;  // injected
    // Seconds added to the burst's clip length before the cards come out: index 0 for multipliers
    // 1 and 2, index 1 for 4 and 8, index 2 for 16.
    std::vector<float> BoxOpenTimeOffset = {0, 0, 0};
    std::vector<engine::Ref<engine::Text>> textWildMultiplier;
    int32_t MultiplierFontSizeX32 = 60, MultiplierFontSizeX8X16 = 50, MultiplierFontSizeX2X4 = 40;
    std::vector<engine::Ref<engine::Image>> WildMultiplierImage;
    engine::Ref<engine::Animator> FeatureAnimObj;
    engine::Ref<engine::SpriteRenderer> FeatureSR;
    engine::Ref<WildMultiplierLogo> WildLogo;
    engine::Ref<CardsController> cardsController;
    engine::Ref<SymbolMultiplierContainer> symbolMultiplierContainer;
    std::shared_ptr<SoundService> soundService;  // injected
    // One format for each wild, in the order of the ids. The filled name has to match a state of
    // the feature object's controller, or its length counts as 0.
    std::vector<std::string> showMultiplierClipNames = {
        "Free_SymbolWWGoldChange_{0}X", "Free_SymbolWWSliverChange_{0}X", "Free_SymbolWWCopperChange_{0}X"};
    std::string sound_MultiplierChange = "Sound_FreeMultiplierChange_{0}X";
    std::string sound_FreeWildExplode_1 = "Sound_FreeWildExplode_1";
    std::string sound_FreeWildExplode_2 = "Sound_FreeWildExplode_2";
    std::string sound_FreeWildExplode_3 = "Sound_FreeWildExplode_3";
    engine::Ref<WarningLight> warningLight;
    // State name to clip length in seconds. It is read once in Awake, so a controller set later
    // needs another call of SetAnimClipTime.
    std::map<std::string, float> animClipsTime;
    // Starts as three zeros, which stand for a board that has not been filled yet.
    std::array<int32_t, 3> shownMultipliers{};  // what the board shows

    WildMultiplierView() = default;
    WildMultiplierView(const WildMultiplierView&) = default;

    void UpdateWildMultiplier(const std::array<int32_t, 3>& values);
    void StartFeature();
    void DoWildLogoEvent(eWildLogoEvent event, int32_t id = 0);
    void PlayOpenBoxAnim(engine::Vector2 position, int32_t multiplier);
    void ShowChangeMultiplier(int32_t wildID, int32_t multiplier);
    void SetWildMultiplierImage(int32_t wildID, int32_t multiplier, engine::Vector2 position);
    void Show32xEffect(int32_t wildID);
    void SetFeatureObjVisble(bool visible);
    void SetAnimClipTime();
    void StartCardsShow(float row, int32_t cardValue, int32_t multiplier, std::function<void()> callBack);
    void DoCameraShake(int32_t level);
    // The named state's clip length; 0 for a state the feature object has no clip for.
    float ClipTime(const std::string& state) const;
    // A format text's one placeholder filled.
    static std::string Fill(const std::string& format, int32_t value);
    static std::string MultiplierText(int32_t value);

    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayFeatureState(const std::string& state);
};

}  // namespace Korvane::Slot::Drosmere
