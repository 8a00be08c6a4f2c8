#pragma once

#include "engine/reflect/Any.h"

#include <cstdint>
#include <string>

// One notification of the bingo centre: who posted it, an optional boxed payload and its code.
struct Notification {
    Notification(const void* sender, int32_t iMsgCode) : m_sender(sender), m_iMsgCode(iMsgCode) {}
    Notification(const void* sender, int32_t iMsgCode, engine::Any data)
        : m_sender(sender), m_data(std::move(data)), m_iMsgCode(iMsgCode) {}
    Notification(const void* sender, int32_t iMsgCode, const char* data)
        : Notification(sender, iMsgCode, engine::Any(std::string(data))) {}

    // The poster (a model, state or view), or null.
    const void* m_sender = nullptr;
    // Empty when there is none; numbers and flags are boxed with their exact type.
    engine::Any m_data;
    int32_t m_iMsgCode = 0;
};
