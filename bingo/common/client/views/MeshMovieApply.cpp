/*
 * Takes the movie player's output texture at start and on every update, and sets it as the main
 * texture of one given material or of the mesh renderer's materials on the same object.
 */
#include "bingo/common/client/views/MeshMovieApply.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Client::MeshMovieApply, "Korvane.Bingo.Client.MeshMovieApply") {
    using C = Korvane::Bingo::Client::MeshMovieApply;
    type.Base<Behaviour>()
        .Field("_material", &C::_material)
        .Field("_allMaterials", &C::_allMaterials)
        .Field("_moviePlayer", &C::_moviePlayer);
}

namespace Korvane::Bingo::Client {

void MeshMovieApply::ApplyPlayerFrame() {
    // Without a loaded movie the player returns a null texture, which is applied too, so no old
    // frame stays on after an unload.
    if (MoviePlayer* player = _moviePlayer.Get()) ApplyMapping(player->OutputTexture());
}

void MeshMovieApply::ApplyMapping(const std::shared_ptr<Texture2D>& texture) {
    if (!_allMaterials) {
        if (_material) _material->SetMainTexture(texture);
        return;
    }
    // This renderer's own copies, so other objects sharing the materials keep their textures.
    if (auto* mesh = GetComponent<MeshRenderer>())
        for (const std::shared_ptr<Material>& material : mesh->materials())
            if (material) material->SetMainTexture(texture);
}

}  // namespace Korvane::Bingo::Client
