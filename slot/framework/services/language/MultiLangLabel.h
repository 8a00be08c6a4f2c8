/*
 * Shared base for labels: Awake finds the text component of type T, and subclasses decide in
 * OnLanguageChange how the content for `id` reaches it.
 */
#pragma once

#include "data/models/MultiLanguageData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/services/language/MultiLangComponent.h"

#include <string>
#include <vector>

namespace Korvane {

template <class T>
class MultiLangLabel : public MultiLangComponent {
public:
    engine::Ref<T> label;
    std::string id;
    bool useRichText = false;
    std::vector<MultiLanguageStringData> StringDatas;

    std::string GetText() const {
        // Empty text when the service was not found.
        return languageService ? languageService->GetContent(id, useRichText) : std::string();
    }
    const MultiLanguageStringData* GetStringData() const {
        return ChooseLanguageData(StringDatas, "MultiLangLabel", "StringDatas");
    }

protected:
    void Awake() override {
        // Replaces a `label` set beforehand with the component found on this object.
        if (TakeService()) label = gameObject()->template GetComponent<T>();
    }
};

}  // namespace Korvane
