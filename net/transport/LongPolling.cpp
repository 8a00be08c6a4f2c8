#include "net/transport/LongPolling.h"

#include "core/routine/CoroutineV2.h"
#include "engine/http/WebRequest.h"
#include "engine/runtime/ErrorBoundary.h"
#include "net/json/JsonMapper.h"

#include <vector>

void LongPolling::Initialize(const std::string& serverPath) { _path = serverPath + "sub/"; }

void LongPolling::RegistryChannel(const std::string& channelName, Callback callback) {
    if (channelName.empty()) return;
    if (!_channels.ContainsKey(channelName)) {
        _channels.Set(channelName, {});
        Restart();
    }
    _channels.At(channelName).Add(std::move(callback));
}

void LongPolling::UnregistryChannel(const std::string& channelName, const Callback& callback) {
    if (channelName.empty() || !_channels.ContainsKey(channelName)) return;
    auto& handler = _channels.At(channelName);
    handler.Remove(callback);
    if (handler.Count() == 0) {
        _channels.Remove(channelName);
        Restart();
    }
}

bool LongPolling::IsPolling() { return _task && !_task->isDone(); }

void LongPolling::Reset() {
    if (_task) _task->Stop(true);
    _task.reset();
    _channels.Clear();
    _restart = false;
    _time = "0";
    _tag = "1";
    _path.clear();
}

void LongPolling::Restart() {
    if (!IsPolling()) {
        _restart = false;
        _task = CoroutineV2::Single(PollLoop());
        _task->Start(nullptr);
    } else {
        _restart = true;
    }
}

std::string LongPolling::Address() {
    std::string address = _path;
    bool first = true;
    for (const auto& channel : _channels) {
        if (!first) address += "/";
        address += channel.first;
        first = false;
    }
    // The tag is escaped too: a tag with a space or "&" would otherwise break the address.
    return address + "?e=" + engine::WebRequest::EscapeURL(_tag) + "&t=" + engine::WebRequest::EscapeURL(_time);
}

engine::Coroutine LongPolling::PollLoop() {
    while (!_channels.Empty()) {
        auto request = engine::WebRequest::Get(Address());
        request->SendWebRequest();
        while (!request->isDone() && !_restart) co_yield nullptr;
        if (_restart) {
            // The open request is abandoned: its answer is never read.
            _restart = false;
            request->Dispose();
            continue;
        }
        std::string text;
        if (request->result() == engine::WebRequest::Result::Success && request->downloadHandler())
            text = request->downloadHandler()->text();
        if (text.empty()) continue;
        // Several message objects separated by commas form one array; entries that are not
        // objects are no messages and are skipped, so they cannot blank the query.
        std::vector<std::pair<Json, std::shared_ptr<MessageWrapper>>> messages;
        try {
            const Json list = Json::Parse("[" + text + "]");
            for (int32_t i = 0; i < list.Count(); ++i) {
                const Json entry = list[i];
                if (entry.IsObject()) messages.emplace_back(entry, entry.To<std::shared_ptr<MessageWrapper>>());
            }
        } catch (const std::exception&) {
            continue;  // a reply that is no list of messages delivers nothing
        }
        for (const auto& [entry, message] : messages) {
            if (const auto* handler = _channels.Find(message->channel)) {
                const engine::MulticastDelegate<void(const Json&)> callbacks = *handler;
                // A handler's error stops neither the loop nor the later messages.
                engine::Contain([&] { callbacks.Invoke(message->message); });
            }
            // A message without its time or tag leaves the one before.
            if (entry.ContainsKey("t")) _time = message->time;
            if (entry.ContainsKey("e")) _tag = message->etag;
        }
    }
    _time = "0";
    _tag = "1";
}

ENGINE_TYPE(LongPolling::MessageWrapper, "LongPolling.MessageWrapper") {
    using Message = LongPolling::MessageWrapper;
    JsonMapper::Field(type, "channel", &Message::channel, {JsonNameAttribute("c")});
    JsonMapper::Field(type, "etag", &Message::etag, {JsonNameAttribute("e")});
    JsonMapper::Field(type, "message", &Message::message, {JsonNameAttribute("m")});
    JsonMapper::Field(type, "time", &Message::time, {JsonNameAttribute("t")});
}
