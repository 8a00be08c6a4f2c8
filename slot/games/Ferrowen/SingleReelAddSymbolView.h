#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tween.h"
#include "slot/framework/reels/ReelSetting.h"
#include "slot/framework/win/WinSymbolView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Korvane::Slot::Ferrowen {

// One reel's column of the added-symbol overlay: cell 0 (the entering M1) one symbol above the
// window on `root`, the reel's rows on `insertRoot` inside it. The whole column slides down one
// symbol as the first M1 enters, the part below cell 0 once more as the second is inserted.
class SingleReelAddSymbolView : public engine::Behaviour {
public:
    std::vector<engine::Ref<WinSymbolView>> symbols;  // cell 0 at the top
    engine::Ref<engine::Transform> root;              // carries every cell
    engine::Ref<engine::Transform> insertRoot;        // carries the cells below cell 0
    std::shared_ptr<ReelSetting> setting;             // its symbol height is one slide
    engine::Vector3 orginalRootPosition, orginalInsertRootPosition;

    SingleReelAddSymbolView() = default;
    SingleReelAddSymbolView(const SingleReelAddSymbolView& other);
    ~SingleReelAddSymbolView() override;

    void GetCustomComponents();
    const std::vector<engine::Ref<WinSymbolView>>& GetAllSymbols() const { return symbols; }
    void ShowAllSymbols();
    void HideAllSymbols();
    void SetSymbol(int32_t index, const std::shared_ptr<engine::Sprite>& sp);
    void SetAlpha(bool value);
    // Every cell but the entering M1 darkens.
    void SetSymbolDarkness(bool isDark);
    void ShowFirstSymbol(const engine::AnimationCurve& curve, float duration, std::function<void()> callback);
    void PlayInsertSymbol(const engine::AnimationCurve& curve, float duration, std::function<void()> callback);
    void ResetRoot();

    bool IsShown() const;
    bool IsDark() const;
    // How many whole symbols the cells have slid: 0, 1 after the first M1, 2 after the second.
    int32_t Slides() const;
    // The column as it reads now, by the cells' symbol ids: what the reel shows once both slides are done.
    std::vector<int32_t> Column() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void KillAll();
    float SymbolHeight() const;
    void Slide(engine::Tween& tween, const engine::Ref<engine::Transform>& holder, const engine::AnimationCurve& curve,
               float duration, std::function<void()> callback);

    engine::Tween rootSlide_;
    engine::Tween insertRootSlide_;
};

}  // namespace Korvane::Slot::Ferrowen
