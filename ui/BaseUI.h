#pragma once

#include "engine/object/GameObject.h"

// The base of the lobby's UI elements. The small control operations it offers its subclasses
// (sprites, texts, colours, showing and hiding, remote pictures) belong here.
class BaseUI : public engine::Behaviour {
public:
    BaseUI() = default;
    BaseUI(const BaseUI& other) = default;
};
