/*
 * Holds a scene's texts by language and answers lookups in the language the bridge reports at that
 * moment. Awake claims the single instance, merges the scene's tables into languageSettings and
 * subscribes to the bridge; GetContent, and Inject through it, then search the merged lists. A
 * language change arrives at OnLangChange, which passes it on to the scene's own listeners. An
 * escape decoder for rich text and the readers that build tables from scene data complete it.
 */
#include "slot/framework/services/language/LanguageService.h"

#include "app/bridge/GameBridge.h"
#include "engine/assets/ValueConverters.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

engine::Ref<LanguageService> LanguageService::_instance;

::LanguageType LanguageService::CurrentLanguage() {
    return static_cast<::LanguageType>(GameBridge::Instance()->CurrentLanguageType);
}

void LanguageService::Awake() {
    // A second service leaves before merging or subscribing, so the first keeps the instance slot
    // and the bridge's events.
    if (_instance && _instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    MergeTable();
    GameBridge::Instance()->RegisterLanguageChangeEvent(engine::WeakBind(this, &LanguageService::OnLangChange));
    // Drops listeners added before this point, so a listener has to register after Awake has run.
    OnLanguageChangeDelegate.Clear();
}

void LanguageService::MergeTable() {
    languageSettings.clear();
    for (const SingleLanguageTable& single : languageTables) {
        // Several entries for one language are appended to the same list in scene order.
        // GetContent stops at the first match, so for a repeated id the earlier table wins.
        std::vector<LanguageSetting>& merged = languageSettings[single.languageType];
        for (const auto& table : single.languageTable)
            if (table) merged.insert(merged.end(), table->languageSettings.begin(), table->languageSettings.end());
    }
}

std::string LanguageService::GetContent(const std::string& id, bool useRichText) const {
    auto language = languageSettings.find(CurrentLanguage());
    if (language == languageSettings.end()) return {};
    for (const LanguageSetting& setting : language->second)
        if (setting.id == id) return useRichText ? UnescapeText(setting.content) : setting.content;
    return {};
}

void LanguageService::Inject(engine::TypedObject target) const {
    if (!target) return;
    for (const engine::FieldInfo& field : target.type->AllFields()) {
        const engine::Tag* tag = field.FindTag(LanguageAttribute);
        if (!tag || tag->value.empty() || field.type != typeid(std::string)) continue;
        // A key without a text still writes: the field's former value is replaced by an empty
        // string. Escapes are left undecoded here.
        field.Set(target.object, engine::Any(GetContent(tag->value, false)));
    }
}

void LanguageService::OnLangChange() { OnLanguageChangeDelegate.Invoke(); }

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes one to three bytes, which covers the four hex digits UnescapeText reads at most. 0xE9
// gives C3 A9, and 0x4E2D gives E4 B8 AD.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The code of `digits` hex digits at text[at], or -1 when they are not all there.
int64_t ReadHex(std::string_view text, size_t at, size_t digits) {
    if (at + digits > text.size()) return -1;
    // Wider than the digits need, so -1 stays distinct from every code. "41" gives 4, then 4 * 16
    // + 1 = 65.
    int64_t code = 0;
    for (size_t i = 0; i < digits; ++i) {
        const int value = HexValue(text[at + i]);
        if (value < 0) return -1;
        code = code * 16 + value;
    }
    return code;
}

}  // namespace

std::string UnescapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is copied as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        switch (c) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'v': out += '\v'; break;
            case 'e': out += '\x1B'; break;
            case 'u':
            case 'x': {
                const size_t digits = c == 'u' ? 4 : 2;
                const int64_t code = ReadHex(text, i + 1, digits);
                // On failure i stays on the letter, so the characters after it are copied as plain
                // text: "\x4Z" comes out as "x4Z".
                if (code < 0) {
                    out += c;  // not a whole escape: the letter stands for itself
                    break;
                }
                AppendUtf8(out, static_cast<uint32_t>(code));
                // Moves i to the last hex digit; the loop's own step then passes it.
                i += digits;
                break;
            }
            default: out += c;
        }
    }
    return out;
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::LanguageTable, "Korvane.LanguageTable") {
    type.Field("languageSettings", &Korvane::LanguageTable::languageSettings);
}
// Only the source tables are registered; languageSettings is rebuilt from them in Awake.
ENGINE_TYPE(Korvane::LanguageService, "Korvane.LanguageService") {
    type.Base<engine::Behaviour>().Field("languageTables", &Korvane::LanguageService::languageTables);
}
ENGINE_TYPE(Korvane::LanguageSetting, "Korvane.LanguageSetting") {
    type.Field("id", &Korvane::LanguageSetting::id).Field("content", &Korvane::LanguageSetting::content);
}
ENGINE_TYPE(Korvane::SingleLanguageTable, "Korvane.SingleLanguageTable") {
    type.Field("languageType", &Korvane::SingleLanguageTable::languageType)
        .Field("languageTable", &Korvane::SingleLanguageTable::languageTable);
}

namespace {
// The constant exists for its initialiser, which registers the converters during static
// initialisation without anyone calling it.
[[maybe_unused]] const bool kLanguageRecords = [] {
    engine::ValueConverters::RegisterRecord<Korvane::LanguageSetting>();
    engine::ValueConverters::RegisterRecord<Korvane::SingleLanguageTable>();
    // A game's scene writes its language tables inline.
    engine::ValueConverters::RegisterRecord<Korvane::LanguageTable>();
    // Each shared_ptr read this way gets a new table of its own, built from the inline record.
    engine::ValueConverters::Register<std::shared_ptr<Korvane::LanguageTable>>([](const engine::ValueReader& reader) {
        return std::make_shared<Korvane::LanguageTable>(reader.ReadNow<Korvane::LanguageTable>());
    });
    return true;
}();
}  // namespace
