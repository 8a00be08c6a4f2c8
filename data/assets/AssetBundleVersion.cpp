/*
 * Downloads the version table once per Init and answers lookups from static state. Init clears the
 * loaded flag, waits for the transfer, replaces the table and sets the flag again, even when the
 * download failed.
 */
#include "data/assets/AssetBundleVersion.h"

#include "core/DebugEx.h"
#include "data/assets/WWWMgr.h"
#include "engine/runtime/Log.h"

#include <nlohmann/json.hpp>

std::map<std::string, AssetBundleVersion::Column> AssetBundleVersion::Parse(const std::string& text) {
    std::map<std::string, Column> table;
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so ends as an empty table.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return table;
    for (const auto& [url, column] : json.items()) {
        // One bad entry drops the whole table: {"a":{"version":3},"b":{}} gives no version for "a"
        // either.
        if (!column.is_object() || !column.contains("version") || !column["version"].is_number_integer()) return {};
        table[url].version = column["version"].get<int32_t>();
    }
    return table;
}

engine::Coroutine AssetBundleVersion::Init() {
    _isLoaded = false;
    std::shared_ptr<IWWW> download = WWWMgr::LoadFromUrl(DMV2Settings::AssetBundleVersionFileName);
    while (download->MoveNext()) co_yield nullptr;
    if (download->error()) {
        DebugEx::LogWarning("載入[", DMV2Settings::AssetBundleVersionFileName, "]失敗:", *download->error());
    }
    // The text is read before Dispose.
    _versions = download->error() ? std::map<std::string, Column>() : Parse(download->text());
    download->Dispose();
    _isLoaded = true;
}

int32_t AssetBundleVersion::GetVersion(const std::string& url) {
    if (!_isLoaded) {
        engine::Log::Warning(kLogSource, "AssetBundleVersion尚未初始化");
        return -1;
    }
    auto it = _versions.find(url);
    return it == _versions.end() ? -1 : it->second.version;
}

void AssetBundleVersion::Reset() {
    _isLoaded = false;
    _versions.clear();
}
