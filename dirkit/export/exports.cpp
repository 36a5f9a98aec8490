// The exported C functions of libdirkit.so and the library's state: the current find
// record `a`, the time and date of the entry found last `f`, and the output mode of the
// last FINDFIRST `iPrintMode`. Every entry point catches what the C++ inside may throw
// (only an allocation failure can) and answers as for a failed call.
#include <cstring>

#include "dirkit/dirkit.h"
#include "dirkit/entry_line.h"
#include "dirkit/enumerations.h"
#include "dirkit/tab_convert.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the find record is little-endian");

namespace {

ffblk a;
uftime f;
std::int16_t iPrintMode;

zuv::dirkit::Enumerations& enumerations()
{
    static zuv::dirkit::Enumerations table;
    return table;
}

std::int16_t report_entry(char* lpszFileName)
{
    f.u = static_cast<std::uint32_t>(a.ff_ftime) | static_cast<std::uint32_t>(a.ff_fdate) << 16;
    if (lpszFileName != nullptr)
        zuv::dirkit::write_entry_line(iPrintMode, a, f, lpszFileName);
    return a.ff_attrib;
}

}  // namespace

extern "C" {

DIRKIT_API int16_t FINDFIRST(int16_t iMode, const char* lpszPath, char* lpszFileName, int16_t)
{
    iPrintMode = iMode;
    try {
        const auto expect = iMode == 10 ? zuv::dirkit::Expect::kDirectories : zuv::dirkit::Expect::kAll;
        if (lpszPath == nullptr || !enumerations().first(a, lpszPath, expect))
            return -1;
    } catch (...) {
        return -1;
    }
    return report_entry(lpszFileName);
}

DIRKIT_API int16_t FINDNEXT(char* lpszFileName, int16_t)
{
    try {
        if (!enumerations().next(a, iPrintMode == 10))
            return -1;
    } catch (...) {
        return -1;
    }
    return report_entry(lpszFileName);
}

DIRKIT_API int16_t GETFFBLK(struct ffblk* tagFfblk, int16_t)
{
    enumerations().saved(a);
    std::memcpy(tagFfblk, &a, sizeof a);
    return 1;
}

DIRKIT_API int16_t SETFFBLK(const struct ffblk* tagFfblk, int16_t)
{
    ffblk restored;
    std::memcpy(&restored, tagFfblk, sizeof restored);
    enumerations().replaced(a, restored);
    a = restored;
    return 1;
}

DIRKIT_API int16_t GETLONGNAME(char* lpszName, int16_t cbName, int16_t)
{
    try {
        const zuv::dirkit::Listing* listing = nullptr;
        const zuv::dirkit::ListedEntry* entry = enumerations().described(a, listing);
        if (entry == nullptr || lpszName == nullptr || cbName <= 0 ||
            entry->host_name.size() >= static_cast<std::size_t>(cbName))
            return -1;
        std::memcpy(lpszName, entry->host_name.data(), entry->host_name.size());
        lpszName[entry->host_name.size()] = '\0';
        return zuv::dirkit::is_link(listing->host_dir, *entry) ? 1 : 0;
    } catch (...) {
        return -1;
    }
}

DIRKIT_API int32_t SPACE2TAB(const char* s, char* d, int16_t iSpc, int16_t)
{
    return zuv::dirkit::spaces_to_tabs(s, d, iSpc);
}

DIRKIT_API int32_t TAB2SPACE(const char* s, char* d, int16_t iSpc, int16_t)
{
    return zuv::dirkit::tabs_to_spaces(s, d, iSpc);
}

DIRKIT_API int16_t LIBMAIN(uint16_t, uint16_t, uint16_t, const char*) { return 1; }

DIRKIT_API int16_t WEP(int16_t) { return 1; }

}  // extern "C"
