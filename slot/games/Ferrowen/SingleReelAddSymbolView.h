#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Korvane::Slot::Ferrowen {

// One reel's column of the added-symbol overlay: cell 0 (the entering M1) one symbol above the
// window, then the reel's rows. The whole column slides down one symbol as the first M1 enters, the
// part below cell 0 once more as the second is inserted. Drawn as state: the cells' symbol ids and
// how far each holder has slid.
class SingleReelAddSymbolView : public engine::Behaviour {
public:
    int32_t symbolCount = 4;  // one cell more than the reel's rows

    SingleReelAddSymbolView() = default;
    SingleReelAddSymbolView(const SingleReelAddSymbolView& other);
    ~SingleReelAddSymbolView() override;

    const std::vector<int32_t>& GetAllSymbols() const { return symbols_; }
    void ShowAllSymbols() { shown_ = true; }
    void HideAllSymbols() { shown_ = false; }
    void SetSymbol(int32_t index, int32_t symbolId);
    // Every cell but the entering M1 darkens.
    void SetSymbolDarkness(bool isDark) { dark_ = isDark; }
    void ShowFirstSymbol(float duration, std::function<void()> callback);
    void PlayInsertSymbol(float duration, std::function<void()> callback);
    void ResetRoot();

    bool IsShown() const { return shown_; }
    bool IsDark() const { return dark_; }
    // How far the cells have slid: 0, 1 after the first M1, 2 after the second.
    int32_t Slides() const { return (rootSlid_ ? 1 : 0) + (insertRootSlid_ ? 1 : 0); }
    // The column as it reads now: what the reel will show once both slides are done.
    std::vector<int32_t> Column() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void KillAll();
    void Slide(engine::Tween& tween, bool& slid, float duration, std::function<void()> callback);

    std::vector<int32_t> symbols_;
    bool shown_ = false;
    bool dark_ = false;
    bool rootSlid_ = false;
    bool insertRootSlid_ = false;
    engine::Tween rootSlide_;
    engine::Tween insertRootSlide_;
};

}  // namespace Korvane::Slot::Ferrowen
