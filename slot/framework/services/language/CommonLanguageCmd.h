#pragma once

#include "app/bridge/LobbyToGameData.h"
#include "engine/object/Behaviour.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/services/language/LanguageTable.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane {

// Reads a game family's language table file, "Key" then one column per language, from the
// common asset folder the host names. The table is kept by column name; the game's own texts
// come from its LanguageService.
class CommonLanguageCmd : public ICommand {
public:
    std::string LanguageTableFilePath;
    std::string currentLanguage;
    bool debug = false;
    std::map<std::string, std::vector<LanguageSetting>> multiLangDictionary;
    std::vector<std::string> languageKeyList;

    void Execute(engine::Behaviour* host) override;
    virtual ::LobbyToGameData& GetLobbyToGameData() = 0;
    // The family's folder under the common asset path.
    virtual std::string GameType() const = 0;

    void SetUpAsset();
    // Rows are split at CR LF and cells at commas; there is no quoting.
    void ParseLanguageTable(std::string_view text);
    void MergeCurrentLanguage() {}
};

}  // namespace Korvane
