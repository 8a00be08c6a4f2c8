/*
 * Drives the network manager and its controls against a local HTTP server and checks both the
 * bytes sent and what each request object ends up with. The fixture's handler records each post
 * and answers it from a scripted list of replies, while the test thread runs engine frames until
 * the sending coroutines finish. Since the manager, event lists and settings are static, the
 * fixture resets what the tests change before and after each one. Tests without the fixture cover
 * packet building, reply entries and event dispatch, which need no server.
 */
#include "net/transport/NetManager.h"

#include "core/routine/CoroutineV2.h"
#include "net/transport/NetControlV1.h"

#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "net/transport/LoginRequest.h"
#include "net/transport/NetConnectErrorEvent.h"
#include "net/transport/NetConnectEvent.h"
#include "net/transport/NetMaskEvent.h"
#include "net/transport/NetSystemEvent.h"
#include "net/transport/RID10Request.h"
#include "net/transport/RID12Request.h"
#include "net/transport/RID17Request.h"
#include "net/transport/RID181Request.h"
#include "net/transport/RID2Request.h"
#include "net/transport/RID91Request.h"
#include "net/transport/RID92Request.h"
#include "net/transport/RID93Request.h"

#include "net/tests/NetTestSupport.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using namespace Engine::Net;

// What the handler noted from one post. The array protocol puts its batch in the parameter c and
// the object protocol in cmd, so one of the two is empty, depending on the control under test.
struct Seen {
    std::string c;
    std::string cookie;
    std::string cmd;
};

// An object-shaped request of a given rid.
class V1Request : public Engine::Net::BaseRequest {
public:
    // The payload is derived from the rid, so rid 2 sends 20 and a mix-up between requests is
    // visible in the posted text.
    explicit V1Request(int32_t rid) : rid_(rid) { SingleValue = Json(rid * 10); }
    int32_t Rid() const override { return rid_; }

private:
    int32_t rid_;
};

// A request class that keeps the base sample reply.
class NoSample : public Engine::Net::BaseRequestV2 {
public:
    int32_t Rid() const override { return 5; }
};

// The defaults 5 and 9 differ from each other, so the packet [17,[5,9]] also proves the order in
// which the two are sent.
struct Mail {
    int32_t KEY = 5;
    int32_t ID = 9;
};

class RequestIdTest : public nettest::HttpEngineFixture {
protected:
    // The base fixture comes first; then the static state is cleared, so that neither a login nor
    // a callback from an earlier test carries over.
    void SetUp() override {
        HttpEngineFixture::SetUp();
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        NetManager::Reset();
        NetConnectErrorEvent::RemoveAllCallbacks();
        NetBaseEvent<Json>::RemoveAllCallbacks();
        // Captures the fixture itself, so this callback must be removed before the fixture is
        // destroyed; TearDown does that.
        NetConnectErrorEvent::AddCallback([this](const NetConnectErrorEvent& e) { errors_.push_back(e); });

        // Runs on a server thread, not on the test thread, hence the lock around everything it
        // shares with the test.
        server_.Post("/gate", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // Recorded before a reply is chosen, so posts that are answered with an error or not
            // at all still count as seen.
            seen_.push_back({req.get_param_value("c"), req.get_header_value("Cookie"), req.get_param_value("cmd")});
            const std::string reply = replies_.empty() ? std::string("[0,[]]") : replies_.front();
            // The last reply is kept and repeated: a script of just "500" fails the first post and
            // any resend as well.
            if (replies_.size() > 1) replies_.erase(replies_.begin());
            if (reply == "500") {
                res.status = 500;
                return;
            }
            // Takes over the mutex that the lock_guard already holds, because waiting needs a
            // unique_lock. The wait lets go of the mutex meanwhile, so the test can still read the
            // recorded posts.
            if (reply == "hang") {
                // Answers nothing until the test ends.
                std::unique_lock wait(mutex_, std::adopt_lock);
                stopped_.wait(wait, [this] { return stopping_; });
                // Gives up ownership without unlocking. The lock_guard unlocks on return, and
                // doing it in both places would unlock the mutex twice.
                wait.release();
                return;
            }
            res.set_content(reply, "text/plain");
        });
        port_ = testsupport::StartServer(server_, thread_);
    }
    // The order matters: the flag is set and a handler in the hang branch is woken before the
    // server is stopped, so none is left waiting while the server shuts down.
    void TearDown() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stopped_.notify_all();
        // The time-out is static and one test lowers it to 100 ms; without this line later tests
        // would run with that value.
        NetBaseControl::SetNoProgressTimeoutMilliseconds(30000);
        NetManager::Reset();
        NetConnectErrorEvent::RemoveAllCallbacks();
        NetBaseEvent<Json>::RemoveAllCallbacks();
        HttpEngineFixture::TearDown();
        testsupport::StopServer(server_, thread_);
    }

    std::string Path() const { return "http://127.0.0.1:" + std::to_string(port_) + "/gate"; }
    // Address first, then the session. The three values turn up again in the posts: "ss" and "kk"
    // inside the batch and "sess" in the PHPSESSID cookie.
    void Login(NetBaseControl::NetFailDelegate onFail = nullptr) {
        NetManager::Initialize(Path(), NetMode::Version, std::move(onFail));
        NetManager::OnLoginSuccess("ss", "sess", "kk");
    }
    // Replaces whatever is left of the previous script instead of adding to it.
    void Reply(std::vector<std::string> replies) {
        std::lock_guard lock(mutex_);
        replies_ = std::move(replies);
    }
    // Returns a copy made under the lock, so the test can examine it while the server keeps
    // running.
    std::vector<Seen> SeenRequests() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    static bool Running(const std::vector<engine::CoroutineHandle>& handles) {
        for (const auto& handle : handles)
            if (handle.IsRunning()) return true;
        return false;
    }
    // Limited to 3000 frames so that a stuck coroutine fails the test instead of blocking it. A
    // failed ASSERT leaves only this helper; the calling test goes on with its next line.
    void RunUntilDone(const std::vector<engine::CoroutineHandle>& handles) {
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return !Running(handles); }, engine::RunLimit::Frames(3000)));
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards stopping_, replies_ and seen_, which the server thread and the test thread both use.
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::vector<std::string> replies_;
    std::vector<Seen> seen_;
    std::vector<NetConnectErrorEvent> errors_;
};

// Before Initialize, an ordinary Send is quietly refused with an empty handle, whereas SendLogin
// throws. Callers have to handle the two differently.
TEST_F(RequestIdTest, UninitialisedManagerSendsNothing) {
    auto request = std::make_shared<RID91Request>();
    EXPECT_FALSE(NetManager::IsConnectToServer());
    EXPECT_TRUE(NetManager::Send(request).IsEmpty());
    EXPECT_THROW(NetManager::SendLogin(request), Json::NotSupportedError);
    // Gives anything that might have been queued a few frames to go out before the test claims
    // that nothing was sent.
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(SeenRequests().empty());
    EXPECT_EQ(request->Result, nullptr);
    EXPECT_FALSE(request->IsResultCorrect());

    // A session id of "null", or no network, counts as not logged in.
    NetManager::Initialize(Path(), NetMode::Version, nullptr);
    // The text "null" is compared as a string here; it is not a null pointer.
    NetManager::OnLoginSuccess("null", "s", "k");
    EXPECT_FALSE(NetManager::IsConnectToServer());
    NetManager::OnLoginSuccess("ss", "s", "k");
    EXPECT_TRUE(NetManager::IsConnectToServer());
    // The valid session from above is still in place, so only the lost network can turn the answer
    // to false.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(NetManager::IsConnectToServer());
}

TEST_F(RequestIdTest, RequestsOfOneFrameTravelInOnePost) {
    Login();
    // The first reply answers both rids of the batch: 91 with status 0 and data, 92 with status 4
    // and no data. The second reply is for the later batch.
    Reply({"[0,[[91,0,{\"a\":1}],[92,4]]]", "[0,[[12,0,[1]]]]"});
    auto quests = std::make_shared<RID91Request>();
    auto list = std::make_shared<RID92Request>();
    auto again = std::make_shared<RID91Request>();
    int opened = 0, closed = 0;
    NetManager::OnOpenMask = [&] { ++opened; };
    NetManager::OnCloseMask = [&] { ++closed; };
    // Both sends happen before a frame has run, which is what puts them into the same batch.
    std::vector<engine::CoroutineHandle> handles{NetManager::Send(quests), NetManager::Send(list)};
    EXPECT_TRUE(NetManager::Send(again).IsEmpty());  // the same rid in one batch is dropped
    RunUntilDone(handles);

    std::vector<Seen> seen = SeenRequests();
    ASSERT_EQ(seen.size(), 1u);
    // The posted array holds the packets in sending order, the session id, the sequence number and
    // the key. The first batch after login carries 2.
    EXPECT_EQ(seen[0].c, "[[[91,null],[92,null]],\"ss\",2,\"kk\"]");
    EXPECT_EQ(seen[0].cookie, "PHPSESSID=sess");
    EXPECT_EQ(quests->Status, 0);
    EXPECT_EQ(quests->Result.ToString(), "{\"a\":1}");
    EXPECT_TRUE(quests->IsResultCorrect());
    EXPECT_EQ(list->Status, 4);
    EXPECT_FALSE(list->IsResultCorrect());
    EXPECT_EQ(again->Result, nullptr);
    // Two accepted sends open and close the mask twice. The dropped duplicate does not open one,
    // and the later SendNoMask leaves the count at 2.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 2);

    // The next batch carries the next sequence number.
    auto reward = std::make_shared<RID12Request>(true);
    RunUntilDone({NetManager::SendNoMask(reward)});
    seen = SeenRequests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].c, "[[[12,[1]]],\"ss\",3,\"kk\"]");
    EXPECT_EQ(reward->Result.ToString(), "[1]");
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(errors_.empty());
}

// Whatever comes back, the coroutines must end and the control must be ready again. The cases
// share one login, so a control left busy by one reply would spoil the next.
TEST_F(RequestIdTest, EveryRequestIsReleasedWhateverTheReply) {
    struct Case {
        std::string reply;
        std::optional<NetConnectErrorType> error;
        std::string param;  // the error's parameters, written
        bool firstAnswered;
    };
    // A non-zero first element is an error whose values become the parameters, so [7,9] reports
    // "7,9". An entry for rid 55, which nobody waits for, is skipped without an error. An empty
    // body counts as a missing status, while a failed post counts as a null result.
    const Case cases[] = {
        {"[7]", NetConnectErrorType::EXCEPTION_STATUS, "7", false},
        {"[7,9]", NetConnectErrorType::EXCEPTION_STATUS, "7,9", false},
        {"{\"a\":1}", NetConnectErrorType::NO_STATUS, "", false},
        {"", NetConnectErrorType::NO_STATUS, "", false},
        {"[0,[[91,0,{}]]]", std::nullopt, "", true},
        {"[0,[[55,0,{}]]]", std::nullopt, "", false},
        {"[0", NetConnectErrorType::RESULT_JSON_DECODE_ERROR, "", false},
        {"500", NetConnectErrorType::RESULT_IS_NULL, "", false},
        {"hang", NetConnectErrorType::RESULT_IS_NULL, "", false},  // no progress: a time-out
    };
    Login();
    for (const Case& c : cases) {
        // Only the hanging reply may run into the no-progress time-out, however slow the machine.
        NetBaseControl::SetNoProgressTimeoutMilliseconds(c.reply == "hang" ? 100 : 60000);
        errors_.clear();
        Reply({c.reply});
        auto first = std::make_shared<RID91Request>();
        auto second = std::make_shared<RID92Request>();
        RunUntilDone({NetManager::Send(first), NetManager::Send(second)});
        EXPECT_EQ(first->Result != nullptr, c.firstAnswered) << c.reply;
        // No reply in the table has an entry for rid 92, so the second request must finish without
        // a result even when the first one gets its own.
        EXPECT_EQ(second->Result, nullptr) << c.reply;
        // Checked with ASSERT because the lines below read the first error.
        ASSERT_EQ(errors_.size(), c.error ? 1u : 0u) << c.reply;
        if (c.error) {
            EXPECT_EQ(errors_[0].ErrType, *c.error) << c.reply;
            std::string param;
            for (const engine::Any& item : errors_[0].Param) {
                if (!param.empty()) param += ",";
                // Parameters are either a 32-bit integer or a Json value; both are turned into
                // text here so that the table can list them as plain strings.
                param += item.Is<int32_t>() ? std::to_string(item.As<int32_t>()) : item.As<Json>().ToString();
            }
            EXPECT_EQ(param, c.param) << c.reply;
        }
        EXPECT_EQ(NetManager::Control()->status(), NetStatus::READY) << c.reply;
    }
}

TEST_F(RequestIdTest, FailureHandlerDecidesOnResendingTheSameBytes) {
    int asked = 0;
    // The handler is a coroutine: it waits one frame before deciding, so the control has to let it
    // finish before reading IsResend. The first failure asks for a resend, the second does not.
    Login([&](std::shared_ptr<NetBaseControl::NetFailResult> result) -> engine::Coroutine {
        ++asked;
        co_yield nullptr;
        result->IsResend = asked == 1;
    });
    Reply({"500"});
    auto request = std::make_shared<RID93Request>(Json::Parse("[1,2]"));
    RunUntilDone({NetManager::Send(request)});
    const std::vector<Seen> seen = SeenRequests();
    ASSERT_EQ(seen.size(), 2u);
    // A resend repeats the batch unchanged, sequence number 2 included, and does not take a new
    // number.
    EXPECT_EQ(seen[0].c, seen[1].c);
    EXPECT_EQ(seen[0].c, "[[[93,[1,2]]],\"ss\",2,\"kk\"]");
    EXPECT_EQ(asked, 2);
    // Two posts failed, yet just one error event was raised for the request as a whole.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].ErrType, NetConnectErrorType::RESULT_IS_NULL);
    EXPECT_EQ(request->Result, nullptr);
}

// The fourth element of a reply entry is the system part. It goes to the listeners while the
// request's Result is still null, so a listener cannot count on the reply data being there.
TEST_F(RequestIdTest, SystemElementIsDispatchedBeforeTheRequestGetsItsEntry) {
    Login();
    Reply({"[0,[[91,0,{\"q\":1},{\"notice\":\"hi\"}]]]"});
    auto request = std::make_shared<RID91Request>();
    std::vector<std::string> sys;
    NetSystemEvent::AddCallback([&](const Json& data) {
        sys.push_back(data.ToString());
        EXPECT_EQ(request->Result, nullptr);
    });
    RunUntilDone({NetManager::Send(request)});
    EXPECT_EQ(sys, std::vector<std::string>{"{\"notice\":\"hi\"}"});
    EXPECT_EQ(request->Result.ToString(), "{\"q\":1}");
}

TEST_F(RequestIdTest, OfflineControlAnswersFromSamples) {
    // In this mode nothing is posted, so the address is not used, and empty login values are
    // enough to count as connected.
    NetManager::Initialize("unused", NetMode::Debug, nullptr);
    NetManager::OnLoginSuccess("", "", "");
    EXPECT_TRUE(NetManager::IsConnectToServer());
    auto quests = std::make_shared<RID92Request>();
    auto none = std::make_shared<NoSample>();
    RunUntilDone({NetManager::Send(quests), NetManager::Send(none)});
    EXPECT_TRUE(quests->IsResultCorrect());
    EXPECT_EQ(quests->Result["ah"].Count(), 13);
    // A class that supplies no sample still completes, but ends up without a result.
    EXPECT_EQ(none->Result, nullptr);
    EXPECT_TRUE(SeenRequests().empty());
}

// The first reply covers rids 1 and 2 of the three that wait. Because 3 is missing, none is
// applied, not even the complete entry for 1, yet the queue is emptied and the control becomes
// ready.
TEST_F(RequestIdTest, ObjectProtocolAppliesNoEntryWhenSomeAreMissing) {
    auto control = std::make_shared<NetControlV1>(Path());
    control->OnLoginSuccess("ss", "sess", "kk");
    Reply({"{\"status\":0,\"seq\":1,\"cmds\":[{\"rid\":1,\"status\":0,\"data\":[1]},{\"rid\":2,\"status\":0}]}",
           "{\"status\":0,\"seq\":2,\"cmds\":[{\"rid\":1,\"status\":3,\"data\":[1],\"sys\":5}]}"});
    std::vector<std::shared_ptr<V1Request>> requests;
    auto buffer = std::make_shared<RequestBuf>();
    for (int32_t rid : {1, 2, 3}) {
        requests.push_back(std::make_shared<V1Request>(rid));
        buffer->queue.Add(rid, std::make_shared<WaitForRequest>(requests.back()));
    }
    CoroutineV2::StartCoroutine(control->SendGameRequests(buffer));
    // No frame has run yet: the control is busy as soon as the coroutine starts.
    EXPECT_EQ(control->status(), NetStatus::BUSY);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return buffer->queue.Count() == 0; }, engine::RunLimit::Frames(3000)));
    for (const auto& request : requests) EXPECT_EQ(request->Result, nullptr);
    EXPECT_EQ(control->status(), NetStatus::READY);

    std::vector<std::string> sys;
    NetSystemEvent::AddCallback([&](const Json& data) { sys.push_back(data.ToString()); });
    auto single = std::make_shared<RequestBuf>();
    // Request 1 can be used again because the incomplete reply left it untouched. This time the
    // reply covers the whole batch, so status 3 and the data are applied.
    single->queue.Add(1, std::make_shared<WaitForRequest>(requests[0]));
    CoroutineV2::StartCoroutine(control->SendLoginRequests(single));
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return single->queue.Count() == 0; }, engine::RunLimit::Frames(3000)));
    EXPECT_EQ(requests[0]->Status, 3);
    EXPECT_EQ(requests[0]->Result.ToString(), "[1]");
    EXPECT_EQ(sys, std::vector<std::string>{"5"});

    const std::vector<Seen> seen = SeenRequests();
    ASSERT_EQ(seen.size(), 2u);
    // The sequence number starts at 1 here and goes up by one with the next batch, even though the
    // first reply was not applied.
    EXPECT_EQ(seen[0].cmd,
              "{\"cmds\":[{\"rid\":1,\"data\":10},{\"rid\":2,\"data\":20},{\"rid\":3,\"data\":30}],"
              "\"ssid\":\"ss\",\"seq\":1}");
    EXPECT_EQ(seen[0].cookie, "PHPSESSID=sess");
    EXPECT_EQ(seen[1].cmd, "{\"cmds\":[{\"rid\":1,\"data\":10}],\"ssid\":\"ss\",\"seq\":2}");
    EXPECT_EQ(seen[1].cookie, "");  // login batches carry no headers
}

TEST(RequestIdRecords, PacketsAndReplyEntries) {
    Mail mail;
    struct Case {
        std::shared_ptr<INetRequest> request;
        std::string packet;
    };
    // Each row fixes the exact packet for a set of constructor arguments. A null mail gives [0] in
    // place of its two ids, RID181 sends only its first argument, and true travels as 1. The
    // registration request uses the object form with rid 0, while the others are arrays.
    const Case cases[] = {
        {std::make_shared<RID91Request>(), "[91,null]"},
        {std::make_shared<RID17Request>(nullptr), "[17,[0]]"},
        {std::make_shared<RID17Request>(&mail), "[17,[5,9]]"},
        {std::make_shared<RID181Request>(100, 7), "[181,[100]]"},
        {std::make_shared<RID12Request>(true), "[12,[1]]"},
        {std::make_shared<RID2Request>(LoginPlatform::Facebook, "tk"), "[2,[1,\"tk\"]]"},
        {std::make_shared<RID10Request>(engine::ObjectArray{engine::Any(1), engine::Any(std::string("a"))}),
         "[10,[1,\"a\"]]"},
        {LoginRequest::Register(GamePlatform::Google, "acc", "pw"),
         "{\"rid\":0,\"data\":[\"register\",[1,\"acc\",\"pw\"]]}"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.request->GetRequestPacketProtocol().ToString(), c.packet);

    RID91Request answered;
    // An entry with only rid and status is valid: 4 is taken as the status and the request counts
    // as failed.
    answered.SetResultData(Json::Parse("[91,4]"));
    EXPECT_EQ(answered.Status, 4);
    EXPECT_FALSE(answered.IsResultCorrect());
    BaseRequest v1;
    v1.SetResultData(Json::Parse("{\"rid\":3,\"status\":2,\"data\":[1]}"));
    EXPECT_EQ(v1.Status, 2);
    EXPECT_EQ(v1.Result.ToString(), "[1]");
    EXPECT_THROW(v1.GetRequestId(), NotImplementedError);
    EXPECT_THROW(BaseRequestV2().GetRequestId(), NotImplementedError);
    EXPECT_EQ(NoSample().GetDebugData(), nullptr);
}

// A base asked for its id fails with the text that names the base a request class must override.
TEST(RequestIdRecords, ABaseAskedForItsIdNamesTheBaseToOverride) {
    // Takes the request by reference to its base, so the override of the object passed in is the
    // one that runs. The last return is reached only if nothing was thrown, and its text then
    // makes the comparison fail.
    auto refusal = [](INetRequest&& request) {
        try {
            request.GetRequestId();
        } catch (const NotImplementedError& error) {
            return std::string(error.what());
        }
        return std::string("no refusal");
    };
    EXPECT_EQ(refusal(BaseRequest()), "繼承BaseRequest必須覆寫Rid");
    EXPECT_EQ(refusal(BaseRequestV2()), "繼承BaseRequestV2必須覆寫Rid");
}

TEST(TransportEvents, EachTypeHasItsOwnList) {
    NetConnectErrorEvent::RemoveAllCallbacks();
    NetConnectEvent::RemoveAllCallbacks();
    int errors = 0, connects = 0;
    // Kept in a variable because RemoveCallback needs the same callback object again to find its
    // entry.
    NetConnectErrorEvent::Callback onError([&](const NetConnectErrorEvent&) { ++errors; });
    NetConnectErrorEvent::DispatchEvent(NetConnectErrorEvent());  // nobody listens
    NetConnectErrorEvent::AddCallback(onError);
    // Adding the same callback twice registers it twice, so the single dispatch that follows
    // brings the count to 2.
    NetConnectErrorEvent::AddCallback(onError);
    NetConnectEvent::AddCallback([&](const NetConnectEvent&) { ++connects; });
    NetConnectErrorEvent::DispatchEvent(NetConnectErrorEvent(NetConnectErrorType::NO_STATUS, {}));
    EXPECT_EQ(errors, 2);
    // Removes one of the two registrations, so the next dispatch adds just one and the count
    // becomes 3.
    NetConnectErrorEvent::RemoveCallback(onError);
    NetConnectErrorEvent::DispatchEvent(NetConnectErrorEvent());
    EXPECT_EQ(errors, 3);
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(NetMaskData(NetMaskType::TYPE_2, {}).MaskPriority(), 2);
    // These callbacks refer to local variables and this test has no fixture to clean up after it,
    // so they must go before it returns.
    NetConnectErrorEvent::RemoveAllCallbacks();
    NetConnectEvent::RemoveAllCallbacks();
}

}  // namespace

namespace {

// The ping goes to the test host unless the app runs against production: each setting names the
// fixture's listener in turn, the other an address that does not read.
TEST_F(RequestIdTest, CheckPingTimesTheHostOfTheServerTypeAndReportsNoAnswerAsMinusOne) {
    const std::string listener = "127.0.0.1:" + std::to_string(port_);
    struct Case {
        bool production;
        std::string pro, test;
        bool answered;
    };
    // The last two rows point the setting that is not in use at the listener. They must get no
    // answer, which shows that the ping does not fall back to the other address.
    const Case cases[] = {{false, "none", listener, true},
                          {true, listener, "none", true},
                          {true, "none", listener, false},
                          {false, listener, "127.0.0.1:0", false}};
    for (const Case& c : cases) {
        engine::Settings::SetOverride("lobby", "PingAddressPro", nlohmann::json(c.pro));
        engine::Settings::SetOverride("lobby", "PingAddressTest", nlohmann::json(c.test));
        // Refers to the loop's current case, so the hook is valid only while the loop runs and is
        // cleared after it.
        NetManager::IsProductionServer = [&c] { return c.production; };
        // Starts out unset, so a callback that was not called can be told from one that reported
        // -1.
        std::optional<float> time;
        const engine::CoroutineHandle ping =
            CoroutineV2::StartCoroutine(NetManager::CheckPing([&time](float measured) { time = measured; }));
        RunUntilDone({ping});
        ASSERT_TRUE(time) << c.pro << " " << c.test;
        EXPECT_EQ(*time >= 0, c.answered) << c.pro << " " << c.test << ": " << *time;
    }
    // The overrides and the hook are static and would otherwise still be in force for tests that
    // run later.
    engine::Settings::SetOverride("lobby", "PingAddressPro", std::nullopt);
    engine::Settings::SetOverride("lobby", "PingAddressTest", std::nullopt);
    NetManager::IsProductionServer = nullptr;
}

}  // namespace
