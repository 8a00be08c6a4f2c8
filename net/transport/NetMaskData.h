/*
 * Pairs a mask type with its free-form parameters.
 */
#pragma once

#include "engine/reflect/Any.h"

#include <cstdint>

namespace Engine::Net {

enum class NetMaskType { NONE = 0, TYPE_1 = 1, TYPE_2 = 2 };

class NetMaskData {
public:
    NetMaskData() = default;
    NetMaskData(NetMaskType maskType, engine::ObjectArray param) : MaskType(maskType), Param(std::move(param)) {}

    // The enum value doubles as the priority: TYPE_2 gives 2, so renumbering the enum changes
    // priorities.
    int32_t MaskPriority() const { return static_cast<int32_t>(MaskType); }

    NetMaskType MaskType = NetMaskType::NONE;
    engine::ObjectArray Param;
};

}  // namespace Engine::Net
