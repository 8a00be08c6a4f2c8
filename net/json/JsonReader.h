#pragma once

#include "net/json/Json.h"
#include "net/json/JsonParsedContainer.h"
#include "net/json/JsonSlot.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class JsonArena;

// The lenient tokenizer and the compact tree it reads: quotes of either kind, bare words,
// missing elements read as null, text after the first value ignored.
class Json::JsonReader {
public:
    // `quick`: common tokens are read by the quick pass (off only to hold it to the full tokenizer).
    explicit JsonReader(std::string_view json, bool quick = true);
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // The next value of the text as a slot of the arena's document; throws CastError when the
    // text is malformed there.
    JsonSlot ReadSlot(int depth);
    JsonArena* Arena() const { return arena_; }

    void Read();
    JsonReaderToken Token() const { return token_; }
    std::string_view Value() const { return useBuffer_ ? std::string_view(_value) : slice_; }
    bool inQuote() const { return _inQuoteSingle || _inQuoteDouble; }
    size_t Offset() const;

private:
    // A token the quick pass read: a scalar's slot and its text's place, or a bracket.
    struct Quick {
        JsonReaderToken token;
        JsonSlot slot;
        JsonTextRange range;
    };
    // Reads the next token as Read does when it has one of the common forms (a bracket, or a bare
    // word or a quoted text without escapes followed by a separator or a closing bracket); false,
    // changing nothing, for any other. A scalar's slot is made in the same pass.
    bool ReadQuick(Quick& out);
    bool ScalarEnds(size_t i);
    bool DecodeInPlace(size_t& at, size_t& size);
    // The copy's text from `from` to `to` as the input has it, after a decoding the quick pass left.
    void RestoreCopy(size_t from, size_t to) {
        if (to > _jsonLength) to = _jsonLength;
        if (from < to) std::memcpy(copy_ + from, _json.data() + from, to - from);
    }
    size_t ReadWord(size_t i, JsonSlot& slot) const;
    // ReadSlot by the full tokenizer.
    JsonSlot ReadSlotInFull(int depth);
    // Text runs that lie side by side in the input stay a view; anything else goes to the buffer.
    void Append(std::string_view run);
    // A decoded escape's text, which is never a run of the input.
    void AppendText(std::string_view decoded);
    void Clear() {
        slice_ = {};
        _value.clear();
        useBuffer_ = false;
        missing_ = false;
    }
    void SetNull();
    bool Empty() const { return useBuffer_ ? _value.empty() : slice_.empty(); }
    char Previous(size_t i) const { return i > 0 ? _json[i - 1] : '\0'; }
    size_t ReadEscape(size_t i);
    // The current token's text as a place in the document's text. A text that is not a run of the
    // input is written over the input it was read from, which is never shorter; a missing element's
    // is the copy's kNullText.
    JsonTextRange Keep() {
        if (!useBuffer_ && !missing_ && !slice_.empty()) {
            return {static_cast<uint32_t>(slice_.data() - _json.data()), static_cast<uint32_t>(slice_.size())};
        }
        return KeepElsewhere();
    }
    JsonTextRange KeepElsewhere();
    JsonSlot NumberSlot(JsonTextRange kept) const;
    JsonSlot ReadArray(int depth);
    JsonSlot ReadObject(int depth);
    // A container with many members moves them out of slots_ and keys_ in blocks of this many as
    // it is read, so that what waits for the arena is what the members take and a block more, where
    // one list growing by doubling held up to twice that (and both lists while it moved).
    static constexpr size_t kStagedBlock = 4096;
    struct SpilledBlock {
        int depth;      // of the container whose members these are
        size_t before;  // the container's members in its blocks before this one
        std::vector<JsonSlot> values;
        std::vector<JsonParsedContainer::Key> keys;  // none for an array
    };
    // Moves the members staged from `base` (keys from `keyBase`) of the container at `depth` to a
    // block. A container's blocks are the last ones while it is read (an inner container at a
    // greater depth takes its own as it ends), and the first of them hold its first members.
    void Spill(int depth, size_t base, size_t keyBase);
    // How many members of the container at `depth` lie in blocks.
    size_t Spilled(int depth) const {
        if (spilled_.empty() || spilled_.back().depth != depth) [[likely]]
            return 0;
        return spilled_.back().before + spilled_.back().values.size();
    }
    // The value of member `member` of the container at `depth` whose staged members begin at `base`.
    JsonSlot& StagedValue(int depth, size_t base, size_t member);
    // The container at `depth` with members in blocks: made in the arena from them and the members
    // staged from `base` and `keyBase`, which go with the blocks.
    JsonParsedContainer* MakeSpilledContainer(bool isArray, int depth, size_t base, size_t keyBase);

    std::string_view _json;
    size_t _jsonLength;
    ptrdiff_t _offset = -1;
    // Where the current token's reading began.
    size_t scanStart_ = 0;
    std::string _value;
    std::string_view slice_;
    bool useBuffer_ = false;
    // The token is a missing element, read as null.
    bool missing_ = false;

    bool _inQuoteSingle = false;
    bool _inQuoteDouble = false;
    bool _skipComma = false;
    bool quick_;
    JsonReaderToken token_ = JsonReaderToken::NumberOrBoolOrNull;
    JsonArena* arena_;
    char* copy_;  // the arena's copy of the text
    // Values and keys of the objects and arrays being read, innermost last.
    std::vector<JsonSlot> slots_;
    std::vector<JsonParsedContainer::Key> keys_;
    // Blocks of the containers being read, innermost last.
    std::vector<SpilledBlock> spilled_;
};
