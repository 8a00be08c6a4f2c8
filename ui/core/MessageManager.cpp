#include "ui/core/MessageManager.h"

#include "core/DebugEx.h"
#include "core/extensions/ListExtension.h"
#include "core/routine/CoroutineV2.h"
#include "engine/object/Ref.h"
#include "ui/core/UIManager.h"

using namespace engine;

namespace {

struct State {
    std::string _resMsgPath;
    Ref<GameObject> _sysParent;
    Ref<BaseMessage> _sysMessage;
    // The dialog answered last: it is destroyed at the end of its frame.
    Ref<BaseMessage> _closing;
    std::deque<std::shared_ptr<MessageData>> _messageQueue;
    std::weak_ptr<MessageData> _lastAdded;
    bool _isLoading = false;
};

State& S() {
    static State state;
    return state;
}

void SetLayer(bool active) {
    if (GameObject* layer = S()._sysParent.Get()) layer->SetActive(active);
}

}  // namespace

void MessageManager::Initialize(GameObject* sysParent, std::string resMsgPath) {
    S()._sysParent = sysParent;
    S()._resMsgPath = std::move(resMsgPath);
    S()._sysMessage = nullptr;
    S()._closing = nullptr;
    S()._isLoading = false;
}

void MessageManager::AddMessage(std::shared_ptr<MessageData> data) {
    if (!data) return;
    DebugEx::Log("註冊一個系統訊息[ ", data->ResName(), " ], 總訊息量[ ", S()._messageQueue.size(), " ]");
    S()._lastAdded = data;
    S()._messageQueue.push_back(std::move(data));
    CoroutineV2::StartCoroutine(ShowMessage());
}

Coroutine MessageManager::ShowMessage() {
    State& s = S();
    // The next dialog waits for the answered one to be gone, so the two never share the layer and
    // the layer coming back on cannot show the answered one again. Its destroy lands at the end of
    // its frame, or of the next one when it was answered between frames.
    for (int32_t frames = 0; s._closing && !s._messageQueue.empty() && frames < 2; ++frames) co_yield nullptr;
    // A record whose dialog cannot be made is dropped and the next one tried, so a broken
    // template never stalls the queue.
    while (!s._messageQueue.empty() && !HasMessage() && !s._isLoading) {
        SetLayer(true);
        std::shared_ptr<MessageData> data = ListExtension::ExRemoveAt(s._messageQueue, 0);
        DebugEx::Log("顯示一個系統訊息[ ", data->ResName(), " ], 剩下訊息量[ ", s._messageQueue.size(), " ]");
        s._isLoading = true;
        // A dialog answered while it was still coming on is not kept: it is closing already.
        UIManager::Completion keep = [](UIPanel* panel) {
            auto* dialog = dynamic_cast<BaseMessage*>(panel);
            if (dialog && dialog->Data()) S()._sysMessage = dialog;
        };
        // Named first: g++ 12 cannot hold a braced list across a co_yield.
        ObjectArray initData;
        initData.push_back(Any(data));
        std::string path = s._resMsgPath + data->ResName();
        co_yield UIManager::Create(s._sysParent.Get(), path, initData, keep);
        s._isLoading = false;
        if (HasMessage()) co_return;
        if (s._messageQueue.empty()) SetLayer(false);
    }
}

bool MessageManager::HasMessage() { return static_cast<bool>(S()._sysMessage); }

void MessageManager::ClearMessage(const BaseMessage* closing) {
    if (!closing || S()._sysMessage.Get() != closing) return;
    S()._closing = S()._sysMessage;
    S()._sysMessage = nullptr;
    SetLayer(false);
    CoroutineV2::StartCoroutine(ShowMessage());
}

void MessageManager::ClearAllMessage() {
    S()._sysMessage = nullptr;
    SetLayer(false);
    S()._messageQueue.clear();
}

void MessageManager::Withdraw(const std::shared_ptr<MessageData>& data) {
    if (!data) return;
    State& s = S();
    std::erase(s._messageQueue, data);
    BaseMessage* shown = s._sysMessage.Get();
    if (!shown || shown->Data() != data) return;
    Object::Destroy(shown->gameObject());
    s._closing = s._sysMessage;
    s._sysMessage = nullptr;
    SetLayer(false);
    CoroutineV2::StartCoroutine(ShowMessage());
}

std::weak_ptr<MessageData> MessageManager::LastAdded() { return S()._lastAdded; }

BaseMessage* MessageManager::CurrentMessage() { return S()._sysMessage.Get(); }
size_t MessageManager::QueuedCount() { return S()._messageQueue.size(); }
