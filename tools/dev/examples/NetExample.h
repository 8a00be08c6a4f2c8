#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "net/json/Json.h"
#include "net/transport/BaseRequest.h"
#include "net/transport/NetConnectErrorEvent.h"
#include "net/transport/NetConnectEvent.h"

#include <cstdint>
#include <string>

// Exercises the older batched request-id transport: when it starts it points the transport at the
// test server's gateway; its buttons log in, send three sample requests and disconnect. Every step
// and reply goes to the lobby's logging front end, which writes nothing.
class NetExample : public engine::Behaviour {
public:
    std::string token;
    std::string account = "test0001";
    // The gateway's address; empty: the gateway script on the lobby server's host.
    std::string gateway;

    // The transport answers each request with the entry [rid, status, data], which it matches by
    // rid; a record reads its status and data from that entry, or from an entry {"status", "data"}.
    static void ReadEntry(Engine::Net::BaseRequest& request, Json entry);

    class RID0Request : public Engine::Net::BaseRequest {
    public:
        RID0Request(std::string token, std::string account);
        int32_t Rid() const override { return 0; }
        Json GetDebugData() override;
        void SetResultData(Json result) override;
        std::string Token, Account;
    };
    class RID57Request : public Engine::Net::BaseRequest {
    public:
        RID57Request();
        int32_t Rid() const override { return 57; }
        Json GetDebugData() override;
        void SetResultData(Json result) override;
    };
    class RID72Request : public Engine::Net::BaseRequest {
    public:
        RID72Request(int32_t season, int32_t type);
        int32_t Rid() const override { return 72; }
        Json GetDebugData() override;
        void SetResultData(Json result) override;
        int32_t Season = 0, Type = 0;
    };
    class RID472Request : public Engine::Net::BaseRequest {
    public:
        explicit RID472Request(int32_t id);
        int32_t Rid() const override { return 472; }
        Json GetDebugData() override;
        void SetResultData(Json result) override;
        int32_t Id = 0;
    };

    void SendRequest1();
    void SendRequest2();
    void SendRequest3();
    void SendRequest472(int32_t id);
    void Disconnect();

    void OnNetConnectEvent(const Engine::Net::NetConnectEvent& evt);
    void OnNetConnectErrorEvent(const Engine::Net::NetConnectErrorEvent& evt);
    void OnNetErrorEventTest(const Engine::Net::NetConnectErrorEvent& evt);
    void OnGetPlayerData(const Json& json);
    void OnGetBattleData(const Json& json);
    void OnGetAwardData(const Json& json);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Coroutine LoginServer(std::string token, std::string account);
    engine::Coroutine SendRID57();
    engine::Coroutine SendRID72();
    engine::Coroutine SendRID472(int32_t id);
    // Sends one sample request and logs its reply under `name`.
    static engine::Coroutine SendSample(std::shared_ptr<Engine::Net::BaseRequest> request, std::string name);
};
