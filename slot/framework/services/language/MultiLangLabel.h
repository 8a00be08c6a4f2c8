#pragma once

#include "data/models/MultiLanguageData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slot/framework/services/language/LanguageService.h"

#include <string>
#include <vector>

namespace Korvane {

// The entry of the current language among `entries` (the ENG one by default), or null with the
// error `owner` writes for its scene's authors.
template <class Entry>
const Entry* ChooseLanguageData(const std::vector<Entry>& entries, const char* owner, const char* listName) {
    if (entries.empty()) {
        engine::Log::Error(owner, std::string("[") + owner + "]:" + listName + " not assign!!");
        return nullptr;
    }
    const ::LanguageType language = LanguageService::CurrentLanguage();
    const Entry* found = LastLanguageEntry(entries, language);
    if (!found)
        engine::Log::Error(owner, std::string("[") + owner + "]:Language:" + LanguageTypeName(language) + " is NULL!!!");
    return found;
}

// A localised component of a game scene: it follows the scene's LanguageService while enabled
// and shows its language once more when it starts. Without a live service it turns itself off
// for good, so the service must come first in its scene.
class MultiLangComponent : public engine::Behaviour {
public:
    engine::Ref<LanguageService> languageService;

    virtual void OnLanguageChange() = 0;

protected:
    MultiLangComponent() = default;
    MultiLangComponent(const MultiLangComponent&) = default;

    // False (and disabled) when there is no service.
    bool TakeService();
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { OnLanguageChange(); }

private:
    engine::Delegate<void()> Handler() { return engine::Delegate<void()>::Bind(this, &MultiLangComponent::OnLanguageChange); }
};

template <class T>
class MultiLangLabel : public MultiLangComponent {
public:
    engine::Ref<T> label;
    std::string id;
    bool useRichText = false;
    std::vector<MultiLanguageStringData> StringDatas;

    std::string GetText() const { return languageService ? languageService->GetContent(id, useRichText) : std::string(); }
    const MultiLanguageStringData* GetStringData() const {
        return ChooseLanguageData(StringDatas, "MultiLangLabel", "StringDatas");
    }

protected:
    void Awake() override {
        if (TakeService()) label = gameObject()->template GetComponent<T>();
    }
};

template <class T>
class MultiLangTexture : public MultiLangComponent {
public:
    engine::Ref<T> Image;
    std::vector<MultiLanguageSpriteData> SpriteDatas;

    const MultiLanguageSpriteData* GetSpriteData() const {
        return ChooseLanguageData(SpriteDatas, "MultiLangTexture", "SpriteDatas");
    }
    // Puts the language's picture on the driven component; keeps its sprite when there is none.
    void OnLanguageChange() override {
        const MultiLanguageSpriteData* data = GetSpriteData();
        if (data && Image) Image->SetSprite(data->sprite);
    }

protected:
    void Awake() override {
        if (TakeService()) Image = gameObject()->template GetComponent<T>();
    }
};

// A world-space text-mesh label: it carries no font of its own, so only its text changes.
class MultiLangLabel_TMP : public MultiLangLabel<engine::TextMesh> {
public:
    void OnLanguageChange() override;
};

// A text-mesh label on a canvas: the language's font and material, then the text.
class MultiLangLabel_TMP_UGUI : public MultiLangLabel<engine::Text> {
public:
    void OnLanguageChange() override;
};

// A plain canvas label: the language's font material, then the text with "<br>" and a written
// "\n" as line breaks.
class MultiLangLabel_UGUI : public MultiLangLabel<engine::Text> {
public:
    void OnLanguageChange() override;
};

class MultiLangTexture_Image : public MultiLangTexture<engine::Image> {};
class MultiLangTexture_SpriteRenderer : public MultiLangTexture<engine::SpriteRenderer> {};

}  // namespace Korvane
