#pragma once

#include "net/json/Json.h"

#include <optional>
#include <string>

namespace engine {
class DownloadHandler;
}

// Turns a finished plain download into the in-house JSON value in one call. "None" is the absent
// node (and nullopt for text).
class WWWExtension {
public:
    // Absent for no text, "" or "null"; else Json::Parse of the text (which throws Json::CastError
    // for text that is not JSON).
    static Json ExGetJson(const engine::DownloadHandler& download);
    // Absent for no bytes; else the descrambled bytes parsed.
    static Json ExGetDecryptedJson(const engine::DownloadHandler& download);
    // Absent for no bytes; else the descrambled text.
    static std::optional<std::string> ExGetDecryptedText(const engine::DownloadHandler& download);
};
