#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

class BonusBattlePointcontainer;

// A touch button in the battle that picks the first free point; pressed, it sounds and shows
// the pressed half of its texture.
class BonusExtraButton : public engine::Behaviour {
public:
    std::string buttonName;
    // Scene value: the object carrying the point container.
    engine::Ref<engine::GameObject> BonusBattlerContainer;

    void OnMouseDown();
    void OnMouseUp();

protected:
    void Awake() override;

private:
    void ShowPressed(bool pressed);

    engine::Ref<BonusBattlePointcontainer> _bonusPointer;
};

}  // namespace Korvane::Bingo::Halvane
