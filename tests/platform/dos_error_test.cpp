// Error numbers from host errno values, and the system's texts for them.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "platform/dos_error.h"

namespace zuv::platform {
namespace {

// Checks how host errno values become DOS error numbers and which texts belong to those numbers.
// Several errno values may share a number, as EACCES, EPERM and EROFS do, but each listed number
// needs a text of its own.
TEST(DosError, FromErrno)
{
    struct Case {
        int errno_value;
        int dos;
    };
    const Case cases[] = {
        {0, kNoError},
        {ENOENT, kFileNotFound},
        {ENOTDIR, kPathNotFound},
        {EACCES, kPermissionDenied},
        {EPERM, kPermissionDenied},
        {EROFS, kPermissionDenied},
        {ENOSPC, kDiskFull},
        {EDQUOT, kDiskFull},
        {EEXIST, kFileAlreadyExists},
        {EIO, kDeviceIoError},
        {ETXTBSY, kFileAlreadyOpen},
        {ENOMEDIUM, kDiskNotReady},
        {EINVAL, kInvalidCall},
        {ENAMETOOLONG, kPathFileAccessError},
        {EISDIR, kPathFileAccessError},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dos_error_from_errno(c.errno_value), c.dos) << c.errno_value;
}

TEST(DosError, EveryListedNumberHasItsOwnText)
{
    std::set<std::string> texts;
    // insert reports false when the text is already in the set, so a repeated text fails at the
    // code that repeats it.
    for (int code : {5, 53, 55, 57, 58, 61, 68, 70, 71, 75, 76})
        EXPECT_TRUE(texts.insert(system_error_text(code)).second) << code;
    EXPECT_EQ(system_error_text(53), "ファイルが見つかりません");
    // An unlisted number still gets a text, which names the number and equals none of the listed
    // ones.
    EXPECT_NE(system_error_text(1234).find("1234"), std::string::npos);
    EXPECT_EQ(texts.count(system_error_text(1234)), 0u);
}

}  // namespace
}  // namespace zuv::platform
