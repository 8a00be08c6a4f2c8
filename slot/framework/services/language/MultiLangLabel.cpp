/*
 * Connects text labels and pictures to the language service and registers their types. A component
 * takes the service first; enabling it then subscribes its handler and refreshes at once, and
 * disabling it unsubscribes. A refresh goes through the virtual OnLanguageChange, where a label
 * looks up its content by id and, on canvas labels, applies the language's font data before the
 * text.
 */
#include "slot/framework/services/language/MultiLangLabel.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

// Without a service the component disables itself, and the false result tells Awake to skip its
// component lookup.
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
    // Applies the current language straight away, which also catches up on a change made while the
    // component was disabled and unsubscribed.
    OnLanguageChange();
}

void MultiLangComponent::OnDisable() {
    if (LanguageService* service = languageService.Get()) service->DeRegisterLangChange(Handler());
}

void MultiLangLabel_TMP::OnLanguageChange() {
    GetStringData();  // reports a missing font choice; the world label has no font to change
    if (label) label->text = GetText();
}

void MultiLangLabel_TMP_UGUI::OnLanguageChange() {
    if (!label) return;
    if (const MultiLanguageStringData* data = GetStringData()) {
        label->SetFont(data->fontAsset);
        label->SetMaterial(data->fontMaterial);
    }
    label->SetText(GetText());
}

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Resumes after the inserted text, so a replacement is not scanned again: "a<br>b" matches at
    // 1 and the search goes on from 2. `from` must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void MultiLangLabel_UGUI::OnLanguageChange() {
    if (!label) return;
    if (const MultiLanguageStringData* data = GetStringData()) label->SetMaterial(data->fontMaterial);
    label->SetText(ReplaceAll(ReplaceAll(GetText(), "<br>", "\n"), "\\n", "\n"));
}

}  // namespace Korvane

namespace {

// The fields live in the class templates; the registry takes them as the concrete class's.
#define SLOT_FIELD(C, name) Field(#name, static_cast<decltype(C::name) C::*>(&C::name))

template <class L>
void LabelFields(engine::TypeBuilder<L>& type) {
    type.SLOT_FIELD(L, label).SLOT_FIELD(L, id).SLOT_FIELD(L, useRichText);
}

template <class P>
void TextureFields(engine::TypeBuilder<P>& type) {
    type.SLOT_FIELD(P, Image);
}

}  // namespace

// The class templates in between are not registered, so the concrete types below name this one as
// their base and list the template's fields themselves.
ENGINE_TYPE(Korvane::MultiLangComponent, "Korvane.MultiLangComponent") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(Korvane::MultiLangLabel_TMP, "Korvane.MultiLangLabel_TMP") {
    type.Base<Korvane::MultiLangComponent>();
    LabelFields(type);
}
ENGINE_TYPE(Korvane::MultiLangLabel_TMP_UGUI, "Korvane.MultiLangLabel_TMP_UGUI") {
    type.Base<Korvane::MultiLangComponent>();
    LabelFields(type);
}
ENGINE_TYPE(Korvane::MultiLangLabel_UGUI, "Korvane.MultiLangLabel_UGUI") {
    type.Base<Korvane::MultiLangComponent>();
    LabelFields(type);
}
ENGINE_TYPE(Korvane::MultiLangTexture_Image, "Korvane.MultiLangTexture_Image") {
    type.Base<Korvane::MultiLangComponent>();
    TextureFields(type);
}
ENGINE_TYPE(Korvane::MultiLangTexture_SpriteRenderer, "Korvane.MultiLangTexture_SpriteRenderer") {
    type.Base<Korvane::MultiLangComponent>();
    TextureFields(type);
}
