// The system's texts for DOS error numbers, and the mapping of host errno values onto them.
#include "platform/dos_error.h"

#include <cerrno>

namespace zuv::platform {

// Turns DOS error numbers into UTF-8 messages and folds host errno values into those numbers. The
// two switches work independently, and both have a default, so every input gets an answer.
std::string system_error_text(int code)
{
    switch (code) {
    case kInvalidCall: return "ドライブ名または呼び出しが正しくありません";
    case kFileNotFound: return "ファイルが見つかりません";
    case kFileAlreadyOpen: return "ファイルは既に開かれています";
    case kDeviceIoError: return "デバイス入出力エラーです";
    case kFileAlreadyExists: return "同じ名前のファイルが既にあります";
    case kDiskFull: return "ディスクがいっぱいです";
    case kDeviceUnavailable: return "デバイスが使用できません";
    case kPermissionDenied: return "書き込みが禁止されています";
    case kDiskNotReady: return "ドライブの準備ができていません";
    case kPathFileAccessError: return "パスまたはファイルにアクセスできません";
    case kPathNotFound: return "パスが見つかりません";
    default: break;
    }
    // Reached by 0 as well as by unlisted numbers; 99 gives "エラーが発生しました (エラー番号 99)".
    std::string text = "エラーが発生しました (エラー番号 ";
    text += std::to_string(code);
    text += ")";
    return text;
}

// Takes a raw errno, so map only once: kDiskFull is 61, which on Linux is ENODATA, and a second
// pass would turn it into 75.
int dos_error_from_errno(int errno_value)
{
    switch (errno_value) {
    case 0: return kNoError;
    // A missing parent directory also gives ENOENT, hence 53 here; 76 comes only from ENOTDIR.
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case EEXIST: return kFileAlreadyExists;
    case EIO: return kDeviceIoError;
    case ETXTBSY:
    case EBUSY: return kFileAlreadyOpen;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ESTALE:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENOTCONN: return kDiskNotReady;
    case EBADF:
    case EINVAL: return kInvalidCall;
    default: return kPathFileAccessError;
    }
}

}  // namespace zuv::platform
