/*
 * Shows one help image at a time from a list that the help controller delivers. Awake gives the
 * controller three functions, to set the pages, open and close, and then hides the panel until it
 * is opened. Page changes go through ChangeHelpTexture, which keeps CurrentIndex in step with the
 * request.
 */
#include "app/HelpPanel.h"

#include "app/GameHelpController.h"
#include "data/bundles/HelpImages.h"
#include "data/tables/LanguageManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"

void HelpPanel::Awake() {
    GameHelpController::Instance()->SetGame(engine::WeakBind(this, &HelpPanel::InitHelpPane),
                                            engine::WeakBind(this, &HelpPanel::OpenPanel),
                                            engine::WeakBind(this, &HelpPanel::OnBackHome));
    gameObject()->SetActive(false);
}

void HelpPanel::InitHelpPane(const engine::ObjectArray& obj) {
    HelpImages* const* pages = obj.empty() ? nullptr : obj[0].TryAs<HelpImages*>();
    // Two null cases give an empty list: no pages value at all, or a null pointer in it. Otherwise
    // the list is copied, so the panel shares ownership of the sprites.
    HelpImgs = pages && *pages ? (*pages)->HelpImg : std::vector<std::shared_ptr<engine::Sprite>>{};
    const auto* close = obj.size() > 1 ? obj[1].TryAs<std::shared_ptr<engine::Sprite>>() : nullptr;
    if (ButtonClose) ButtonClose->SetSprite(close ? *close : nullptr);
}

void HelpPanel::OpenPanel() {
    gameObject()->SetActive(true);
    if (UpBarMask) UpBarMask->SetActive(true);
    ChangeHelpTexture(0);
}

void HelpPanel::ChangeHelpTexture(int32_t index) {
    CurrentType = LanguageManager::GetLanguageType();
    // An index outside the list shows no image, as when OpenPanel asks for page 0 of an empty
    // list.
    if (HelpView)
        HelpView->SetSprite(index >= 0 && static_cast<size_t>(index) < HelpImgs.size()
                                ? HelpImgs[static_cast<size_t>(index)]
                                : nullptr);
    CurrentIndex = index;
}

void HelpPanel::ButtonClick(const std::string& ButtonName) {
    // Cast before subtracting, so an empty list gives -1 and not a huge unsigned number. With
    // three images last is 2, and the right button stops there.
    const int32_t last = static_cast<int32_t>(HelpImgs.size()) - 1;
    if (ButtonName == "ButtonLeft") {
        if (CurrentIndex > 0) ChangeHelpTexture(CurrentIndex - 1);
    } else if (ButtonName == "ButtonRight") {
        if (CurrentIndex < last) ChangeHelpTexture(CurrentIndex + 1);
    } else if (ButtonName == "ButtonClose") {
        OnBackHome();
    }
}

void HelpPanel::OnBackHome() {
    gameObject()->SetActive(false);
    if (UpBarMask) UpBarMask->SetActive(false);
}

ENGINE_TYPE(HelpPanel, "HelpPanel") {
    type.Base<engine::Behaviour>()
        .Field("HelpView", &HelpPanel::HelpView)
        .Field("HelpImgs", &HelpPanel::HelpImgs)
        .Field("ButtonClose", &HelpPanel::ButtonClose)
        .Field("UpBarMask", &HelpPanel::UpBarMask)
        .Method("ButtonClick", &HelpPanel::ButtonClick);
}
