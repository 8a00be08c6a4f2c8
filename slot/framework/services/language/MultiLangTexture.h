#pragma once

#include "data/models/MultiLanguageData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/services/language/MultiLangComponent.h"

#include <vector>

namespace Korvane {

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

}  // namespace Korvane
