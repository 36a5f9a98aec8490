// DOS error numbers and the result type of every file-system call.
//
// A call that can fail returns Result<T> (or Status for no value): either the value or
// one of the DOS error numbers below, the numbers the program's error handlers test.
// system_error_text() gives the short Japanese text the system shows for a number.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace zuv::platform {

enum DosError : int {
    kNoError = 0,
    kInvalidCall = 5,  // invalid drive name or call
    kFileNotFound = 53,
    kFileAlreadyOpen = 55,
    kDeviceIoError = 57,
    kFileAlreadyExists = 58,
    kDiskFull = 61,
    kDeviceUnavailable = 68,  // the drive letter is not mapped
    kPermissionDenied = 70,
    kDiskNotReady = 71,  // the mapped directory is missing (a medium not mounted)
    kPathFileAccessError = 75,
    kPathNotFound = 76,
};

// The system's text for an error number, UTF-8; a generic text for numbers not listed.
std::string system_error_text(int code);

// Maps a host errno value to the DOS error number closest in meaning.
int dos_error_from_errno(int errno_value);

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    static Result failure(int code)
    {
        assert(code != 0);
        return Result(code, Tag{});
    }
    explicit operator bool() const { return m_value.has_value(); }
    bool ok() const { return m_value.has_value(); }
    int error() const { return m_error; }
    T& value()
    {
        assert(ok());
        return *m_value;
    }
    const T& value() const
    {
        assert(ok());
        return *m_value;
    }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T value_or(T fallback) const { return ok() ? *m_value : std::move(fallback); }

private:
    struct Tag {};
    Result(int code, Tag) : m_error(code) {}
    std::optional<T> m_value;
    int m_error = 0;
};

class [[nodiscard]] Status {
public:
    Status() = default;
    static Status failure(int code)
    {
        assert(code != 0);
        Status s;
        s.m_error = code;
        return s;
    }
    template <class T>
    static Status of(const Result<T>& r)
    {
        return r ? Status() : failure(r.error());
    }
    explicit operator bool() const { return m_error == 0; }
    bool ok() const { return m_error == 0; }
    int error() const { return m_error; }

private:
    int m_error = 0;
};

}  // namespace zuv::platform
