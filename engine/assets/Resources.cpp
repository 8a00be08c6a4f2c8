/*
 * Loads loose text and picture files by a relative name, usually given without its extension. Each
 * lookup goes through Locate, which checks the name's form, tries a list of extensions under the
 * root, and then checks that the file with its links resolved still lies inside that root. The
 * loaders read the resolved path that Locate returns. With StrictContent on, the public lookups
 * also report whether the name was found. The root is shared state behind a mutex.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/StrictContent.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <mutex>
#include <span>
#include <system_error>

namespace engine {

namespace {

std::mutex gMutex;
// Guarded by gMutex; empty means the default folder under the content directory.
std::filesystem::path gRoot;

// The empty extension comes last, so "notes" tries notes.txt, notes.json and notes.bytes before a
// file named just "notes".
constexpr std::array<std::string_view, 4> kTextExtensions = {".txt", ".json", ".bytes", ""};
// No empty extension here: a picture is asked for as "logo", while "logo.png" would look for
// logo.png.png.
constexpr std::array<std::string_view, 3> kImageExtensions = {".png", ".jpg", ".jpeg"};

// Resource paths are relative and use '/'; '\' counts as a separator too so that a path written
// on another system cannot slip a ".." past the check.
bool IsSafe(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    if (path.front() == '/' || path.front() == '\\') return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // drive letter
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        // Whole segments are compared, so "a/../b" is refused but "a..b" passes.
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Control bytes shown as \xNN, so the log line stays one readable line.
std::string Printable(std::string_view text) {
    std::string out;
    // Read as unsigned, bytes from 0x80 up count as large values and pass unchanged, which keeps
    // UTF-8 text intact. A newline, 0x0a, becomes \x0a.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            constexpr char kHex[] = "0123456789abcdef";
            out += {'\\', 'x', kHex[c >> 4], kHex[c & 0xf]};
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// `file` with every symbolic link on its way followed, when that lies below `root` (itself resolved).
std::optional<std::filesystem::path> RealPathInside(const std::filesystem::path& file,
                                                    const std::filesystem::path& root) {
    std::error_code error;
    std::filesystem::path realFile = std::filesystem::canonical(file, error);
    if (error) return std::nullopt;
    // The root is resolved too, since it may itself be reached through a link and would then not
    // match the file's real path.
    const std::filesystem::path realRoot = std::filesystem::canonical(root, error);
    if (error) return std::nullopt;
    // Compared part by part, so /data/resources2/x does not pass as lying in /data/resources. All
    // of the root must match and at least one part must remain.
    auto [rootEnd, fileAt] = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
    if (rootEnd != realRoot.end() || fileAt == realFile.end()) return std::nullopt;
    return realFile;
}

// The file the resource name resolves to, if any.
std::optional<std::filesystem::path> Locate(std::string_view path, std::span<const std::string_view> extensions) {
    if (!IsSafe(path)) {
        Log::Error("Resources", "refused resource path \"" + Printable(path) +
                                    "\": it must be a non-empty path inside the resources folder");
        return std::nullopt;
    }
    // Read once, so a SetRoot from another thread cannot change the folder between the extensions
    // or before the inside check.
    const std::filesystem::path root = Resources::Root();
    for (std::string_view extension : extensions) {
        std::filesystem::path candidate = root / (std::string(path) + std::string(extension));
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error)) continue;
        // The resolved path is the one read: the path that was checked.
        std::optional<std::filesystem::path> real = RealPathInside(candidate, root);
        if (!real) {
            Log::Error("Resources",
                       "refused resource path \"" + Printable(path) + "\": it resolves outside the resources folder");
        }
        // The first existing file decides; if it resolves outside, later extensions are not tried.
        return real;
    }
    return std::nullopt;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    std::array<char, 64 * 1024> buffer;
    // The last, short block sets the fail state yet still delivers bytes, so the count decides
    // whether to append.
    while (in && (in.read(buffer.data(), buffer.size()), in.gcount() > 0)) {
        text.append(buffer.data(), static_cast<size_t>(in.gcount()));
    }
    // Not reaching the end means the file did not open or reading broke off. An empty file does
    // reach it and gives an empty string.
    if (in.bad() || !in.eof()) {
        Log::Error("Resources", "could not read resource " + file.string());
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<std::filesystem::path> file = Locate(path, kTextExtensions);
    // The return address must be taken in this function itself to point at its caller; in a shared
    // helper it would point back into this code.
    if (StrictContent::On()) StrictContent::Lookup("resource", path, file.has_value(), __builtin_return_address(0));
    return file ? ReadWhole(*file) : std::nullopt;
}

std::shared_ptr<Texture2D> Resources::LoadTexture(std::string_view path) {
    std::optional<std::filesystem::path> file = Locate(path, kImageExtensions);
    if (StrictContent::On())
        StrictContent::Lookup("resource picture", path, file.has_value(), __builtin_return_address(0));
    if (!file) return nullptr;
    std::optional<std::string> bytes = ReadWhole(*file);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<Texture2D>();
    if (!texture->LoadImage(std::vector<uint8_t>(bytes->begin(), bytes->end()))) {
        Log::Error("Resources", "resource " + file->string() + " is not a PNG or JPEG image");
        return nullptr;
    }
    // The name is the last part of the requested path, so "ui/logo" gives "logo".
    texture->name = std::filesystem::path(path).filename().string();
    return texture;
}

bool Resources::Exists(std::string_view path) {
    // Uses the text extensions: for a picture logo.png, "logo" is not found by way of it but
    // "logo.png" is.
    const bool found = Locate(path, kTextExtensions).has_value();
    if (StrictContent::On()) StrictContent::Lookup("resource", path, found, __builtin_return_address(0));
    return found;
}

std::filesystem::path Resources::Root() {
    std::lock_guard lock(gMutex);
    // Returned by value, so the caller's copy stays valid after the lock is released.
    return gRoot.empty() ? Settings::ContentDir() / "resources" : gRoot;
}

void Resources::SetRoot(std::filesystem::path root) {
    std::lock_guard lock(gMutex);
    gRoot = std::move(root);
}

}  // namespace engine
