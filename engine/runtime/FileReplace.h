#pragma once

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <ctime>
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

// Renames a file found unreadable to `<file>.corrupt-<UTC time>[-n]`, keeping it for a look while
// its name is free for a fresh start. Returns the new path; empty, with `error` saying why, when
// the file could not be moved.
inline std::filesystem::path MoveFileAside(const std::filesystem::path& file, std::string& error) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = file.string() + ".corrupt-" + stamp;
    std::string aside = base;
    std::error_code failed;
    for (int n = 2; std::filesystem::exists(aside, failed); ++n) aside = base + "-" + std::to_string(n);
    std::filesystem::rename(file, aside, failed);
    if (failed) {
        error = failed.message();
        return {};
    }
    return aside;
}

}  // namespace engine
