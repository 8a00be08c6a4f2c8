#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Ferrowen {

class AddSymbolViewMediator;

// The overlay that plays the two M1 symbols entering the open reels: per reel a column of cells,
// M1 above the window and the reel's rows below, that slides down one symbol as the first M1 enters
// and once more below it as the second is inserted. Drawn as per-reel state with the slides'
// lengths from the scene.
class AddSymbolView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<AddSymbolViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;       // injected
    int32_t reelCount = 5;
    float showSymbolMoveDelay = 0.1f;
    float showSymbolMoveDuration = 0.3f;
    float addSymbolMoveDuration = 0.3f;
    std::string m1PushDownSoundName = "Sound_FreeFeatureAddShine";
    std::string m1AddSoundName = "Sound_FreeFeatureAddM1";

    AddSymbolView() = default;
    AddSymbolView(const AddSymbolView& other);
    ~AddSymbolView() override;

    void Hide();
    void SetMaskVisible(bool value) { dark_ = value; }
    void SetSymbol(const std::vector<std::vector<int32_t>>& symbols);
    void ShowMSymbol(const std::vector<bool>& needShowReels);
    void PlayInsertSymbol(int32_t index);
    void KillAllTween();
    void ResetAllSymbol();

    bool IsShown(int32_t reel) const;
    bool IsDark() const { return dark_; }
    // How far reel's cells have slid: 0, 1 after the first M1, 2 after the second.
    int32_t Slides(int32_t reel) const;
    // The reel's column as it reads now: what the reels will show once both slides are done.
    std::vector<int32_t> Column(int32_t reel) const;
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Reel {
        bool shown = false;
        int32_t slides = 0;
        std::vector<int32_t> cells;  // M1 above the window, then the reel's rows
        engine::Tween slide;
    };
    Reel* At(int32_t reel);
    const Reel* At(int32_t reel) const;

    std::vector<Reel> reels_;
    bool dark_ = false;
};

}  // namespace Korvane::Slot::Ferrowen
