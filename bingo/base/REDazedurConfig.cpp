/*
 * Reads a title's idle-to-demo delay from XML. The per-title call only builds a path from the
 * current directory, and the file reader parses inside one try block, so a failed load or parse
 * ends in the same error log.
 */
#include "bingo/base/REDazedurConfig.h"

#include "bingo/base/PBDebug.h"

#include <charconv>
#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>

void REDazedurConfig::UpdateIdleToDemoTimeByGame(BingoProtocol::GameType gameType) {
    std::filesystem::path path =
        std::filesystem::current_path() / DemoVidioBasePath / BingoProtocol::GameTypeName(gameType) / FileName;
    UpdateIdleToDemoTimeFromFile(path.string());
}

void REDazedurConfig::UpdateIdleToDemoTimeFromFile(const std::string& path) {
    try {
        pugi::xml_document document;
        pugi::xml_parse_result loaded = document.load_file(path.c_str());
        if (!loaded) throw std::runtime_error(loaded.description());
        pugi::xml_node node = document.select_node("Config/IdleToDemo").node();
        // A well-formed file without the node leaves here with no log entry and the value
        // unchanged.
        if (!node) return;
        std::string text = node.text().get();
        bool cut = false;
        // Decimals are cut, not rounded: "30.9" becomes "30".
        if (auto dot = text.find('.'); dot != std::string::npos) {
            text.erase(dot);
            cut = true;
        }
        int32_t seconds = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // from_chars stops at the first character it can't use, so "45s" would yield 45; requiring
        // end to reach the end of the text rejects it.
        if (error != std::errc() || end != text.data() + text.size() || text.empty())
            throw std::invalid_argument("Input string was not in a correct format.");
        m_fIdleToDemo = static_cast<float>(seconds);
        PBDebug::Log("IdleToDemo:" + std::to_string(seconds) + " cut:" + (cut ? "true" : "false") +
                     " text:" + node.text().get());
    } catch (const std::exception& e) {
        PBDebug::LogError("Trying to load demo video config fail. Path:" + path + ", message:" + e.what());
    }
}
