#pragma once

#include "engine/reflect/Delegate.h"

#include <memory>

class AbstractMessage;
class AbstractTcpSocketClientHandler;

using HandlerPtr = std::shared_ptr<AbstractTcpSocketClientHandler>;
using MessagePtr = std::shared_ptr<AbstractMessage>;

// A complete message arrived on `handler`.
using ReceiveMessageDelegate = engine::Delegate<void(const HandlerPtr& handler, const MessagePtr& message)>;
// A connection event concerning `handler`.
using SocketConnectionDelegate = engine::Delegate<void(const HandlerPtr& handler)>;
