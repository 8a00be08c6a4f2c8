#pragma once

// Records read straight from their JSON text, without building the JSON tree first: a reply of a
// free game with hundreds of rounds holds tens of thousands of small arrays, and the tree costs
// far more to build and free than the records themselves. A record lists its members once
// with TEXT_RECORD (RecordMembers.h) beside its declaration; reading follows the mapping's rules (members it
// does not have are checked as JSON and ignored, absent ones keep their defaults, numbers are
// checked as the mapping checks them, members kept as JSON are parsed whole), and bad text raises
// the mapper's own errors.

#include "engine/runtime/CheckedJson.h"
#include "engine/runtime/TypeTraits.h"
#include "net/DataStruct/JsonValue.h"
// The full JSON library: the text reader is a template that builds JSON values.
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/protocol/RecordMembers.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The mapping of a record listed with TEXT_RECORD, defined in its source from its member list:
// members go out in order; reading is RecordMapping.h's, a base's members first. The visit only
// reads the members, so writing visits a record given as const.
#define TEXT_RECORD_MAPPING(Type)                                                                                      \
    void to_json(::lobbyrecord::Json& j, const Type& v) {                                                              \
        j = ::lobbyrecord::Json::object();                                                                             \
        VisitMembers(const_cast<Type&>(v), [&j](const char* key, const auto& m) { ::lobbyrecord::Write(j, key, m); }); \
    }                                                                                                                  \
    void from_json(const ::lobbyrecord::Json& j, Type& v) {                                                            \
        ::lobbyrecord::Reader read(j);                                                                                 \
        VisitMembers(v, read);                                                                                         \
    }

namespace recordtext {

using Json = lobbyrecord::Json;

struct AnyMember {
    template <class M>
    void operator()(const char*, M&) const {}
};

template <class T>
concept HasMembers = requires(T& record) { VisitMembers(record, AnyMember{}); };

// A pull reader over one JSON text.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    char Peek() {
        SkipSpace();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void Expect(char c) {
        if (Peek() != c) Fail(std::string("expected '") + c + "'");
        ++pos_;
    }
    bool TryNull() {
        if (Peek() != 'n') return false;
        if (text_.substr(pos_, 4) != "null") Fail("invalid literal");
        pos_ += 4;
        return true;
    }
    // The text of the next value, its end found by its brackets and quotes; its content is
    // checked by whoever parses it.
    std::string_view SkipValue();
    // A scalar (number, true, false, null, or a string without escapes) as a JSON value.
    Json Scalar();
    void ExpectEnd() {
        if (Peek() != '\0') Fail("unexpected text after the value");
    }
    void Enter() {
        if (++depth_ > kMaxDepth) Fail("records nested too deeply");
    }
    void Leave() { --depth_; }
    std::string_view Key();  // a member name, read with its colon
    [[noreturn]] void Fail(const std::string& what) const {
        throw Json::parse_error::create(101, pos_ + 1, "syntax error while reading a record: " + what, nullptr);
    }

private:
    static constexpr int kMaxDepth = 256;

    void SkipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
            ++pos_;
    }
    size_t StringEnd(size_t from) const;  // the index after the closing quote
    Json Number();

    std::string_view text_;
    size_t pos_ = 0;
    int depth_ = 0;
    std::string key_;  // a member name that held escapes
};

template <class M>
void Read(Reader& in, M& member);

template <class R>
void ReadRecord(Reader& in, R& record) {
    in.Expect('{');
    in.Enter();
    if (in.Peek() == '}') {
        in.Expect('}');
        in.Leave();
        return;
    }
    for (;;) {
        const std::string_view key = in.Key();
        bool known = false;
        VisitMembers(record, [&](const char* name, auto& member) {
            if (!known && key == name) {
                known = true;
                Read(in, member);
            }
        });
        if (!known && !Json::accept(in.SkipValue())) in.Fail("invalid value of an unknown member");
        if (in.Peek() == ',') {
            in.Expect(',');
            continue;
        }
        in.Expect('}');
        break;
    }
    in.Leave();
}

template <class M>
void Read(Reader& in, M& member) {
    if constexpr (std::is_same_v<M, Json> || std::is_same_v<M, lobbyrecord::JsonValue>) {
        member = in.TryNull() ? Json() : Json::parse(in.SkipValue());
    } else if constexpr (engine::IsOptional<M>::value) {
        if (in.TryNull()) {
            member.reset();
        } else {
            typename M::value_type value{};
            Read(in, value);
            member = std::move(value);
        }
    } else if constexpr (engine::IsVector<M>::value) {
        in.Expect('[');
        in.Enter();
        M values;
        if (in.Peek() != ']') {
            for (;;) {
                typename M::value_type value{};
                Read(in, value);
                values.push_back(std::move(value));
                if (in.Peek() != ',') break;
                in.Expect(',');
            }
        }
        in.Expect(']');
        in.Leave();
        member = std::move(values);
    } else if constexpr (HasMembers<M>) {
        if (in.Peek() != '{') {
            // Not an object: the mapping's own error for it.
            from_json(Json::parse(in.SkipValue()), member);
            return;
        }
        ReadRecord(in, member);
    } else if constexpr (std::is_arithmetic_v<M> || std::is_same_v<M, std::string>) {
        engine::checkedjson::ReadValue(in.Scalar(), member);
    } else {
        engine::checkedjson::ReadValue(Json::parse(in.SkipValue()), member);
    }
}

// A record read from its text, as FromJsonText reads it through the JSON tree.
template <class T>
T ReadText(std::string_view text) {
    Reader in(text);
    T record{};
    Read(in, record);
    in.ExpectEnd();
    return record;
}

}  // namespace recordtext
