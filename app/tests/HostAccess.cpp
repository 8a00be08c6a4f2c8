#include "app/tests/HostAccess.h"

#include "bingo/host/BingoDummyServer.h"
#include "engine/object/GameObject.h"

namespace hostaccess {

void ListenOnFreePort() { BingoDummyServer::SetListenPort(0); }
uint16_t Port() { return BingoDummyServer::BoundPort(); }
int64_t TotalCredit() { return BingoDummyServer::instance()->TotalCredit(); }
int32_t CurrentGame() { return static_cast<int32_t>(BingoDummyServer::instance()->CurrentGame()); }

void ShutDown() {
    BingoDummyServer* host = BingoDummyServer::instance();
    host->DisConnect();
    engine::Object::DestroyImmediate(host->gameObject());
}

}  // namespace hostaccess
