#pragma once

#include "bingo/base/Notification.h"

// A receiver of the bingo notification centre. It is detached from every code when destroyed, so
// the centre never calls a released receiver.
class INotification {
public:
    virtual ~INotification();
    virtual void OnNotify(const Notification& notify) = 0;

protected:
    INotification() = default;
    INotification(const INotification&) = default;
    INotification& operator=(const INotification&) = default;
};
