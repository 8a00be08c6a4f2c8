/*
 * Declares a free board view that adds two switchable images to the framework's boards; the
 * renderers come from the scene, the sprites from the registered fields, and the mediator calls
 * SetBaseSceneSprite.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/ui/FreeBoardView.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot::Zellarine {

class Zellarine_FreeBoardViewMediator;

// The free game's boards, and the background and reel frame images: index 0 base, 1 free.
class Zellarine_FreeBoardView : public FreeBoardView {
public:
    std::shared_ptr<Zellarine_FreeBoardViewMediator> zellarineMediator;  // injected
    // Empty until Awake finds the scene objects.
    engine::Ref<engine::SpriteRenderer> _background;
    engine::Ref<engine::SpriteRenderer> _reelBoard;
    std::vector<std::shared_ptr<engine::Sprite>> backgroundsp;
    std::vector<std::shared_ptr<engine::Sprite>> reelBoardsp;

    Zellarine_FreeBoardView() = default;
    Zellarine_FreeBoardView(const Zellarine_FreeBoardView&) = default;

    void SetBaseSceneSprite();
    void SetFreeSceneSprite();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // An index past the end of a list leaves that image as it is.
    void SetSprites(size_t index);
};

}  // namespace Korvane::Slot::Zellarine
