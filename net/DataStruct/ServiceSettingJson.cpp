/*
 * Lists the mapped fields of the service setting and its three path records, which share the same
 * four environment names but are mapped one by one as distinct types.
 */
#include "net/DataStruct/ServiceSetting.h"

#include "net/DataStruct/RecordMapping.h"

namespace Pellarine::Lobby::DataStruct {

LOBBY_RECORD(ServerPath, pro, dev, qa, submit)
LOBBY_RECORD(Storagepath, pro, dev, qa, submit)
LOBBY_RECORD(SlotGamePath, pro, dev, qa, submit)
LOBBY_RECORD(ServiceSetting, clearcache, fbrewards, serverpath, storagepath, slotgamepath, bingogamebundlepath, submit,
             isoldversion, apppath)
}  // namespace Pellarine::Lobby::DataStruct

