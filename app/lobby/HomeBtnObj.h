#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

// A home button with a logo in its place while the button is hidden; a tap goes back to the lobby.
class HomeBtnObj : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Logo;
    engine::Ref<engine::GameObject> Homebutton;
    // The home button started last.
    static inline engine::Ref<HomeBtnObj> HomeBtnObjInstance;

    HomeBtnObj() = default;
    HomeBtnObj(const HomeBtnObj& other) : Behaviour(other), Logo(other.Logo), Homebutton(other.Homebutton) {}

    void HomeBtnSwitch(bool setActive);
    void OnHomeClick();

protected:
    void Awake() override;
    void Start() override;
};
