#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Texture2D;

// Built-in resources: files below `<content>/resources/`. A text asset is named by its path
// without extension ("MiniGame/Intro" finds "MiniGame/Intro.txt"); the extensions tried are
// .txt, .json, .bytes, then the name exactly as given.
class Resources {
public:
    // The file's bytes, or nullopt when there is no such resource. A path that is absolute or
    // has a ".." segment is refused with a logged error.
    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path);
    // A built-in picture named without extension ("images/items/item_1" finds item_1.png, .jpg or
    // .jpeg), named after its path; null when there is none or it is not a PNG or JPEG (logged).
    static std::shared_ptr<Texture2D> LoadTexture(std::string_view path);

    static std::filesystem::path Root();
    // An empty path goes back to the default, Settings::ContentDir() / "resources".
    static void SetRoot(std::filesystem::path root);
};

}  // namespace engine
