#pragma once

#include "engine/sdk/IProtectedStorage.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine::sdk {

// The protected store of the tests and the local run. It holds its values in memory; given a
// backing file it also keeps them there and in a backup beside it (`<file>.backup`), both readable
// by the owner alone (0600 in a 0700 folder), so a later run finds them even when one of the two
// was damaged. The values are never logged. It is no encryption: whoever has the owner's rights,
// or root's, reads them.
class ScriptedProtectedStorage : public IProtectedStorage {
public:
    // Makes the file's folder, the file and its backup the owner's alone, then loads what the file
    // holds (a missing file holds nothing). A damaged file is moved aside to
    // `<file>.corrupt-<UTC time>` and the backup's values serve, or, with no readable backup,
    // what could still be read from it. Returns why the file cannot be used when others may read
    // it and it cannot be made the owner's alone (another user's, a shared folder): the store then
    // reads nothing from it and writes nothing.
    std::string UseFile(std::filesystem::path file);

    bool Set(const std::string& key, const std::string& value) override;
    std::optional<std::string> Get(const std::string& key) const override;
    void Delete(const std::string& key) override;

private:
    bool Write() const;

    std::map<std::string, std::string> values_;
    std::filesystem::path file_;
    std::string refusal_;
};

}  // namespace engine::sdk
