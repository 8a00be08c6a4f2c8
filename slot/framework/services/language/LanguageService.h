#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/reflect/TypeRegistry.h"
#include "slot/framework/services/language/LanguageTable.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane {

// A game scene's texts in every language it ships, answered in the lobby's current language, and
// the relay of the lobby's language changes to the scene's localised labels and pictures. The
// first service of a scene is the one; a second removes its object.
class LanguageService : public engine::Behaviour {
public:
    std::vector<SingleLanguageTable> languageTables;
    std::map<::LanguageType, std::vector<LanguageSetting>> languageSettings;
    engine::MulticastDelegate<void()> OnLanguageChangeDelegate;

    LanguageService() = default;
    LanguageService(const LanguageService& other) : Behaviour(other), languageTables(other.languageTables) {}

    // The live service, or null when no game scene has one.
    static LanguageService* Instance() { return _instance.Get(); }
    static ::LanguageType CurrentLanguage();

    // The first text of `id` in the current language; empty when there is none (no other
    // language stands in). With useRichText the text's backslash escapes become the characters.
    std::string GetContent(const std::string& id, bool useRichText) const;
    void RegisterLangChange(const engine::Delegate<void()>& callback) { OnLanguageChangeDelegate.Add(callback); }
    void DeRegisterLangChange(const engine::Delegate<void()>& callback) { OnLanguageChangeDelegate.Remove(callback); }
    // Every string field of `target` tagged with LanguageAttribute and a key gets that key's text.
    void Inject(engine::TypedObject target) const;
    template <class T>
    void Inject(T* target) const {
        Inject(engine::TypedObjectOf(target));
    }
    void OnLangChange();

protected:
    void Awake() override;

private:
    void MergeTable();

    static engine::Ref<LanguageService> _instance;
};

// Backslash escapes as the rich-text lookup reads them: "\n", "\t", "\r", "\\", "\"", "\uXXXX",
// "\xXX"; any other escaped character stands for itself.
std::string UnescapeText(std::string_view text);

}  // namespace Korvane
