// One connection's framing on any byte stream, cut into receives of the sizes the first bytes
// choose: every complete message is deciphered and decoded, or refused; bad framing ends the
// connection with MessageException; nothing else escapes.
#include "bingo/net/AbstractMessage.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/net/MessageException.h"
#include "bingo/net/SocketStateObject.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

void Consume(std::unique_ptr<AbstractMessage> message) {
    if (!message) return;
    try {
        (void)static_cast<KorvaneMessage&>(*message).ReceiveData();
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // Receive sizes cycle through 1..256, chosen by the first two bytes.
    const size_t steps[] = {static_cast<size_t>(data[0]) + 1, static_cast<size_t>(data[1]) + 1};
    data += 2;
    size -= 2;
    SocketStateObject state;
    try {
        for (size_t offset = 0, turn = 0; offset < size; ++turn) {
            const size_t take = std::min(steps[turn % 2], size - offset);
            std::copy(data + offset, data + offset + take, state.buffer.begin());
            offset += take;
            Consume(AbstractMessage::TryReadMessage(std::make_unique<KorvaneMessage>(), state, take));
            while (state.pendingBuffer) {
                Consume(AbstractMessage::TryReadMessage(std::make_unique<KorvaneMessage>(), state, 0));
            }
        }
    } catch (const MessageException&) {
    } catch (const std::bad_alloc&) {
        std::abort();
    }
    return 0;
}
