/*
 * Declares the interface through which settings are obtained as one string.
 */
#pragma once

#include <string>

namespace ZentIoC {

class ISettingLoader {
public:
    virtual ~ISettingLoader() = default;
    virtual std::string GetSettings() = 0;
};

}  // namespace ZentIoC
