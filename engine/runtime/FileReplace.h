#pragma once

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

namespace detail {

// Writes all of `text`; false (errno saying why) when it cannot.
inline bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace detail

// Replaces `file` with `text` so that a crash leaves the old contents or the new, never a part:
// written whole to `file`.tmp, synced, then renamed over `file`. The temporary file is made anew
// and exclusively: whatever sat at its path goes first, unfollowed (a link planted there is
// removed, what it names is left alone), so nothing is ever written through a link. `mode` is the
// new file's permission bits. Returns why it failed, with the temporary file removed; empty when
// the file was replaced.
inline std::string ReplaceFileWhole(const std::filesystem::path& file, std::string_view text, unsigned mode) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const auto fail = [&](std::string why) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return why;
    };
    // A folder at the temporary path is no failure to remove; the exclusive open below fails on it.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT && errno != EISDIR && errno != EPERM)
        return fail(std::strerror(errno));
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (out < 0) return fail(std::strerror(errno));
    bool written = detail::WriteAll(out, text) && ::fsync(out) == 0;
    int error = errno;
    if (::close(out) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) return fail(std::strerror(error));
    std::error_code renamed;
    std::filesystem::rename(temporary, file, renamed);
    if (renamed) return fail(renamed.message());
    return {};
}

}  // namespace engine
