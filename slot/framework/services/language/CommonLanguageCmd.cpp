/*
 * Settles the current language and loads the language table into one list of texts per column.
 * Execute matches the language with the shared lobby data, SetUpAsset reads the file, and
 * ParseLanguageTable fills languageKeyList and multiLangDictionary. A missing folder or file is
 * only logged and leaves both as they were; the command is marked complete either way.
 */
#include "slot/framework/services/language/CommonLanguageCmd.h"

#include "engine/reflect/TypeBuilder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Korvane {

namespace {

// Adjacent separators give empty parts: "a,,b" becomes "a", "" and "b". Empty text gives one empty
// part, so front() on the result always has an element. The parts are views into the text and must
// not outlive it.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + separator.size();
    }
}

}  // namespace

void CommonLanguageCmd::Execute(engine::Behaviour*) {
    ::LobbyToGameData& data = GetLobbyToGameData();
    // With debug set, this command's language overrides the shared one; otherwise the shared one
    // is taken. After the next line both agree.
    if (debug) data.language = currentLanguage;
    currentLanguage = data.language;
    SetUpAsset();
    SetisJobComplete(true);
}

void CommonLanguageCmd::SetUpAsset() {
    const std::string& folder = GetLobbyToGameData().commonAssetPath;
    if (folder.empty()) {
        if (logger) logger->Log("Path Not Setup");
        return;
    }
    const std::string path = folder + "/" + GameType() + "/LanguageTable.csv";
    // Binary mode keeps the CR LF pairs the parser splits on; text mode on Windows would reduce
    // them to LF.
    std::ifstream file(path, std::ios::binary);
    // Opening a directory as a stream succeeds on some platforms, hence the second test.
    if (!file || std::filesystem::is_directory(path)) {
        if (logger) logger->LogWarning("File Not Found : " + path);
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    ParseLanguageTable(text.str());
}

void CommonLanguageCmd::ParseLanguageTable(std::string_view text) {
    multiLangDictionary.clear();
    languageKeyList.clear();
    bool header = true;
    for (std::string_view line : Split(text, "\r\n")) {
        if (line.empty()) continue;
        const std::vector<std::string_view> cells = Split(line, ",");
        if (header) {
            // Both containers are already cleared here, so a wrong header leaves them empty.
            if (cells.front() != "Key") {
                if (logger) logger->LogWarning("Data Error?");
                return;
            }
            for (size_t k = 1; k < cells.size(); ++k) {
                languageKeyList.emplace_back(cells[k]);
                // The lookup alone creates an empty list, so a column without rows still has its
                // entry.
                multiLangDictionary[languageKeyList.back()];
            }
            header = false;
            continue;
        }
        // Cell 0 is the key, so cell k belongs to language k - 1. Under the header "Key,A,B", the
        // row "id,x" adds a text to A only, and a fourth cell in a row would be dropped.
        for (size_t k = 1; k < cells.size() && k <= languageKeyList.size(); ++k)
            multiLangDictionary[languageKeyList[k - 1]].push_back({std::string(cells.front()), std::string(cells[k])});
    }
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::CommonLanguageCmd, "Korvane.CommonLanguageCmd") {
    using Korvane::CommonLanguageCmd;
    type.Base<Korvane::ICommand>()
        .Field("LanguageTableFilePath", &CommonLanguageCmd::LanguageTableFilePath)
        .Field("currentLanguage", &CommonLanguageCmd::currentLanguage)
        .Field("debug", &CommonLanguageCmd::debug);
}
