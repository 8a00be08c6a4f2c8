#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Builds bundle archives: used by the bundle packer at build time and by tests.
class BundleWriter {
public:
    explicit BundleWriter(std::string name) : name_(std::move(name)) {}

    BundleWriter& AddAsset(std::string assetName, std::string type, std::string entry, std::vector<uint8_t> bytes);
    BundleWriter& AddAsset(std::string assetName, std::string type, std::string entry, const std::string& text);
    BundleWriter& AddScene(std::string path, std::string entry, const std::string& text);
    // Writes `index` as index.json instead of the one built from the added assets and scenes.
    BundleWriter& SetIndex(std::string index);
    // Adds an entry that no index line names.
    BundleWriter& AddEntry(std::string entry, std::vector<uint8_t> bytes);

    // The archive's bytes. Throws std::runtime_error when the archive cannot be built.
    std::vector<uint8_t> Build() const;
    void WriteTo(const std::filesystem::path& path) const;

    // A folder as a bundle: its own index.json when it has one (entries relative to the folder),
    // otherwise every file, typed by its ending (.prefab.json GameObject, .scene.json scene,
    // .sprite.png Sprite, .png/.jpg Texture2D, .clip.json AudioClip, .mixer.json AudioMixer,
    // .controller.json AnimatorController, .anim.json AnimationClip, .skeleton.json SkeletonData,
    // .material.json Material, .font.json Font, others TextAsset).
    static BundleWriter FromFolder(const std::filesystem::path& folder);

private:
    struct File {
        std::string entry;
        std::vector<uint8_t> bytes;
    };
    std::string name_;
    std::string index_;  // an index given whole by the folder; empty: built from the lists below
    std::vector<std::string> assetLines_;
    std::vector<std::string> sceneLines_;
    std::vector<File> files_;
};

}  // namespace engine
