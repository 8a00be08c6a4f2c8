#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/reflect/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvane {

// Settings assets of a bundle: a JSON object of a registered class's fields, read as a scene
// file reads a component's ("color": "#FF0000FF", "sprites": [{"asset": "bundle:name"}]). The
// bundle's index gives them the class's full name as their type.
class RecordAsset {
public:
    template <class T>
    static void Register() {
        const engine::TypeInfo& type = *engine::TypeRegistry::Of<T>();
        engine::AssetLoaders::Register<T>(type.FullName(), [&type](const engine::AssetSource& source) {
            auto asset = std::make_shared<T>();
            Read(source, type, asset.get());
            return asset;
        });
    }

private:
    // Throws engine::SceneFileError naming the bundle, the asset and the place.
    static void Read(const engine::AssetSource& source, const engine::TypeInfo& type, void* object);
};

}  // namespace Korvane
