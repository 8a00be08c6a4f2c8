/*
 * Opens zip archives held in memory as asset bundles and turns their entries into typed objects. A
 * bundle reads index.json while it is constructed; later lookups go through that index to an
 * archive entry, and ReadEntry checks the size and CRC of what it unpacks. LoadTyped then picks a
 * loader by the asset's type name and caches the result. The loader table, the entry size limit
 * and the list of live bundles are shared by the whole process, while the archive, index and cache
 * belong to one bundle.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <zip.h>
#include <zlib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

namespace engine {

namespace {

// std::less<> lets a string_view be looked up without building a string. Handles sit behind
// unique_ptr because HandlesFor hands out raw pointers, which must survive growth of the vector.
struct LoaderTable {
    std::map<std::string, std::pair<std::type_index, AssetLoaders::Loader>, std::less<>> loaders;
    std::vector<std::unique_ptr<AssetLoaders::Handles>> handles;
};

// A function-local static, so the table exists as soon as a registration in another source file's
// static initialization needs it.
LoaderTable& Loaders() {
    static LoaderTable table;
    return table;
}

constexpr uint64_t kDefaultMaxEntrySize = uint64_t{256} << 20;
std::atomic<uint64_t> gMaxEntrySize{kDefaultMaxEntrySize};

// Weak, so that being listed doesn't keep a bundle alive.
std::vector<std::weak_ptr<AssetBundle>>& LoadedHandles() {
    static std::vector<std::weak_ptr<AssetBundle>> handles;
    return handles;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// "assets/ui/Main.prefab" -> "main"
std::string ShortName(std::string_view name) {
    // The name is cut at its first dot, not its last: "ui/Hero.skel.json" gives "hero".
    size_t slash = name.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
    size_t dot = file.find('.');
    return Lower(dot == std::string_view::npos ? file : file.substr(0, dot));
}

const bool kTextAssetLoader = [] {
    AssetLoaders::Register<TextAsset>("TextAsset", [](const AssetSource& source) {
        return std::make_shared<TextAsset>(ShortName(source.assetName), source.bytes);
    });
    return true;
}();

}  // namespace

void AssetLoaders::Add(std::string typeName, std::type_index type, Loader loader) {
    Loaders().loaders.insert_or_assign(std::move(typeName), std::make_pair(type, std::move(loader)));
}

const AssetLoaders::Loader* AssetLoaders::Find(std::string_view typeName) {
    auto& table = Loaders().loaders;
    auto it = table.find(typeName);
    return it == table.end() ? nullptr : &it->second.second;
}

std::optional<std::type_index> AssetLoaders::TypeOf(std::string_view typeName) {
    auto& table = Loaders().loaders;
    auto it = table.find(typeName);
    if (it == table.end()) return std::nullopt;
    return it->second.first;
}

std::optional<std::string> AssetLoaders::TypeNameOf(std::type_index type) {
    // The map is ordered by name, so when several names share a type the alphabetically first is
    // returned.
    for (const auto& [name, loader] : Loaders().loaders)
        if (loader.first == type) return name;
    return std::nullopt;
}

void AssetLoaders::AddHandles(Handles handles) {
    auto& all = Loaders().handles;
    for (auto& known : all) {
        // Replaced in place, so pointers already given out by HandlesFor see the new value.
        if (known->asset == handles.asset) {
            *known = std::move(handles);
            return;
        }
    }
    all.push_back(std::make_unique<Handles>(std::move(handles)));
}

const AssetLoaders::Handles* AssetLoaders::HandlesFor(std::type_index fieldType) {
    for (const auto& handles : Loaders().handles)
        if (handles->single == fieldType || handles->list == fieldType) return handles.get();
    return nullptr;
}

// Keeps the zip handle together with the bytes it reads from. The destructor body runs before the
// members are destroyed, so the handle is discarded while its buffer still exists.
struct AssetBundle::Archive {
    std::vector<uint8_t> bytes;
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

uint32_t Crc32(std::span<const uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    size_t offset = 0;
    while (offset < bytes.size()) {
        // zlib takes the length as a uInt, which a large size_t may not fit. 2.5 GiB goes through
        // as 1, 1 and 0.5 GiB.
        uInt chunk = static_cast<uInt>(std::min<size_t>(bytes.size() - offset, 1u << 30));
        crc = crc32(crc, bytes.data() + offset, chunk);
        offset += chunk;
    }
    return static_cast<uint32_t>(crc);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) throw AssetBundleError("asset bundle not found: " + path);
    if (!std::filesystem::is_regular_file(status)) throw AssetBundleError(path + ": not a bundle file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetBundleError(path + ": cannot be opened");
    std::vector<uint8_t> bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
        throw AssetBundleError(path + ": cannot be read (" + e.what() + ")");
    }
    if (in.bad()) throw AssetBundleError(path + ": cannot be read");
    return LoadFromMemory(std::move(bytes), path);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes, std::string label) {
    auto archive = std::make_unique<Archive>();
    archive->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: it stays owned by archive->bytes, which must not
    // be resized or replaced while the zip is open.
    zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &error);
    if (source) {
        archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // A successful open takes over the source; after a failed one it is still ours to free.
        if (!archive->zip) zip_source_free(source);
    }
    if (!archive->zip) {
        // Copied into a string first, since the text belongs to the error object that is released
        // next.
        std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw AssetBundleError(label + ": not a bundle archive (" + reason + ")");
    }
    zip_error_fini(&error);
    // The constructor throws on a bad index, so only a bundle with a valid index reaches the list
    // below.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(archive), std::move(label)));
    LoadedHandles().push_back(bundle);
    return bundle;
}

// Returns owning pointers, so the bundles stay alive while the caller walks the result. Destroyed
// bundles are dropped from the list here; unloaded ones that somebody still holds are merely left
// out.
std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> all;
    auto& handles = LoadedHandles();
    std::erase_if(handles, [](const std::weak_ptr<AssetBundle>& h) { return h.expired(); });
    for (auto& handle : handles) {
        if (auto bundle = handle.lock(); bundle && bundle->isLoaded()) all.push_back(bundle);
    }
    return all;
}

AssetBundle::AssetBundle(std::unique_ptr<Archive> archive, std::string label)
    : archive_(std::move(archive)), label_(std::move(label)) {
    try {
        ReadIndex();
    } catch (const std::bad_alloc&) {
        throw AssetBundleError(label_ + ": index.json is too large to read");
    }
}

AssetBundle::~AssetBundle() = default;

void AssetBundle::ReadIndex() {
    auto bytes = ReadEntry("index.json");
    if (!bytes) throw AssetBundleError(label_ + ": index.json is missing");
    nlohmann::json index = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (index.is_discarded() || !index.is_object())
        throw AssetBundleError(label_ + ": index.json is not a JSON object");

    auto text = [&](const nlohmann::json& node, const char* key, const std::string& where) -> std::string {
        auto it = node.find(key);
        if (it == node.end() || !it->is_string()) {
            throw AssetBundleError(label_ + ": index.json " + where + ": \"" + key + "\" must be a string");
        }
        return it->get<std::string>();
    };

    // Filled as locals and moved into the members at the end, so a fault part-way leaves the
    // members untouched.
    std::vector<AssetEntry> assets;
    std::vector<SceneEntry> scenes;
    // Without a name in the index the label supplies it: "data/UI.bundle" gives "ui".
    std::string name = index.contains("name") ? text(index, "name", "root") : ShortName(label_);
    if (auto it = index.find("assets"); it != index.end()) {
        if (!it->is_array()) throw AssetBundleError(label_ + ": index.json: \"assets\" must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& node = (*it)[i];
            std::string where = "assets[" + std::to_string(i) + "]";
            if (!node.is_object()) throw AssetBundleError(label_ + ": index.json " + where + " must be an object");
            AssetEntry entry{text(node, "name", where), text(node, "type", where), text(node, "entry", where)};
            // Checked now so that an index naming an absent entry fails when the bundle opens, not
            // at the first load of that asset.
            if (zip_name_locate(archive_->zip, entry.entry.c_str(), 0) < 0) {
                throw AssetBundleError(label_ + ": index.json " + where + ": entry \"" + entry.entry +
                                       "\" is not in the archive");
            }
            assets.push_back(std::move(entry));
        }
    }
    if (auto it = index.find("scenes"); it != index.end()) {
        if (!it->is_array()) throw AssetBundleError(label_ + ": index.json: \"scenes\" must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& node = (*it)[i];
            std::string where = "scenes[" + std::to_string(i) + "]";
            if (!node.is_object()) throw AssetBundleError(label_ + ": index.json " + where + " must be an object");
            SceneEntry entry{text(node, "path", where), text(node, "entry", where)};
            if (zip_name_locate(archive_->zip, entry.entry.c_str(), 0) < 0) {
                throw AssetBundleError(label_ + ": index.json " + where + ": entry \"" + entry.entry +
                                       "\" is not in the archive");
            }
            scenes.push_back(std::move(entry));
        }
    }
    name_ = std::move(name);
    assets_ = std::move(assets);
    scenes_ = std::move(scenes);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!loaded_) return names;
    for (const AssetEntry& entry : assets_) names.push_back(entry.name);
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> paths;
    if (!loaded_) return paths;
    for (const SceneEntry& entry : scenes_) paths.push_back(entry.path);
    return paths;
}

// Ignores case and makes two passes, so a full name wins over a short one wherever it stands in
// the index. With "a/main.png" before "main", asking for "Main" finds the second. The wanted text
// itself isn't shortened: "ui/main" doesn't match "assets/ui/Main.prefab", though "main" does.
// Among equal short names the first in the index wins.
const AssetBundle::AssetEntry* AssetBundle::FindAsset(std::string_view assetName) const {
    std::string wanted = Lower(assetName);
    for (const AssetEntry& entry : assets_)
        if (Lower(entry.name) == wanted) return &entry;
    for (const AssetEntry& entry : assets_)
        if (ShortName(entry.name) == wanted) return &entry;
    return nullptr;
}

// Empty for an unloaded bundle, an unknown asset or a type name that differs, case included. An
// entry that is found but can't be read throws instead.
std::optional<std::vector<uint8_t>> AssetBundle::ReadAsset(std::string_view assetName, std::string_view type) const {
    if (!loaded_) return std::nullopt;
    const AssetEntry* entry = FindAsset(assetName);
    if (!entry || entry->type != type) return std::nullopt;
    return ReadEntry(entry->entry);
}

bool AssetBundle::Contains(std::string_view assetName) const { return loaded_ && FindAsset(assetName) != nullptr; }

// Empty only when the archive is closed or has no such entry; every failure after that throws
// AssetBundleError.
std::optional<std::vector<uint8_t>> AssetBundle::ReadEntry(std::string_view entry) const {
    if (!archive_ || !archive_->zip) return std::nullopt;
    std::string name(entry);
    zip_int64_t index = zip_name_locate(archive_->zip, name.c_str(), 0);
    if (index < 0) return std::nullopt;
    const std::string where = label_ + ": entry \"" + name + "\"";
    zip_stat_t stat;
    if (zip_stat_index(archive_->zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE)) {
        throw AssetBundleError(where + " has no size");
    }
    // The size is the archive's own claim: checked before anything is allocated for it.
    if (stat.size > MaxEntrySize()) {
        throw AssetBundleError(where + " declares " + std::to_string(stat.size) + " bytes, more than the " +
                               std::to_string(MaxEntrySize()) + " an entry may have");
    }
    std::vector<uint8_t> bytes;
    try {
        bytes.resize(static_cast<size_t>(stat.size));
    } catch (const std::bad_alloc&) {
        throw AssetBundleError(where + ": no memory for " + std::to_string(stat.size) + " bytes");
    }
    zip_file_t* file = zip_fopen_index(archive_->zip, static_cast<zip_uint64_t>(index), 0);
    if (!file) throw AssetBundleError(where + " cannot be opened: " + zip_strerror(archive_->zip));
    // An empty entry skips the read, as its vector may have no buffer to pass. A short read is
    // treated as damage below, after the file is closed.
    zip_int64_t read = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) throw AssetBundleError(where + " is damaged");
    // libzip checks the CRC only when a read runs into the end of the entry, which an exact read never does.
    if ((stat.valid & ZIP_STAT_CRC) && Crc32(bytes) != stat.crc) throw AssetBundleError(where + " fails its CRC check");
    return bytes;
}

uint64_t AssetBundle::MaxEntrySize() { return gMaxEntrySize.load(std::memory_order_relaxed); }

// Zero restores the default limit.
void AssetBundle::SetMaxEntrySize(uint64_t bytes) {
    gMaxEntrySize.store(bytes == 0 ? kDefaultMaxEntrySize : bytes, std::memory_order_relaxed);
}

// Matches in a single pass, unlike FindAsset: the first scene whose full path or short name fits
// wins. It needs no loaded_ test, because Unload drops the archive and ReadEntry then returns
// nothing.
std::optional<std::vector<uint8_t>> AssetBundle::ReadScene(std::string_view scenePath) const {
    std::string wanted = Lower(scenePath);
    for (const SceneEntry& entry : scenes_) {
        if (Lower(entry.path) == wanted || ShortName(entry.path) == wanted) return ReadEntry(entry.entry);
    }
    return std::nullopt;
}

bool AssetBundle::ContainsScene(std::string_view scenePath) const {
    if (!loaded_) return false;
    std::string wanted = Lower(scenePath);
    for (const SceneEntry& entry : scenes_)
        if (Lower(entry.path) == wanted || ShortName(entry.path) == wanted) return true;
    return false;
}

// The requested type must be exactly the one registered for the asset's type name; a base class
// gives null. Exceptions from reading or loading are contained and logged, so the caller sees null
// for those too.
std::shared_ptr<void> AssetBundle::LoadTyped(std::string_view assetName, std::type_index type) {
    if (!loaded_) return nullptr;
    const AssetEntry* entry = FindAsset(assetName);
    if (!entry) return nullptr;
    auto assetType = AssetLoaders::TypeOf(entry->type);
    if (!assetType || *assetType != type) return nullptr;
    // Keyed by the name in the index, so a short name and the full one share a single object.
    if (auto it = loadedObjects_.find(entry->name); it != loadedObjects_.end()) return it->second;
    std::shared_ptr<void> object;
    std::optional<std::string> failure = Contain([&] {
        if (auto bytes = ReadEntry(entry->entry)) {
            AssetSource source{name_, entry->name, entry->type, entry->entry, std::move(*bytes)};
            object = (*AssetLoaders::Find(entry->type))(source);
        }
    });
    if (failure) Log::Error("AssetBundle", label_ + ": asset \"" + entry->name + "\": " + *failure);
    // Failures aren't cached, so the next request tries again.
    if (object) loadedObjects_[entry->name] = object;
    return object;
}

void AssetBundle::NoteLookup(std::string_view assetName, bool found, const std::source_location& where) const {
    StrictContent::Lookup("asset", name_ + ":" + std::string(assetName), found, where);
}

// Frees the archive and its bytes, after which lookups find nothing. Clearing the cache releases
// only the bundle's own references: an object that someone else holds lives on. With false the
// bundle keeps those references until it is destroyed, but LoadTyped no longer returns them.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    loaded_ = false;
    archive_.reset();
    if (unloadAllLoadedObjects) loadedObjects_.clear();
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    for (auto& bundle : GetAllLoadedAssetBundles()) bundle->Unload(unloadAllObjects);
}

}  // namespace engine
