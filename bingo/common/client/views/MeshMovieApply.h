#pragma once

#include "bingo/common/client/views/MoviePlayer.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"

#include <memory>

namespace Korvane::Bingo::Client {

// Puts a movie's current frame on a material every frame: on each material of this object's mesh
// renderer, or on one given material. The texture is taken off again when the application quits.
class MeshMovieApply : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> _material;
    bool _allMaterials = false;
    engine::Ref<MoviePlayer> _moviePlayer;

    void ApplyMapping(const std::shared_ptr<engine::Texture2D>& texture);

protected:
    void Start() override { ApplyPlayerFrame(); }
    void Update() override { ApplyPlayerFrame(); }
    void OnApplicationQuit() override { ApplyMapping(nullptr); }

private:
    void ApplyPlayerFrame();
};

}  // namespace Korvane::Bingo::Client
