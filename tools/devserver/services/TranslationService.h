#pragma once

#include <filesystem>

namespace devserver {

class DevServer;

// The stand-in of the web translator that the developer tools' translation example asks
// ("POST /translate_a/t", a form with the text and the languages' codes "sl" and "tl"): the texts
// of devserver/translations.json under `contentDir` are answered as ["translation"], any other
// (or every one, without the file) with 404.
void AddTranslationRoute(DevServer& server, const std::filesystem::path& contentDir);

}  // namespace devserver
