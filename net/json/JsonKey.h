#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class Json;
class JsonMembers;

// The key of a member a walk hands out (JsonEntry::key). It holds only the member's value and what
// holds the member, and reads the key when looked at: a parsed object's key in the document's
// text, an array position's digits (spelt at the first look), a made member's own text. So a step
// of a walk writes two words for the key, and a walk that reads keys as views copies nothing. It
// lives in its entry alone: copy it as a string.
class JsonKey {
public:
    JsonKey(const JsonKey&) = delete;
    JsonKey& operator=(const JsonKey&) = delete;

    // Defined in net/JsonNode.h.
    inline std::string_view View() const;
    operator std::string_view() const { return View(); }
    std::string str() const { return std::string(View()); }
    operator std::string() const { return str(); }
    // Defined in net/JsonNode.h.
    inline size_t size() const;
    bool empty() const { return View().empty(); }
    const char* data() const { return View().data(); }

    friend bool operator==(const JsonKey& a, const JsonKey& b) { return a.View() == b.View(); }
    friend bool operator==(const JsonKey& a, std::string_view b) { return a.View() == b; }
    friend bool operator==(const JsonKey& a, const char* b) { return a.View() == b; }
    friend std::string operator+(std::string a, const JsonKey& b) { return a.append(b.View()); }
    friend std::string operator+(const JsonKey& a, std::string_view b) { return std::string(a.View()).append(b); }

private:
    friend class JsonIterator;
    // `owner` holds the member: a parsed object's or array's JsonParsedContainer, or a made node's
    // JsonEntryList.
    JsonKey(const Json& value, const JsonMembers* owner) : value_(&value), owner_(owner) {}
    // A made member's key, its entry list's.
    [[gnu::cold]] static std::string_view MadeView(const JsonMembers* owner, const Json* value);

    const Json* value_;
    const JsonMembers* owner_;
    // How many digits of an array position are spelt in digits_; 0 before the first look.
    mutable uint8_t spelled_ = 0;
    mutable char digits_[10];
};
