#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/HelpSetting.h"
#include "slot/framework/ui/HelpViewItem.h"
#include "slot/framework/ui/HelpViewMediator.h"
#include "ui/widgets/SliderControl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The paged help screen: its pages side by side on a strip that the slider pages through, the
// current page's title and the game's version. It always opens on page 1.
class HelpView : public engine::Behaviour, public IView {
public:
    engine::Ref<engine::GameObject> helpRoot;
    std::vector<engine::Ref<HelpViewItem>> helpViewItems;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::ToggleGroup> toggleGroups;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<SliderControl> control;
    float lengthOfContent = 0;
    engine::Ref<engine::Text> versionText;
    std::shared_ptr<HelpViewMediator> mediator;  // injected

    // The source of the page-turn warning each turn writes to the engine log.
    static constexpr const char* kLogSource = "HelpView";

    HelpView() = default;
    HelpView(const HelpView&) = default;

    void Show();
    void Hide();
    void OnPageChacge(int32_t page);
    void UpdateHelpSetting(const HelpSetting& helpSetting);
    void SetVersion(const std::string& version);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Coroutine CalculateLayout();
};

}  // namespace Korvane::Slot
