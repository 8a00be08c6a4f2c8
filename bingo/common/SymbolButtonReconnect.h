#pragma once

#include "bingo/common/ButtonMessage.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/runtime/Vector.h"

#include <memory>

namespace Korvane::Bingo::Common {

// A stand-alone mesh button with the mesh button's look and message, without long press or key.
class SymbolButtonReconnect : public engine::Behaviour {
public:
    engine::Vector2 normalPos;
    engine::Vector2 mouseDownPos;
    std::shared_ptr<engine::Material> mouseDownMat;
    ButtonMessage message = ButtonMessage::OK;
    engine::Ref<engine::Transform> buttonController;

    SymbolButtonReconnect() = default;
    SymbolButtonReconnect(const SymbolButtonReconnect& other) = default;

    void OnMouseDown() { DoChangePic(false); }
    void OnMouseExit() { DoChangePic(true); }
    void OnMouseUpAsButton();
    // True: the normal look; false: the pressed look.
    void DoChangePic(bool bisnormalPos);

protected:
    void Awake() override;
};

}  // namespace Korvane::Bingo::Common
