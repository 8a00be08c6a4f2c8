#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A member's key. A made entry owns its text; the entry a walk over a parsed object or array
// fills shows the document's text (or the position's digits) in place, and copies it into a string
// only when one is asked for, so a walk that reads keys as views copies nothing.
class JsonKey {
public:
    JsonKey() = default;
    JsonKey(std::string text) : text_(std::move(text)) {}
    JsonKey(const char* text) : text_(text) {}
    // A copy owns its text.
    JsonKey(const JsonKey& other) : text_(other.View()) {}
    JsonKey(JsonKey&& other) noexcept : text_(other.shown_ ? std::string(other.View()) : std::move(other.text_)) {}
    JsonKey& operator=(const JsonKey& other) {
        if (this != &other) Own(std::string(other.View()));
        return *this;
    }
    JsonKey& operator=(JsonKey&& other) noexcept {
        if (this != &other) Own(other.shown_ ? std::string(other.View()) : std::move(other.text_));
        return *this;
    }
    JsonKey& operator=(std::string text) {
        Own(std::move(text));
        return *this;
    }

    std::string_view View() const { return shown_ ? std::string_view(shown_, shownSize_) : std::string_view(text_); }
    operator std::string_view() const { return View(); }
    // The key as a string; a shown key is copied at the first ask after each step of the walk.
    const std::string& str() const {
        if (shown_ && !copied_) {
            text_.assign(shown_, shownSize_);
            copied_ = true;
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

    void Own(std::string text) {
        text_ = std::move(text);
        shown_ = nullptr;
    }
    // Shows `size` bytes at `text`, which outlive the showing.
    void Show(const char* text, uint32_t size) {
        shown_ = text;
        shownSize_ = size;
        copied_ = false;
    }
    void ShowPosition(uint32_t position) {
        const char* end = std::to_chars(digits_, digits_ + sizeof digits_, position).ptr;
        Show(digits_, static_cast<uint32_t>(end - digits_));
    }

    mutable std::string text_;
    const char* shown_ = nullptr;
    uint32_t shownSize_ = 0;
    mutable bool copied_ = false;
    char digits_[10];
};
