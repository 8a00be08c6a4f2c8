#include "slot/framework/ui/HelpView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Shadow.h"
#include "slot/framework/services/language/LanguageService.h"

namespace Korvane::Slot {

void HelpView::Awake() {
    Injector::Inject(this);
    if (control) control->OnPageChange = [this](int32_t page) { OnPageChacge(page); };
    if (content) {
        helpViewItems.clear();
        for (HelpViewItem* page : content->GetComponentsInChildren<HelpViewItem>(true)) {
            helpViewItems.emplace_back(page);
            if (auto* rect = page->GetComponent<engine::RectTransform>()) lengthOfContent += rect->rect().width;
        }
    }
    if (control) control->SetPageCount(static_cast<int32_t>(helpViewItems.size()));
    StartCoroutine(CalculateLayout());
    if (mediator) mediator->InitHelpSetting();
}

void HelpView::OnDestroy() {
    if (control) control->OnPageChange = nullptr;
}

void HelpView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void HelpView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

engine::Coroutine HelpView::CalculateLayout() {
    if (!content) co_return;
    content->SetSizeDelta({lengthOfContent, content->sizeDelta().y});
    auto* layout = content->GetComponent<engine::HorizontalLayoutGroup>();
    if (!layout) co_return;
    // The pages are laid out once; the slider moves the strip from then on.
    layout->SetEnabled(true);
    co_yield Waiter::endOffFrame;
    if (layout) layout->SetEnabled(false);
}

void HelpView::OnPageChacge(int32_t page) {
    const size_t index = static_cast<size_t>(page - 1);
    if (title && page >= 1 && index < helpViewItems.size() && helpViewItems[index]) {
        const LanguageService* language = LanguageService::Instance();
        title->SetText(language ? language->GetContent(helpViewItems[index]->titleID, false) : std::string());
    }
    engine::Log::Warning(kLogSource, "OnPageChacge" + std::to_string(page));
}

void HelpView::Show() {
    OnPageChacge(1);
    if (helpRoot) helpRoot->SetActive(true);
}

void HelpView::Hide() {
    if (helpRoot) helpRoot->SetActive(false);
    if (control) control->SetCurrentPageImmediately(1);
}

void HelpView::UpdateHelpSetting(const HelpSetting& helpSetting) {
    if (!title) return;
    title->SetColor(helpSetting.setting.titleColor);
    for (engine::Shadow* effect : title->GetComponents<engine::Shadow>()) {
        const bool outline = dynamic_cast<engine::Outline*>(effect) != nullptr;
        effect->SetEffectColor(outline ? helpSetting.setting.titleOutlineSetting
                                       : helpSetting.setting.titleShadowSetting);
    }
}

void HelpView::SetVersion(const std::string& version) {
    if (versionText) versionText->SetText(version);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::HelpView, "Korvane.Slot.HelpView") {
    using Korvane::Slot::HelpView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("helpRoot", &HelpView::helpRoot)
        .Field("title", &HelpView::title)
        .Field("toggleGroups", &HelpView::toggleGroups)
        .Field("content", &HelpView::content)
        .Field("control", &HelpView::control)
        .Field("versionText", &HelpView::versionText)
        .Field("mediator", &HelpView::mediator, {{"inject"}})
        .Method("Show", &HelpView::Show)
        .Method("Hide", &HelpView::Hide);
}
