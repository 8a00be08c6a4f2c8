#pragma once

#include "bingo/net/SocketDelegates.h"

// One complete message on its way to the connection's consumer.
struct ReceiveMessageStateObject {
    HandlerPtr Handler;
    MessagePtr Message;
};
