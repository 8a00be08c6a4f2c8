#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/runtime/Log.h"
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
        engine::Log::Error(owner,
                           std::string("[") + owner + "]:Language:" + LanguageTypeName(language) + " is NULL!!!");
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
    engine::Delegate<void()> Handler() {
        return engine::Delegate<void()>::Bind(this, &MultiLangComponent::OnLanguageChange);
    }
};

}  // namespace Korvane
