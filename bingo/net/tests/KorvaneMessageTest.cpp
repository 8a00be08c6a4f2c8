/*
 * Checks how messages are enciphered and framed, without a socket: messages become envelopes of a
 * 14-byte header and an enciphered body, and are read back. Feed plays the receive loop, copying
 * chunks into a SocketStateObject and calling AbstractMessage::TryReadMessage as long as bytes are
 * pending; what it cuts out is deciphered later, when Decode calls ReceiveData. A partial header
 * or body lives in the state between calls, so reusing a state continues the same stream and a
 * clean start needs a new one. The port tests change process-wide settings and have to put them
 * back.
 */
#include "bingo/net/BingoDictionaryConvert.h"
#include "bingo/net/KorvaneHeader.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/net/KorvaneSettings.h"
#include "bingo/net/MessageException.h"
#include "bingo/net/SocketStateObject.h"
#include "bingo/net/tests/NetTestSupport.h"
#include "engine/runtime/Crypto.h"
#include "engine/runtime/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using engine::Any;
using Bytes = std::vector<uint8_t>;

// Takes two digits at a time, so "5a51" gives 0x5A, 0x51. An odd last digit is dropped by the i +
// 1 bound, and std::stoi throws on a pair that holds no hex number.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Feeds `chunks` to one connection's framing as separate receives; returns the messages cut out.
std::vector<std::unique_ptr<AbstractMessage>> Feed(SocketStateObject& state, const std::vector<Bytes>& chunks) {
    std::vector<std::unique_ptr<AbstractMessage>> out;
    for (const Bytes& chunk : chunks) {
        // The copy below has no bound of its own, so callers must cut their chunks to at most
        // BufferSize.
        EXPECT_LE(chunk.size(), SocketStateObject::BufferSize);
        // Stale bytes beyond the received count must never be read as message bytes.
        std::fill(state.buffer.begin(), state.buffer.end(), uint8_t{0xEE});
        std::copy(chunk.begin(), chunk.end(), state.buffer.begin());
        auto message = AbstractMessage::TryReadMessage(std::make_unique<KorvaneMessage>(), state, chunk.size());
        if (message) out.push_back(std::move(message));
        // One receive can hold several messages, but a call returns at most one. While
        // pendingBuffer is set, a call with a count of 0 goes on with the bytes left over; without
        // this loop the next chunk would be copied in before they were used.
        while (state.pendingBuffer) {
            message = AbstractMessage::TryReadMessage(std::make_unique<KorvaneMessage>(), state, 0);
            if (message) out.push_back(std::move(message));
        }
    }
    return out;
}

// Cuts must ascend and stay within the bytes. The end is added as the last cut, so an empty list
// gives one chunk with everything; 10 bytes with cuts {5} give [0, 5) and [5, 10).
std::vector<Bytes> Split(const Bytes& bytes, std::vector<size_t> cuts) {
    std::vector<Bytes> chunks;
    size_t start = 0;
    cuts.push_back(bytes.size());
    for (size_t cut : cuts) {
        chunks.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                            bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        start = cut;
    }
    return chunks;
}

// The command under key 7 tells messages apart after a round trip; the other two entries send a
// plain int and an int array along with it.
MessageDictionary Request(int32_t command) {
    return {{104, Any(int32_t{5})}, {7, Any(command)}, {10, Any(std::vector<int32_t>{1, 2, 3})}};
}

// Returns a copy, so the dictionary outlives the message. A body that cannot be read throws from
// this call and not from the framing; a message of another type fails the cast with std::bad_cast.
MessageDictionary Decode(const AbstractMessage& message) {
    return dynamic_cast<const KorvaneMessage&>(message).ReceiveData();
}

// A header naming the body's key seed, followed by the body.
Bytes Envelope(const Bytes& body, uint8_t seed) {
    // The header takes its length from the body but cannot know the key, so the seed is set by
    // hand. Type and op keep their defaults, which the tests using this helper do not look at.
    KorvaneHeader header(body);
    header.SetByteEncryption(seed);
    Bytes envelope(14);
    header.Write(envelope, 0);
    envelope.insert(envelope.end(), body.begin(), body.end());
    return envelope;
}

TEST(KorvaneMessageTest, KeepAliveHasItsExactBytes) {
    MessageDictionary datas{{102, Any(int32_t{0})}};
    EXPECT_EQ(DictionaryConvert::SerialString(datas), "102^System.Int32^0\t");
    KorvaneMessage message(0, 102, datas, 7);
    // In order: magic 5a 51, 00, seed 07, type 00, op 66 (102), four zero bytes, then the length
    // 20 00 00 00, low byte first, which is 32. The 19-byte text is filled up to two 16-byte
    // blocks, so the whole has 14 + 32 = 46 bytes. The two literals are joined before parsing, and
    // the byte 63 straddles the break.
    Bytes expected = FromHex(
        "5a510007006600000000200000006"
        "3a780da0015e39e4cd48c0b99f585827bd224b142a45693fbb8e345fe9acc35");
    EXPECT_EQ(message.GetEnvelope(), expected);

    KorvaneMessage drawn = KorvaneMessage::KeepAliveMessage();
    Bytes envelope = drawn.GetEnvelope();
    // The seed is drawn here, so byte 3 and the body can differ between runs; the checks cover the
    // size and the fixed header bytes on both sides of the seed. The size is asserted first
    // because the slices below index into the envelope.
    ASSERT_EQ(envelope.size(), 46u);
    EXPECT_LE(envelope[3], 254);
    EXPECT_EQ(Bytes(envelope.begin(), envelope.begin() + 3), (Bytes{0x5A, 0x51, 0x00}));
    EXPECT_EQ(Bytes(envelope.begin() + 4, envelope.begin() + 14), (Bytes{0x00, 0x66, 0, 0, 0, 0, 0x20, 0, 0, 0}));
}

TEST(KorvaneMessageTest, KeyDerivesFromTheSeed) {
    struct Case {
        uint32_t seed;
        const char* keyText;
        const char* key;
    };
    // The envelope carries the seed and not the key, so both ends must derive the same key from
    // it. Pinning the text and the 16-byte key separately shows which of the two steps a change
    // has broken.
    const Case cases[] = {
        {0, "dmVsa2FyaW4tMA==", "85416822fab598e917be4e9a038ec5fa"},
        {7, "dmVsa2FyaW4tNw==", "78a3573b45bbc9eb4c752a8abb41e292"},
        {42, "dmVsa2FyaW4tNDI=", "6790aca29a6b51dc090ac61fdf17a695"},
        {254, "dmVsa2FyaW4tMjU0", "b699896ac1d2ef751e6bfde7707ca437"},
        {255, "dmVsa2FyaW4tMjU1", "bfcda5782508b6a5ac0809744f5e47b4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KorvaneMessage::KeyText(c.seed), c.keyText) << c.seed;
        EXPECT_EQ(engine::crypto::ToHex(KorvaneMessage::AesKey(c.seed)), c.key) << c.seed;
    }
}

// Reads the shipped settings, so it also fails if an earlier test left another settings directory
// in place.
TEST(KorvaneMessageTest, SettingsGiveTheHostPort) { EXPECT_EQ(KorvaneSettings::Port(), 7788); }

TEST(KorvaneMessageTest, APortOfZeroIsThePortTheHostTookOnceItHasTakenOne) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "korvane-port-zero";
    std::filesystem::create_directories(folder);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before Port reads it.
    std::ofstream(folder / "bingo.json") << R"({"port": 0, "cipherKeyPrefix": "k", "cipherIvSource": "i"})";
    const std::filesystem::path shipped = engine::Settings::Directory();
    engine::Settings::SetDirectory(folder);
    EXPECT_EQ(KorvaneSettings::Port(), 0);
    KorvaneSettings::SetBoundPort(43210);
    EXPECT_EQ(KorvaneSettings::Port(), 43210);
    // A fixed port in the settings stays what the settings say.
    engine::Settings::SetDirectory(shipped);
    EXPECT_EQ(KorvaneSettings::Port(), 7788);
    // The bound port is static and would outlive this test: a later reader of a port of 0 would
    // get 43210.
    KorvaneSettings::SetBoundPort(0);
    std::filesystem::remove_all(folder);
}

TEST(KorvaneMessageTest, APortThatIsNoWholeNumberInRangeIsRefused) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "korvane-port-bad";
    std::filesystem::create_directories(folder);
    const std::filesystem::path shipped = engine::Settings::Directory();
    engine::Settings::SetDirectory(folder);
    // These would slip through different careless conversions: 4294967297 is 2^32 + 1 and becomes
    // 1 in 32 bits, 65536 becomes 0 and -1 becomes 65535 in 16 bits, 3.5 truncates to 3, and 1e30
    // fits no integer type. The quoted number and the boolean have the wrong JSON type.
    for (const char* port : {"1e30", "-1e30", "4294967297", "65536", "-1", "3.5", "\"7788\"", "true"}) {
        std::ofstream(folder / "bingo.json")
            << R"({"port": )" << port << R"(, "cipherKeyPrefix": "k", "cipherIvSource": "i"})";
        // The directory stays the same while its file changes, so the settings have to be read
        // again each turn; otherwise a value kept from an earlier turn could answer.
        engine::Settings::Reload();
        EXPECT_THROW(KorvaneSettings::Port(), std::runtime_error) << port;
    }
    engine::Settings::SetDirectory(shipped);
    EXPECT_EQ(KorvaneSettings::Port(), 7788);
    std::filesystem::remove_all(folder);
}

TEST(KorvaneMessageTest, BodySizesFollowTheBlockFill) {
    struct Case {
        const char* name;
        MessageDictionary datas;
        size_t text;
        size_t body;
    };
    // The fill is at least one byte, so a text that ends on a block boundary gains a whole block:
    // 16 bytes become 32, as do 17 and 22, and an empty text becomes 16.
    const std::vector<Case> cases = {
        {"empty dictionary", {}, 0, 16},
        {"22-byte text", {{1, Any(true)}}, 22, 32},
        {"16-byte text", {{1, Any(uint8_t{5})}}, 16, 32},
        {"17-byte text", {{1, Any(int32_t{5})}}, 17, 32},
    };
    for (const Case& c : cases) {
        KorvaneMessage message(2, 14, c.datas, 3);
        EXPECT_EQ(DictionaryConvert::SerialString(c.datas).size(), c.text) << c.name;
        EXPECT_EQ(message.GetBuffer().size(), c.body) << c.name;
        EXPECT_EQ(message.GetEnvelope().size(), 14 + c.body) << c.name;
    }
}

TEST(KorvaneMessageTest, SeedDecidesTheBodyAndEverySeedReadsBack) {
    MessageDictionary datas = Request(2);
    // Nothing random besides the seed goes into a body. The tests that compare exact bytes depend
    // on this.
    EXPECT_EQ(KorvaneMessage(2, 14, datas, 9).GetBuffer(), KorvaneMessage(2, 14, datas, 9).GetBuffer());
    EXPECT_NE(KorvaneMessage(2, 14, datas, 9).GetBuffer(), KorvaneMessage(2, 14, datas, 10).GetBuffer());
    // 0 and 254 are the ends of the range a sender draws from.
    for (uint8_t seed : {uint8_t{0}, uint8_t{254}}) {
        SocketStateObject state;
        auto got = Feed(state, {KorvaneMessage(2, 14, datas, seed).GetEnvelope()});
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(nettest::SameDictionary(Decode(*got[0]), datas)) << int(seed);
        // The constructor takes the type first and the op second, so swapped header fields would
        // show here.
        EXPECT_EQ(dynamic_cast<KorvaneMessage&>(*got[0]).OP_Code(), 14);
        EXPECT_EQ(dynamic_cast<KorvaneMessage&>(*got[0]).TypeCode(), 2);
    }
    // Seed 255 is never drawn but is read with the key of "255".
    Bytes plain = BingoDictionaryConvert::DictionaryToBytearray(datas);
    Bytes body = KorvaneMessage::encrypt(plain, KorvaneMessage::KeyText(255));
    SocketStateObject state;
    auto got = Feed(state, {Envelope(body, 255)});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(nettest::SameDictionary(Decode(*got[0]), datas));
}

// A sender that keeps its buffers writes, message after message, the bytes a fresh message has:
// a shorter message after a longer one leaves nothing of the longer behind.
TEST(KorvaneMessageTest, AnEnvelopeWrittenIntoKeptBuffersIsTheMessagesEnvelope) {
    const MessageDictionary longer = [] {
        MessageDictionary datas = Request(2);
        datas.Set(11, Any(std::string(200, 'x')));
        return datas;
    }();
    const MessageDictionary shorter = {{1, Any(true)}};
    KorvaneMessage::EnvelopeBuffers buffers;
    // The alternation writes each dictionary over the remains of the other, and the second seed
    // rewrites the same one under another key. A span is compared before the next call reuses the
    // buffers.
    for (const MessageDictionary* datas : {&longer, &shorter, &longer, &shorter}) {
        for (uint8_t seed : {uint8_t{0}, uint8_t{77}}) {
            const std::span<const uint8_t> written = KorvaneMessage::WriteEnvelope(
                KorvaneMessage::TypeClientToHost, KorvaneMessage::OpGameRequest, *datas, seed, buffers);
            EXPECT_EQ(Bytes(written.begin(), written.end()),
                      KorvaneMessage(KorvaneMessage::TypeClientToHost, KorvaneMessage::OpGameRequest, *datas, seed)
                          .GetEnvelope());
        }
    }
    SocketStateObject state;
    // This overload draws the seed itself, so there are no known bytes to compare and the envelope
    // is read back instead. The 200-character string makes it longer than 100 bytes, so the cut
    // falls inside the body.
    const std::span<const uint8_t> drawn =
        KorvaneMessage::WriteEnvelope(KorvaneMessage::TypeHostToClient, KorvaneMessage::OpGameData, longer, buffers);
    auto got = Feed(state, {Bytes(drawn.begin(), drawn.begin() + 100), Bytes(drawn.begin() + 100, drawn.end())});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(nettest::SameDictionary(Decode(*got[0]), longer));
    EXPECT_EQ(dynamic_cast<KorvaneMessage&>(*got[0]).OP_Code(), KorvaneMessage::OpGameData);
}

TEST(KorvaneMessageTest, BodyUnderAnotherKeyOrDamagedFailsToRead) {
    MessageDictionary datas = Request(2);
    Bytes plain = BingoDictionaryConvert::DictionaryToBytearray(datas);
    std::array<uint8_t, 16> otherKey = engine::crypto::Md5(engine::crypto::AsBytes("other-prefix"));
    std::array<uint8_t, 16> iv{};
    // Sound in length and fill; it fails because the reader takes the key of seed 1 instead of
    // this one.
    Bytes foreign = engine::crypto::AesCbcEncrypt(otherKey, iv, plain);
    Bytes damaged = KorvaneMessage(2, 14, datas, 1).GetBuffer();
    // One changed byte in the last cipher block garbles that whole block once deciphered, and the
    // block holds the fill. Key and text are fixed, so the outcome is the same on every run.
    damaged.back() ^= 0x5A;
    // 17 is no multiple of the 16-byte block, so this body cannot be deciphered at all.
    Bytes unaligned(17, 0x01);
    for (const Bytes& body : {foreign, damaged, unaligned}) {
        SocketStateObject state;
        auto got = Feed(state, {Envelope(body, 1)});
        // Framing goes by the header, so a bad body is still cut out as a message and the error
        // waits for the reader.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_ANY_THROW(Decode(*got[0]));
    }
}

TEST(KorvaneMessageTest, EveryReaderOnAnyThreadGetsTheOneDecodedBodyOrTheSameError) {
    Bytes damaged = KorvaneMessage(2, 14, Request(2), 1).GetBuffer();
    damaged.back() ^= 0x5A;
    SocketStateObject state;
    auto got = Feed(state, {KorvaneMessage(2, 14, Request(7), 3).GetEnvelope(), Envelope(damaged, 1)});
    ASSERT_EQ(got.size(), 2u);
    const auto& sound = dynamic_cast<const KorvaneMessage&>(*got[0]);
    const auto& broken = dynamic_cast<const KorvaneMessage&>(*got[1]);

    // Each thread writes its own slot of vectors sized beforehand, so no element is shared and no
    // lock is needed. The slots are read after the joins.
    std::vector<const MessageDictionary*> seen(4);
    std::vector<std::string> errors(4);
    std::vector<std::thread> readers;
    for (size_t i = 0; i < seen.size(); ++i) {
        readers.emplace_back([&, i] {
            seen[i] = &sound.ReceiveData();
            try {
                broken.ReceiveData();
            } catch (const std::exception& e) {
                errors[i] = e.what();
            }
        });
    }
    for (std::thread& reader : readers) reader.join();
    for (size_t i = 0; i < seen.size(); ++i) {
        // Equal addresses show that the callers got a reference to one decoded dictionary, not
        // equal copies of it.
        EXPECT_EQ(seen[i], &sound.ReceiveData());
        EXPECT_EQ(errors[i], errors[0]);
    }
    EXPECT_EQ(sound.ReceiveData().At(7).As<int32_t>(), 7);
    EXPECT_FALSE(errors[0].empty());
}

TEST(FramingTest, CutsMessagesOutOfAnyChunking) {
    Bytes a = KorvaneMessage(2, 14, Request(1), 11).GetEnvelope();
    Bytes b = KorvaneMessage(2, 14, Request(2), 12).GetEnvelope();
    Bytes c = KorvaneMessage(2, 14, Request(3), 13).GetEnvelope();
    Bytes stream = a;
    stream.insert(stream.end(), b.begin(), b.end());
    stream.insert(stream.end(), c.begin(), c.end());
    // Ends inside the third envelope, so two messages are complete at this cut.
    size_t half = a.size() + b.size() + c.size() / 2;

    struct Case {
        const char* name;
        std::vector<size_t> cuts;
        size_t afterFirstChunk;
    };
    const std::vector<Case> cases = {
        {"one receive", {}, 3},
        {"two and a half, then the rest", {half}, 2},
        {"header split after 5 bytes", {5}, 0},
        {"split inside the second header", {a.size() + 3}, 1},
        {"split right after a header", {14}, 0},
        {"byte by byte", {}, 0},
    };
    for (const Case& test : cases) {
        std::vector<size_t> cuts = test.cuts;
        // This case is picked by its name, so a rename has to be made here too. Its cuts depend on
        // the stream's length; with single-byte chunks the first one completes nothing.
        if (std::string_view(test.name) == "byte by byte") {
            for (size_t i = 1; i < stream.size(); ++i) cuts.push_back(i);
        }
        std::vector<Bytes> chunks = Split(stream, cuts);
        SocketStateObject state;
        auto first = Feed(state, {chunks.front()});
        EXPECT_EQ(first.size(), test.afterFirstChunk) << test.name;
        // The same state goes into both calls, because what the first chunk left unfinished must
        // still be there for the rest to complete. With a single receive the rest is empty.
        auto rest = Feed(state, std::vector<Bytes>(chunks.begin() + 1, chunks.end()));
        ASSERT_EQ(first.size() + rest.size(), 3u) << test.name;
        for (auto& m : rest) first.push_back(std::move(m));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Decode(*first[i]).At(7).As<int32_t>(), i + 1) << test.name;
        // The stream ends on a message boundary, so anything still held here would be taken for
        // the start of the next message.
        EXPECT_FALSE(state.pendingBuffer) << test.name;
        EXPECT_FALSE(state.message) << test.name;
    }
}

TEST(FramingTest, AssemblesABodyLongerThanTheReceiveBuffer) {
    MessageDictionary datas{{1, Any(std::string(20000, 'q'))}};
    Bytes envelope = KorvaneMessage(1, 20, datas, 0).GetEnvelope();
    std::vector<size_t> cuts;
    // Chunks cut at multiples of BufferSize fill the buffer, except perhaps the last. The strict
    // bound avoids an empty last chunk when the envelope is an exact multiple.
    for (size_t at = SocketStateObject::BufferSize; at < envelope.size(); at += SocketStateObject::BufferSize)
        cuts.push_back(at);
    SocketStateObject state;
    auto got = Feed(state, Split(envelope, cuts));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(nettest::SameDictionary(Decode(*got[0]), datas));
}

TEST(FramingTest, IgnoresTheAliveAndReservedBytes) {
    Bytes envelope = KorvaneMessage(2, 14, Request(4), 5).GetEnvelope();
    envelope[2] = 0xFF;
    // Writes 0xA6 to 0xA9 into bytes 6 to 9, which a sender leaves at zero. A reader must neither
    // reject them nor let them spill into the length that starts at byte 10.
    for (int i = 6; i < 10; ++i) envelope[i] = static_cast<uint8_t>(0xA0 + i);
    SocketStateObject state;
    auto got = Feed(state, {envelope});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(Decode(*got[0]).At(7).As<int32_t>(), 4);
}

TEST(FramingTest, RefusesAWrongMagicAndAnOversizedBody) {
    Bytes good = KorvaneMessage(2, 14, Request(4), 5).GetEnvelope();
    Bytes badFirst = good;
    badFirst[0] = 0x5B;
    Bytes badSecond = good;
    badSecond[1] = 0x50;
    Bytes huge = good;
    huge[10] = huge[11] = huge[12] = huge[13] = 0xFF;  // 4 GiB declared: refused before allocating
    Bytes justOver = good;
    uint32_t over = KorvaneHeader::kMaxBodyLength + 1;
    // The length goes low byte first: byte 10 gets the lowest eight bits, byte 13 the highest.
    for (int i = 0; i < 4; ++i) justOver[10 + i] = static_cast<uint8_t>(over >> (8 * i));
    for (const Bytes& bytes : {badFirst, badSecond, huge, justOver}) {
        SocketStateObject state;
        try {
            // These are 14 header bytes and 6 of the body, so the refusal has to come from the
            // header without waiting for the rest.
            Feed(state, {Bytes(bytes.begin(), bytes.begin() + 20)});
            ADD_FAILURE() << "no MessageException";
        } catch (const MessageException& e) {
            EXPECT_NE(std::string(e.what()).find("Invalid message"), std::string::npos);
        }
    }
    // The largest allowed body is accepted and waits for its bytes.
    Bytes atLimit = good;
    for (int i = 0; i < 4; ++i) atLimit[10 + i] = static_cast<uint8_t>(KorvaneHeader::kMaxBodyLength >> (8 * i));
    SocketStateObject state;
    EXPECT_TRUE(Feed(state, {Bytes(atLimit.begin(), atLimit.begin() + 20)}).empty());
    ASSERT_TRUE(state.message);
    EXPECT_FALSE(state.message->IsComplete());
}

TEST(FramingTest, AnEmptyBodyIsAMessage) {
    KorvaneHeader header;
    header.SetByteOPCode(26);
    Bytes envelope(14);
    header.Write(envelope, 0);
    EXPECT_EQ(envelope, (Bytes{0x5A, 0x51, 0, 0, 0, 26, 0, 0, 0, 0, 0, 0, 0, 0}));
    SocketStateObject state;
    // With a length of 0 there is nothing more to wait for, so each envelope must come out of its
    // own receive. This differs from an enciphered empty dictionary, whose body has 16 bytes.
    auto got = Feed(state, {envelope, envelope});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0]->GetBuffer().empty());
}

}  // namespace
