/*
 * Stores a row's server type and shows its name, and registers the label for templates to set.
 */
#include "app/LoginServerBtn.h"

#include "engine/reflect/TypeBuilder.h"

void LoginServerBtn::SetInfo(ServerType type, const std::string& name) {
    type_ = type;
    if (ServerName) ServerName->SetText(name);
}

ENGINE_TYPE(LoginServerBtn, "LoginServerBtn") {
    type.Base<engine::Behaviour>().Field("ServerName", &LoginServerBtn::ServerName);
}
