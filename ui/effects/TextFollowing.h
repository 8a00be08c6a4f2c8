#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Color.h"

#include <memory>

// What the label followers of sprite buttons share.
namespace TextFollowing {

struct Look {
    engine::Color color;
    std::shared_ptr<engine::Material> fontMaterial;
};

// The label's renderer takes the button renderer's enabled flag.
void followShown(const engine::Renderer* button, engine::Renderer* label);
// The normal look while the button's sheet sits at offset (0, 0), else the pressed one.
void followPressed(const engine::Material* button, engine::TextMesh* label, engine::Renderer* labelRenderer,
                   const Look& normal, const Look& pressed);

}  // namespace TextFollowing
