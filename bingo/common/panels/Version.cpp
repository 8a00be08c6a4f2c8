/*
 * Copies a text asset once into the Text on the same object or, failing that, into its TextMesh.
 */
#include "bingo/common/panels/Version.h"

#include "engine/assets/AssetBundle.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::Version, "Korvane.Bingo.Common.Version") {
    type.Base<Behaviour>().Field("version", &Korvane::Bingo::Common::Version::version);
}

namespace Korvane::Bingo::Common {

void Version::Start() {
    // Without an asset the label is blanked, not left with its old text.
    const std::string shown = version ? version->text() : std::string();
    if (auto* label = GetComponent<Text>())
        label->SetText(shown);
    else if (auto* mesh = GetComponent<TextMesh>())
        mesh->text = shown;
    // Destroys this component alone; the object and its label stay.
    Object::Destroy(this);
}

}  // namespace Korvane::Bingo::Common
