#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

class JsonIterator;

// A member's key. A made entry owns its text; the entry a walk over a parsed object or array
// fills shows the document's text (or the position's digits, spelt at the first look) in place,
// and copies it into a string only when one is asked for, so a walk that reads keys as views
// copies nothing and a step of the walk writes only the member number.
class JsonKey {
public:
    JsonKey() {}
    JsonKey(std::string text) { MakeText(std::move(text)); }
    JsonKey(const char* text) { MakeText(text); }
    // A copy owns its text.
    JsonKey(const JsonKey& other) { MakeText(std::string(other.View())); }
    JsonKey(JsonKey&& other) noexcept {
        if (other.walk_ || !other.hasText_) {
            MakeText(std::string(other.View()));
        } else {
            MakeText(std::move(other.text_));
        }
    }
    ~JsonKey() {
        if (hasText_) std::destroy_at(&text_);
    }
    JsonKey& operator=(const JsonKey& other) {
        if (this != &other) Own(std::string(other.View()));
        return *this;
    }
    JsonKey& operator=(JsonKey&& other) noexcept {
        if (this == &other) return *this;
        if (other.walk_ || !other.hasText_) {
            Own(std::string(other.View()));
        } else {
            Own(std::move(other.text_));
        }
        return *this;
    }
    JsonKey& operator=(std::string text) {
        Own(std::move(text));
        return *this;
    }

    std::string_view View() const {
        if (walk_) return WalkView();
        return hasText_ ? std::string_view(text_) : std::string_view();
    }
    operator std::string_view() const { return View(); }
    // The key as a string; a shown key is copied at the first ask after each step of the walk.
    const std::string& str() const {
        if (!walk_) return Text();
        if (copiedAt_ != member_ + 1) {
            const std::string_view shown = WalkView();
            Text().assign(shown.data(), shown.size());
            copiedAt_ = member_ + 1;
        }
        return text_;
    }
    operator const std::string&() const { return str(); }
    size_t size() const { return View().size(); }
    bool empty() const { return View().empty(); }
    const char* data() const { return View().data(); }
    const char* c_str() const { return str().c_str(); }

    friend bool operator==(const JsonKey& a, const JsonKey& b) { return a.View() == b.View(); }
    friend bool operator==(const JsonKey& a, std::string_view b) { return a.View() == b; }
    friend bool operator==(const JsonKey& a, const char* b) { return a.View() == b; }
    friend std::string operator+(std::string a, const JsonKey& b) { return a.append(b.View()); }
    friend std::string operator+(const JsonKey& a, std::string_view b) { return std::string(a.View()).append(b); }

private:
    friend class JsonIterator;

    template <class T>
    void MakeText(T&& text) {
        new (&text_) std::string(std::forward<T>(text));
        hasText_ = true;
    }
    std::string& Text() const {
        if (!hasText_) {
            new (&text_) std::string();
            hasText_ = true;
        }
        return text_;
    }
    void Own(std::string text) {
        Text() = std::move(text);
        walk_ = nullptr;
    }
    // Shows the key of member `member` of the walk's members (see JsonIterator::operator*).
    void Show(uint32_t member) { member_ = member; }
    // Defined in net/JsonNode.h.
    inline std::string_view WalkView() const;

    // The text, made when first needed.
    union {
        mutable std::string text_;
    };
    mutable bool hasText_ = false;
    // The walk whose member `member_` this key shows; null for a key of its own.
    const JsonIterator* walk_ = nullptr;
    uint32_t member_ = 0;
    // One more than the member whose key the text holds a copy of, or whose digits are spelt.
    mutable uint32_t copiedAt_ = 0;
    mutable uint32_t spelledAt_ = 0;
    mutable uint8_t spelledSize_ = 0;
    mutable char digits_[10];
};
