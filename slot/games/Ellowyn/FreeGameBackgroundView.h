/*
 * Declares the view that pairs each free game background with its music and remembers which one
 * was asked for last. The mediator reaches it through ChangeBackground, while the console reads
 * the same remembered name through AppendConsoleLines.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Ellowyn {

class FreeGameBackgroundMediator;

// The free game's background and music, which change as the stages rise.
class FreeGameBackgroundView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    // These names go straight to SymbolView::PlayAnimation, so they have to match the animations
    // set up there. Each one is paired with the BACKGROUND_SOUND name of the same level in
    // ChangeBackground.
    static constexpr const char* BACKGROUND_LV1 = "Free_Background_LV1";
    static constexpr const char* BACKGROUND_LV2 = "Free_Background_LV2";
    static constexpr const char* BACKGROUND_LV3 = "Free_Background_LV3";
    static constexpr const char* BACKGROUND_SOUND_LV1 = "Sound_FreeBackground01";
    static constexpr const char* BACKGROUND_SOUND_LV2 = "Sound_FreeBackground02";
    static constexpr const char* BACKGROUND_SOUND_LV3 = "Sound_FreeBackground03";

    // The three injected pointers are filled by Injector::Inject in Awake and are not to be used
    // before it.
    std::shared_ptr<FeatureProxy> featureProxy;            // injected
    std::shared_ptr<FreeGameBackgroundMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;            // injected
    // Registered without an inject tag, so the Injector is not what sets it; the code checks it
    // before each use.
    engine::Ref<SymbolView> symbolView;

    FreeGameBackgroundView() = default;
    FreeGameBackgroundView(const FreeGameBackgroundView&) = default;

    // The background and music of the stage that ends with `currentStage` (none: the first).
    void ChangeBackground(const FeatureExtendInfoForFreeGameResult* round);
    const std::string& shownBackground() const { return shown_; }

    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(const char* background, const char* music);

    // Name of the background last requested: empty until Awake, then BACKGROUND_LV1 until Play
    // replaces it.
    std::string shown_;
};

}  // namespace Korvane::Slot::Ellowyn
