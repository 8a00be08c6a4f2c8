/*
 * Ties a server type to the text showing its name; the type stays None until SetInfo or SetType
 * gives another.
 */
#pragma once

#include "app/Config.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <string>

// One row of the developer server list.
class LoginServerBtn : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ServerName;

    ServerType Type() const { return type_; }
    void SetType(ServerType type) { type_ = type; }
    void SetInfo(ServerType type, const std::string& name);

private:
    ServerType type_ = ServerType::None;
};
