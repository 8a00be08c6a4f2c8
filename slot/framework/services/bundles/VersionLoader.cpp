/*
 * Copies the name and text of a version asset into plain fields. The asset is either already set
 * on the component or made from a built-in resource at versionPath.
 */
#include "slot/framework/services/bundles/VersionLoader.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

void VersionLoader::Load() {
    if (!versionInfo) {
        // An asset already present wins over the path. When no text is found versionInfo stays
        // null, so a later call tries again.
        if (std::optional<std::string> text = engine::Resources::LoadText(versionPath)) {
            // The asset is named after the last path part: "config/version" gives "version", and a
            // path without a slash is used whole.
            const size_t slash = versionPath.find_last_of('/');
            versionInfo = std::make_shared<engine::TextAsset>(
                slash == std::string::npos ? versionPath : versionPath.substr(slash + 1),
                std::vector<uint8_t>(text->begin(), text->end()));
        }
    }
    if (!versionInfo) return;
    title = versionInfo->name();
    info = versionInfo->text();
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::VersionLoader, "Korvane.VersionLoader") {
    using Korvane::VersionLoader;
    type.Base<engine::Behaviour>()
        .Field("versionPath", &VersionLoader::versionPath)
        .Field("versionInfo", &VersionLoader::versionInfo)
        .Field("title", &VersionLoader::title)
        .Field("info", &VersionLoader::info)
        .Method("Load", &VersionLoader::Load);
}
