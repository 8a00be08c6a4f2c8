/*
 * Reads a finished download as Json, from its text or from its bytes after DecryptText; a download
 * without content gives an absent result and never reaches Json::Parse.
 */
#include "net/WWWExtension.h"

#include "core/extensions/ArrayExtension.h"
#include "core/extensions/StringExtension.h"
#include "engine/http/DownloadHandler.h"
#include "net/crypto/EncryptionUtils.h"

Json WWWExtension::ExGetJson(const engine::DownloadHandler& download) {
    const std::string text = download.text();
    // Checked first because Parse would turn empty text into an empty string value, not an absent
    // one.
    if (StringExtension::ExIsNullOrEmpty(text)) return Json();
    return Json::Parse(std::optional<std::string_view>(text));
}

Json WWWExtension::ExGetDecryptedJson(const engine::DownloadHandler& download) {
    const std::optional<std::string> text = ExGetDecryptedText(download);
    if (!text) return Json();
    return Json::Parse(std::optional<std::string_view>(*text));
}

std::optional<std::string> WWWExtension::ExGetDecryptedText(const engine::DownloadHandler& download) {
    if (ArrayExtension::ExIsNullOrEmpty(download.data())) return std::nullopt;
    return Molvek::Utils::EncryptionUtils::DecryptText(download.data());
}
