#pragma once

#include <stdexcept>

// The byte stream is not the loop-back protocol (wrong magic, impossible length).
class MessageException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
