// The lobby record reader on any text: a record is read or refused with the JSON library's
// exception, never with undefined behaviour (integer members take only numbers they can hold).
#include "net/DataStruct/LobbyRecords.h"
#include "net/DataStruct/RecordMapping.h"

#include <cstdint>
#include <cstdlib>
#include <new>

using namespace Pellarine::Lobby::DataStruct;
using lobbyrecord::Json;

namespace {

template <class T>
void Read(const Json& doc) {
    try {
        T record{};
        from_json(doc, record);
        Json back;
        to_json(back, record);
        T again{};
        from_json(back, again);
    } catch (const Json::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Json doc;
    try {
        doc = Json::parse(data, data + size);
    } catch (const Json::exception&) {
        return 0;
    } catch (const std::bad_alloc&) {
        std::abort();
    }
    Read<LoginService_GetAccountInfo_Response>(doc);
    Read<LoginService_Login_Response>(doc);
    Read<LoginService_GetAccountDetailInfo_Response>(doc);
    return 0;
}
