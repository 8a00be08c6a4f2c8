/*
 * Joins the lobby server path and a service path as they stand, adding no slash between them.
 */
#include "app/LobbyCall.h"

#include "app/Config.h"

std::string LobbyUrl(const std::string& servicePath) { return Config::LobbyServerPath() + servicePath; }
