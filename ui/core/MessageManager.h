#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "ui/core/BaseMessage.h"
#include "ui/core/MessageData.h"

#include <deque>
#include <memory>
#include <string>

// The system-message layer: records are queued and their dialogs shown one at a time, each only
// after the one before it has closed.
class MessageManager {
public:
    static void Initialize(engine::GameObject* sysParent, std::string resMsgPath);
    static void AddMessage(std::shared_ptr<MessageData> data);
    static engine::Coroutine ShowMessage();
    static bool HasMessage();
    // `closing` has been answered; when it is the dialog shown, the next record comes. A dialog the
    // manager has already let go of (cleared with the rest) changes nothing.
    static void ClearMessage(const BaseMessage* closing);
    // Drops the waiting records and lets go of the shown dialog, which stays until it is answered:
    // the caller is that dialog's own answer (the forced logout's), after which it clears itself.
    // Let go of, its answer or timer no longer touches the dialogs shown after it.
    static void ClearAllMessage();

    // Takes one record off, queued or shown, unanswered: its callbacks never run. A record
    // answered or let go of already changes nothing.
    static void Withdraw(const std::shared_ptr<MessageData>& data);
    // The record added last, while it lives.
    static std::weak_ptr<MessageData> LastAdded();

    static BaseMessage* CurrentMessage();
    static size_t QueuedCount();
};
