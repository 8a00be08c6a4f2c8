/*
 * Fills a settings object from the JSON bytes of a bundle asset. The text is parsed, the fields of
 * the registered class are read within a scope that stands for the asset, and each value is then
 * applied to the object.
 */
#include "slot/framework/services/bundles/RecordAsset.h"

#include "engine/assets/ValueConverters.h"

namespace Korvane {

namespace {

// A settings asset names other assets, never objects of a scene.
class AssetScope : public engine::FileScope {
public:
    AssetScope(std::string fileName, std::string homeBundle)
        : fileName_(std::move(fileName)), homeBundle_(std::move(homeBundle)) {}
    const std::string& fileName() const override { return fileName_; }
    const std::string& homeBundle() const override { return homeBundle_; }
    // The reader asks the scope for scene references, and there is no scene here to resolve them,
    // so the load fails with the asset and the place named.
    engine::FileRef AddRef(std::string, std::string, std::type_index, std::string place) override {
        throw engine::SceneFileError(fileName_ + ": " + place + ": a settings asset cannot name scene objects");
    }
    engine::FileRef AddExternal(engine::Object*, std::shared_ptr<void>) override {
        throw engine::SceneFileError(fileName_ + ": a settings asset cannot hold a prefab");
    }

private:
    std::string fileName_;
    std::string homeBundle_;
};

}  // namespace

// `object` is untyped and must be an instance of the class `type` describes; Register pairs the
// two.
void RecordAsset::Read(const engine::AssetSource& source, const engine::TypeInfo& type, void* object) {
    const std::string fileName = source.bundleName + ":" + source.assetName;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(source.bytes.begin(), source.bytes.end());
    } catch (const std::exception& error) {
        throw engine::SceneFileError(fileName + ": " + error.what());
    }
    AssetScope scope(fileName, source.bundleName);
    for (const engine::FieldRead& field : engine::ReadFields(engine::ValueReader(json, scope), type))
        field.Apply(object, nullptr);
}

}  // namespace Korvane
