#pragma once

#include "engine/assets/StrictContent.h"
#include "engine/reflect/Any.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// A bundle that cannot be read: the message names the bundle and the place.
class AssetBundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a loader gets: one entry of a bundle.
struct AssetSource {
    std::string bundleName;
    std::string assetName;  // the full name in the index
    std::string typeName;   // the index's type
    std::string entry;      // the file inside the archive
    std::vector<uint8_t> bytes;
};

// Turns bundle entries into objects of one type. Types register their loader once; bundles then
// serve LoadAsset<T> for every asset whose index type is that loader's name.
class AssetLoaders {
public:
    using Loader = std::function<std::shared_ptr<void>(const AssetSource&)>;
    // How fields hold assets of type T: std::shared_ptr<T>, or std::vector<std::shared_ptr<T>>.
    struct Handles {
        std::type_index asset;
        std::type_index single;
        std::type_index list;
        std::function<Any(const std::shared_ptr<void>&)> box;
        std::function<Any(const std::vector<std::shared_ptr<void>>&)> boxList;
    };

    template <class T>
    static void Register(std::string typeName, std::function<std::shared_ptr<T>(const AssetSource&)> load) {
        Add(std::move(typeName), typeid(T),
            [load = std::move(load)](const AssetSource& source) -> std::shared_ptr<void> { return load(source); });
        AddHandles(Handles{typeid(T), typeid(std::shared_ptr<T>), typeid(std::vector<std::shared_ptr<T>>),
                           [](const std::shared_ptr<void>& asset) { return Any(std::static_pointer_cast<T>(asset)); },
                           [](const std::vector<std::shared_ptr<void>>& assets) {
                               std::vector<std::shared_ptr<T>> list;
                               list.reserve(assets.size());
                               for (const auto& asset : assets) list.push_back(std::static_pointer_cast<T>(asset));
                               return Any(std::move(list));
                           }});
    }
    static void Add(std::string typeName, std::type_index type, Loader loader);
    static const Loader* Find(std::string_view typeName);
    static std::optional<std::type_index> TypeOf(std::string_view typeName);
    // A type name whose loader makes objects of `type` (the first registered), for loading assets
    // by their C++ type.
    static std::optional<std::string> TypeNameOf(std::type_index type);
    static void AddHandles(Handles handles);
    // The handles whose `single` or `list` type is `fieldType`; null when none.
    static const Handles* HandlesFor(std::type_index fieldType);
};

// A text or raw-bytes asset.
class TextAsset {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& name() const { return name_; }
    std::string text() const { return {bytes_.begin(), bytes_.end()}; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::string name_;
    std::vector<uint8_t> bytes_;
};

// A zip archive with an index.json that lists its assets and scenes:
//   {"name": "lobby",
//    "assets": [{"name": "assets/ui/main.prefab", "type": "GameObject", "entry": "main.prefab.json"}],
//    "scenes": [{"path": "assets/scenes/lobby.unity", "entry": "lobby.scene.json"}]}
class AssetBundle {
public:
    struct AssetEntry {
        std::string name;
        std::string type;
        std::string entry;
    };
    struct SceneEntry {
        std::string path;
        std::string entry;
    };

    // Throws AssetBundleError for a missing file, an archive that is not a zip, or a bad index.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes, std::string label = "memory");
    // Bundles loaded and not unloaded, oldest first.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(std::string_view assetName) const;

    // An asset by full name or by file name without extension, matched without regard to case.
    // Null when absent, of another type, or when the bundle was unloaded; null with a logged error when
    // its entry cannot be read or its loader fails. Loaded once, then shared.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName,
                                 const std::source_location& where = std::source_location::current()) {
        auto asset = std::static_pointer_cast<T>(LoadTyped(assetName, typeid(T)));
        if (StrictContent::On()) NoteLookup(assetName, asset != nullptr, where);
        return asset;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        std::vector<std::shared_ptr<T>> all;
        for (const AssetEntry& entry : assets_) {
            if (auto asset = LoadTyped(entry.name, typeid(T))) all.push_back(std::static_pointer_cast<T>(asset));
        }
        return all;
    }
    // By the C++ type a loader makes (as LoadAsset<T> with typeid(T)).
    std::shared_ptr<void> LoadAsset(std::string_view assetName, std::type_index type,
                                    const std::source_location& where = std::source_location::current()) {
        auto asset = LoadTyped(assetName, type);
        if (StrictContent::On()) NoteLookup(assetName, asset != nullptr, where);
        return asset;
    }
    // The raw bytes of an entry (scene and prefab files, clip metadata); nullopt when the archive
    // has no such entry. Throws AssetBundleError for an entry larger than MaxEntrySize() or damaged.
    std::optional<std::vector<uint8_t>> ReadEntry(std::string_view entry) const;
    std::optional<std::vector<uint8_t>> ReadScene(std::string_view scenePath) const;
    // The raw bytes of an asset found by name, if it is of `type` ("GameObject" for a prefab).
    std::optional<std::vector<uint8_t>> ReadAsset(std::string_view assetName, std::string_view type) const;
    // Whether ReadScene finds a scene by this path (or file name without extension).
    bool ContainsScene(std::string_view scenePath) const;

    // Releases the archive; with unloadAllLoadedObjects the bundle also forgets what it loaded, so
    // objects live only as long as their users keep them.
    void Unload(bool unloadAllLoadedObjects);
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    // The largest entry a bundle may unpack (256 MiB unless set; 0 sets it back).
    static uint64_t MaxEntrySize();
    static void SetMaxEntrySize(uint64_t bytes);

private:
    struct Archive;
    AssetBundle(std::unique_ptr<Archive> archive, std::string label);
    std::shared_ptr<void> LoadTyped(std::string_view assetName, std::type_index type);
    void NoteLookup(std::string_view assetName, bool found, const std::source_location& where) const;
    const AssetEntry* FindAsset(std::string_view assetName) const;
    void ReadIndex();

    std::unique_ptr<Archive> archive_;
    std::string label_;
    std::string name_;
    bool loaded_ = true;
    std::vector<AssetEntry> assets_;
    std::vector<SceneEntry> scenes_;
    std::map<std::string, std::shared_ptr<void>> loadedObjects_;
};

// CRC-32 (the zip polynomial) of a byte range.
uint32_t Crc32(std::span<const uint8_t> bytes);

}  // namespace engine
