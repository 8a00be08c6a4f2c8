/*
 * Registers the three per-instance settings under their field names; the static lastPassword is
 * not among them.
 */
#include "tools/dev/scenes/ExecuteClient.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ExecuteClient, "ExecuteClient") {
    type.Base<engine::Behaviour>()
        .Field("port", &ExecuteClient::port)
        .Field("password", &ExecuteClient::password)
        .Field("time", &ExecuteClient::time);
}
