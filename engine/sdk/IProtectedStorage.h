#pragma once

#include "engine/sdk/IService.h"

#include <optional>
#include <string>

namespace engine::sdk {

// The platform's store for secrets (a keychain or keystore): values kept apart from the ordinary
// preferences and readable only by this program. Calls answer at once, on the main thread.
class IProtectedStorage : public IService {
public:
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual void Delete(const std::string& key) = 0;
};

}  // namespace engine::sdk
