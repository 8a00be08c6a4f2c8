#pragma once

#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Log.h"
#include "net/DataStruct/RecordJsonFwd.h"
#include "slot/framework/store/EncryptedPrefs.h"

#include <stdexcept>
#include <string>

namespace Korvane::Slot {

// Any record kept as its JSON in the encrypted preferences, under a given key or else the
// record type's registered full name.
class GameDB {
public:
    template <class T>
    static void Save(const T& data, const std::string& key = {}) {
        EncryptedPrefs::SetString(KeyOf<T>(key), lobbyrecord::ToText(data));
    }

    // A new T when nothing is stored; a stored text that is not a T is logged and reads as a new T.
    template <class T>
    static T Read(const std::string& key = {}) {
        const std::string used = KeyOf<T>(key);
        const std::string text = EncryptedPrefs::GetString(used);
        T record{};
        if (text.empty()) return record;
        try {
            lobbyrecord::FromText(text, record);
        } catch (const std::exception& error) {
            engine::Log::Error("GameDB", "the record stored under \"" + used + "\" cannot be read: " + error.what());
            return T{};
        }
        return record;
    }

private:
    template <class T>
    static std::string KeyOf(const std::string& key) {
        if (!key.empty()) return key;
        if (const engine::TypeInfo* type = engine::TypeRegistry::Of<T>()) return type->FullName();
        throw std::invalid_argument("GameDB: a record of an unregistered type needs a key");
    }
};

}  // namespace Korvane::Slot
