/*
 * Registers the mask record and its enum for reflection and JSON; the fields are given no separate
 * JSON name.
 */
#include "net/transport/NetMaskData.h"

#include "net/json/JsonMapper.h"

ENGINE_ENUM(Engine::Net::NetMaskType, "Engine.Net.NetMaskType", {{0, "NONE"}, {1, "TYPE_1"}, {2, "TYPE_2"}});

ENGINE_TYPE(Engine::Net::NetMaskData, "Engine.Net.NetMaskData") {
    using Engine::Net::NetMaskData;
    JsonMapper::Field(type, "MaskType", &NetMaskData::MaskType);
    JsonMapper::Field(type, "Param", &NetMaskData::Param);
}
