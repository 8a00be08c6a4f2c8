/*
 * Delivers messages to receivers registered under integer codes, directly on the poster's call
 * stack. The convenience overloads wrap their payload in a Notification and pass it to the
 * overload that takes one. That overload walks a copy of the receiver list, so handlers may
 * attach, detach, post again or destroy receivers meanwhile. The depth count and destroyed set tie
 * DetachAll to running dispatches.
 */
#include "bingo/base/PBNotificationCenter.h"

#include <algorithm>

// The centre holds raw pointers, so this keeps dead receivers out of its lists.
INotification::~INotification() { PBNotificationCenter::Instance().DetachAll(this); }

PBNotificationCenter& PBNotificationCenter::Instance() {
    // Never destroyed, so receivers that outlive static destruction can still detach.
    static PBNotificationCenter* instance = new PBNotificationCenter();
    return *instance;
}

void PBNotificationCenter::Attach(INotification* ob, int32_t iMsgCode) {
    if (!ob) return;
    std::vector<INotification*>& list = m_dic_Notification[iMsgCode];
    if (std::find(list.begin(), list.end(), ob) == list.end()) list.push_back(ob);
}

// A receiver detached here during a dispatch that already copied it is still called, because only
// DetachAll marks receivers to be skipped.
void PBNotificationCenter::Detach(INotification* ob, int32_t iMsgCode) {
    std::vector<INotification*>* list = m_dic_Notification.Find(iMsgCode);
    if (!list) return;
    std::erase(*list, ob);
    if (list->empty()) m_dic_Notification.Remove(iMsgCode);
}

void PBNotificationCenter::DetachAll(INotification* ob) {
    for (auto it = m_dic_Notification.begin(); it != m_dic_Notification.end();) {
        std::erase(it->second, ob);
        it = it->second.empty() ? m_dic_Notification.erase(it) : std::next(it);
    }
    if (dispatchDepth_ > 0) destroyedDuringDispatch_.insert(ob);
}

void PBNotificationCenter::PostNotification(const Notification& notify) {
    const std::vector<INotification*>* list = m_dic_Notification.Find(notify.m_iMsgCode);
    if (!list) return;
    // Depth grows by one per nested post, so one new list is enough: the outer post uses index 0,
    // a post from its handler index 1.
    if (snapshots_.size() <= static_cast<size_t>(dispatchDepth_)) snapshots_.emplace_back();
    std::vector<INotification*>& receivers = snapshots_[static_cast<size_t>(dispatchDepth_)];
    receivers.assign(list->begin(), list->end());
    struct Depth {
        PBNotificationCenter& centre;
        explicit Depth(PBNotificationCenter& c) : centre(c) { ++centre.dispatchDepth_; }
        ~Depth() {
            // Cleared only when the outermost dispatch ends, because outer copies may still name a
            // receiver destroyed in an inner one. Doing this in a destructor keeps the count right
            // when a handler throws.
            if (--centre.dispatchDepth_ == 0) centre.destroyedDuringDispatch_.clear();
        }
    } depth(*this);
    for (INotification* receiver : receivers) {
        if (destroyedDuringDispatch_.count(receiver)) continue;
        receiver->OnNotify(notify);
    }
}

void PBNotificationCenter::PostNotification(const void* sender, int32_t iMsgCode) {
    PostNotification(Notification(sender, iMsgCode));
}
void PBNotificationCenter::PostNotification(const void* sender, int32_t iMsgCode, const std::string& data) {
    PostNotification(Notification(sender, iMsgCode, engine::Any(data)));
}
// Without this overload a string literal would pick the bool one, since the built-in pointer
// conversion outranks building a std::string. data must not be null.
void PBNotificationCenter::PostNotification(const void* sender, int32_t iMsgCode, const char* data) {
    PostNotification(Notification(sender, iMsgCode, engine::Any(std::string(data))));
}
void PBNotificationCenter::PostNotification(const void* sender, int32_t iMsgCode, int32_t data) {
    PostNotification(Notification(sender, iMsgCode, engine::Any(data)));
}
void PBNotificationCenter::PostNotification(const void* sender, int32_t iMsgCode, float data) {
    PostNotification(Notification(sender, iMsgCode, engine::Any(data)));
}
void PBNotificationCenter::PostNotification(const void* sender, int32_t iMsgCode, bool data) {
    PostNotification(Notification(sender, iMsgCode, engine::Any(data)));
}

std::string PBNotificationCenter::ToString() {
    m_sbLog.clear();
    for (const auto& [code, receivers] : m_dic_Notification) {
        m_sbLog += std::to_string(code) + ": " + std::to_string(receivers.size()) + " receiver(s)\n";
    }
    return m_sbLog;
}
