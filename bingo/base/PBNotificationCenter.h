#pragma once

#include "bingo/base/INotification.h"
#include "bingo/base/Notification.h"
#include "engine/runtime/OrderedMap.h"

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

// The bingo code's synchronous observer centre keyed by integer codes. Main thread only.
class PBNotificationCenter {
public:
    // Created on first use and kept for the whole run.
    static PBNotificationCenter& Instance();

    // Appends `ob` to the code's receivers; a receiver already there is not added again.
    void Attach(INotification* ob, int32_t iMsgCode);
    // Removes `ob` from the code; a code left without receivers is removed.
    void Detach(INotification* ob, int32_t iMsgCode);
    // Removes `ob` from every code (done by INotification's destructor).
    void DetachAll(INotification* ob);

    // Calls every receiver of the code, in attach order, as the list stood when the post began.
    // A receiver's exception ends the dispatch and reaches the poster.
    void PostNotification(const Notification& notify);
    void PostNotification(const void* sender, int32_t iMsgCode);
    void PostNotification(const void* sender, int32_t iMsgCode, const std::string& data);
    void PostNotification(const void* sender, int32_t iMsgCode, const char* data);
    void PostNotification(const void* sender, int32_t iMsgCode, int32_t data);
    void PostNotification(const void* sender, int32_t iMsgCode, float data);
    void PostNotification(const void* sender, int32_t iMsgCode, bool data);

    bool HasReceivers(int32_t iMsgCode) const { return m_dic_Notification.ContainsKey(iMsgCode); }
    // A debugging dump: one line per code with its receiver count.
    std::string ToString();

private:
    PBNotificationCenter() = default;

    engine::OrderedMap<int32_t, std::vector<INotification*>> m_dic_Notification;
    std::string m_sbLog;
    // Receivers destroyed while a dispatch that copied them is running: skipped by it.
    int dispatchDepth_ = 0;
    // The receiver lists as each running dispatch copied them, one per nesting depth, kept for the
    // next dispatch at that depth (a deque, so a nested dispatch adding one moves none).
    std::deque<std::vector<INotification*>> snapshots_;
    std::unordered_set<INotification*> destroyedDuringDispatch_;
};
