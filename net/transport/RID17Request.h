#pragma once

#include "net/transport/BaseRequestV2.h"
#include "net/transport/JsonArrayOf.h"

#include <cstddef>
#include <cstdint>

// With no mail item the payload is [0]; otherwise [KEY, ID] of the item.
class RID17Request : public Engine::Net::BaseRequestV2 {
public:
    template <class Mail>
    explicit RID17Request(const Mail* info) {
        SingleValue =
            info ? Engine::Net::JsonArrayOf({Json(info->KEY), Json(info->ID)}) : Engine::Net::JsonArrayOf({Json(0)});
    }
    explicit RID17Request(std::nullptr_t) { SingleValue = Engine::Net::JsonArrayOf({Json(0)}); }
    int32_t Rid() const override { return 17; }
    Json GetDebugData() override;
};
