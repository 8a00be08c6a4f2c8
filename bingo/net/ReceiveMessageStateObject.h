#pragma once

#include "bingo/net/SocketDelegates.h"

// One complete message waiting for its connection's dequeuer.
struct ReceiveMessageStateObject {
    HandlerPtr Handler;
    MessagePtr Message;
};
