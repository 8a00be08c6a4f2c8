/*
 * Runs a paged help view whose pictures follow the player's language. A HelpButton passes its
 * object's name to the controller on its parent object, and ButtonClick turns that name into a
 * page step or a close. Page steps and opening both go through ChangeHelpTexture, which sets the
 * picture and keeps CurrentIndex, the page that the next step counts from.
 */
#include "bingo/common/client/views/HelpButtonController.h"

#include "app/LanguageController.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Client::HelpButtonController, "Korvane.Bingo.Client.HelpButtonController") {
    using C = Korvane::Bingo::Client::HelpButtonController;
    type.Base<Behaviour>()
        .Field("m_Camera", &C::m_Camera)
        .Field("HelpView", &C::HelpView)
        .Field("EnglishHelp", &C::EnglishHelp)
        .Field("SpanishHelp", &C::SpanishHelp)
        .Field("PortugueseHelp", &C::PortugueseHelp)
        .Field("UpBarMask", &C::UpBarMask)
        .Method("OpenGameHelpView", &C::OpenGameHelpView)
        .Method("ButtonClick", &C::ButtonClick)
        .Method("ChangeHelpTexture", &C::ChangeHelpTexture);
}
ENGINE_TYPE(Korvane::Bingo::Client::HelpButton, "Korvane.Bingo.Client.HelpButton") {
    type.Base<Behaviour>().Method("Click", &Korvane::Bingo::Client::HelpButton::Click);
}

namespace Korvane::Bingo::Client {

void HelpButtonController::OpenGameHelpView() {
    // The first page is set before the camera goes on, so the view does not come up on the page it
    // was closed at.
    ChangeHelpTexture(0);
    if (GameObject* camera = m_Camera.Get()) camera->SetActive(true);
    if (GameObject* mask = UpBarMask.Get()) mask->SetActive(true);
}

void HelpButtonController::ChangeHelpTexture(int32_t index) {
    // The language is read again on each call, so a change of language shows at the next page
    // turn.
    CurrentType = LanguageController::GetLanguageType();
    const std::vector<std::shared_ptr<Sprite>>* pages = nullptr;
    switch (CurrentType) {
        case LanguageType::POR: pages = &PortugueseHelp; break;
        case LanguageType::SPA: pages = &SpanishHelp; break;
        case LanguageType::ENG: pages = &EnglishHelp; break;
        default: break;
    }
    // A language with fewer pages keeps the picture rather than reading past its list.
    if (pages && index >= 0 && static_cast<size_t>(index) < pages->size())
        if (Image* view = HelpView.Get()) view->SetSprite((*pages)[static_cast<size_t>(index)]);
    // Stored even when the picture stayed. With three Spanish and four English pages, index 3
    // keeps the third picture, and a step left then goes to index 2.
    CurrentIndex = index;
}

void HelpButtonController::ButtonClick(const std::string& ButtonName) {
    if (ButtonName == "ButtonLeft") {
        if (CurrentIndex > 0) ChangeHelpTexture(CurrentIndex - 1);
    } else if (ButtonName == "ButtonRight") {
        // With four English pages, a press at index 3 gives 4, which equals the size, so the last
        // page stays.
        if (static_cast<size_t>(CurrentIndex + 1) != EnglishHelp.size()) ChangeHelpTexture(CurrentIndex + 1);
    } else if (ButtonName == "ButtonClose") {
        gameObject()->SetActive(false);
        if (GameObject* camera = m_Camera.Get()) camera->SetActive(false);
        if (GameObject* mask = UpBarMask.Get()) mask->SetActive(false);
    }
}

void HelpButton::Click() {
    if (auto* audio = GetComponent<AudioSource>()) audio->Play();
    if (Transform* parent = transform()->parent())
        if (auto* view = parent->gameObject()->GetComponent<HelpButtonController>())
            view->ButtonClick(gameObject()->name());
}

}  // namespace Korvane::Bingo::Client
