/*
 * Ties a localised component to the live language service. TakeService stores the service,
 * OnEnable subscribes to it and OnDisable unsubscribes; both do nothing without a stored service,
 * so TakeService has to come first.
 */
#include "slot/framework/services/language/MultiLangComponent.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

bool MultiLangComponent::TakeService() {
    languageService = LanguageService::Instance();
    if (languageService) return true;
    SetEnabled(false);
    return false;
}

void MultiLangComponent::OnEnable() {
    LanguageService* service = languageService.Get();
    if (!service) return;
    service->RegisterLangChange(Handler());
    // Refreshes at once, since a language change while disabled was not heard.
    OnLanguageChange();
}

void MultiLangComponent::OnDisable() {
    if (LanguageService* service = languageService.Get()) service->DeRegisterLangChange(Handler());
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::MultiLangComponent, "Korvane.MultiLangComponent") { type.Base<engine::Behaviour>(); }
