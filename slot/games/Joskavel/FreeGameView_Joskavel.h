#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SequenceView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot::Joskavel {

class FreeGameMediator_Joskavel;

// The face layer over the free reels: one face per reel cell that fans in over a mask, and the
// full-screen huge face a big change plays first.
class FreeGameView_Joskavel : public engine::Behaviour, public IView, public IConsoleLines {
public:
    using Grid = std::vector<std::optional<std::vector<int32_t>>>;
    using Hits = std::vector<std::optional<std::vector<bool>>>;
    static constexpr const char* kFan = "Free_Symbol_Fan";
    static constexpr const char* kFanOut = "Free_Symbol_Fan_Out";

    engine::Ref<SymbolView> symbolViewPrefab;
    std::vector<std::vector<engine::Ref<SymbolView>>> faceSymbols;  // [reel][row]
    engine::Ref<SequenceView> faceSymbolsHuge;
    std::shared_ptr<SymbolSettingCollection> symbolSettingCollection;
    std::shared_ptr<FreeGameMediator_Joskavel> mediator;  // injected
    engine::Ref<engine::Transform> symbolRoot;
    int32_t showingLayer = 6;
    float changeFaceDelayTime = 1;
    float setMultiple = 40;
    std::string sound_maskChange = "Sound_FreeMaskChange";
    std::string sound_trasitBackground = "Sound_FreeTrasitBackground";
    std::string sound_trasitChange = "Sound_FreeTrasitChange";
    std::string sound_freeTrasitIn = "Sound_FreeTrasitIn";
    std::string sound_freeTrasitOut = "Sound_FreeTrasitOut";

    FreeGameView_Joskavel() = default;
    FreeGameView_Joskavel(const FreeGameView_Joskavel& other);

    void InitChangeFace(const std::vector<std::vector<SymbolViewInfo>>& symbolView);
    void FaceFadeInAnim_Huge(const Grid& symbolShow, int32_t faceSpriteNum, const Hits& screenHitData);
    // Fans in every mask that takes part in the changed result's first win; false when none does.
    bool FaceFadeInAnim_Min(const Grid& symbolShow, const Hits& screenHitData);
    void SymbolChangeFace(float x, float y);
    void OnFaceTrasitOut_Huge();
    SymbolView* Face(int32_t reel, int32_t row) const;
    bool HugeShown() const;

    // "face change: 3 masks turning into M2" while faces show.
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Tween> delays_;
    int32_t turning_ = 0;
    int32_t turningInto_ = -1;
};

}  // namespace Korvane::Slot::Joskavel
