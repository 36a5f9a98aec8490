/* DIRKIT: directory enumeration into formatted lines, with a find record that can be
 * parked and restored, and tab/space conversion of single lines.
 *
 * The exported functions of libdirkit.so, callable from C. Strings are NUL-terminated
 * UTF-8 byte strings in buffers the caller owns; 16-bit integers are signed.
 *
 * Enumeration: FINDFIRST starts an enumeration of a DOS path whose last component may hold
 * the wildcards "?" and "*" (matched against the 8.3 name, case-insensitively, as find-first
 * matches them: "?" is one character or the blank padding of the name or the extension,
 * so "*.???" takes A.C and NOEXT); FINDNEXT continues it. Both return the attribute byte
 * of the entry found (0 to 0x3F) and write its line into the caller's buffer (at least 44
 * bytes), or return -1 and write nothing.
 * Output modes, set by FINDFIRST and used by later FINDNEXT calls:
 *   0   "%-12s %02u/%02u/%02u %02u:%02u:%02u %10lu\n"   name, date, time, size
 *   1   "%02u/%02u/%02u %02u:%02u:%02u %10lu %-12s\n"   date, time, size, name
 *   2   "%10lu %-12s %02u/%02u/%02u %02u:%02u:%02u\n"   size, name, date, time
 *   10  "%-12s\n"                                        name; FINDNEXT returns only entries
 *                                                        whose attribute byte is exactly 0x10
 *   any other mode writes nothing and leaves the buffer as it was.
 * The year is printed as years since 1900 (2005 gives 105). Names that do not fit 8.3 are
 * given by their short alias NAME~N.EXT, which paths given to FINDFIRST accept back.
 * Dates before 1980 are given as 1980-01-01 00:00:00, dates after 2107 as 2107-12-31
 * 23:59:58; sizes above 4294967295 as 4294967295.
 *
 * The library keeps one current find record for the whole process. GETFFBLK copies it out
 * and SETFFBLK puts saved bytes back, so that a caller can walk a subdirectory in the middle
 * of an enumeration and then continue it with FINDNEXT. The output mode is not part of the
 * record. GETLONGNAME gives the name on disk of the entry the record describes, so that a
 * caller shown an alias need not read the directory again. None of the functions is
 * thread-safe; calls must not overlap.
 *
 * A caller that walks a tree (the files of a directory, then its subdirectories with mode
 * 10, entering each in turn) is read ahead: up to two threads of the library read the names
 * of the directories the walk comes to next, and a reading is used only while the
 * directory shows the same identity and times as when it was read. Sizes, dates and
 * attributes are never read ahead: the FINDFIRST that starts an enumeration, or the
 * FINDNEXT that reports an entry, looks them up.
 */
#pragma once

#include <stdint.h>

#if defined(__GNUC__)
#define DIRKIT_API __attribute__((visibility("default")))
#else
#define DIRKIT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The find record: 43 bytes, packed, little-endian. */
#pragma pack(push, 1)
struct ffblk {
    char ff_reserved[21];    /* enumeration state private to the library */
    unsigned char ff_attrib; /* 0x01 read-only, 0x02 hidden, 0x04 system, 0x10 directory, 0x20 archive */
    uint16_t ff_ftime;       /* time of last write, as struct ftime's low word */
    uint16_t ff_fdate;       /* date of last write, as struct ftime's high word */
    uint32_t ff_fsize;       /* size in bytes */
    char ff_name[13];        /* 8.3 name, NUL-terminated, at most 12 bytes */
};
#pragma pack(pop)

/* Time and date of an entry; bit 0 is the least significant bit of the time word. */
struct ftime {
    unsigned ft_tsec : 5; /* seconds / 2 */
    unsigned ft_min : 6;
    unsigned ft_hour : 5;
    unsigned ft_day : 5;
    unsigned ft_month : 4;
    unsigned ft_year : 7; /* years since 1980 */
};

/* ff_ftime | ff_fdate << 16, or the same 32 bits as bit fields. */
union uftime {
    struct ftime ft;
    uint32_t u;
};

#ifdef __cplusplus
static_assert(sizeof(struct ffblk) == 43, "the find record is 43 bytes");
static_assert(sizeof(union uftime) == 4, "the time and date are 32 bits");
#else
_Static_assert(sizeof(struct ffblk) == 43, "the find record is 43 bytes");
_Static_assert(sizeof(union uftime) == 4, "the time and date are 32 bits");
#endif

/* Starts an enumeration of lpszPath ("C:\DIR\*.TXT", "D:*.*", "..\*.C", ...) and reports
 * its first entry under output mode iMode. Every enumeration takes hidden, system and
 * directory entries too; a subdirectory has "." and ".." entries, a drive root has none;
 * entries come in name order. Returns the attribute byte, or -1 when nothing matches or
 * the path is invalid. iFlag is ignored. */
DIRKIT_API int16_t FINDFIRST(int16_t iMode, const char* lpszPath, char* lpszFileName, int16_t iFlag);

/* Reports the next entry of the current enumeration under the mode of the last FINDFIRST.
 * Returns the attribute byte, or -1 once the enumeration is exhausted (and from then on).
 * iFlag is ignored. */
DIRKIT_API int16_t FINDNEXT(char* lpszFileName, int16_t iFlag);

/* Copies the current find record (43 bytes) into tagFfblk. Returns 1. */
DIRKIT_API int16_t GETFFBLK(struct ffblk* tagFfblk, int16_t iFlag);

/* Makes the 43 bytes at tagFfblk the current find record, so that FINDNEXT continues the
 * enumeration they were saved from, at the point they were saved. Returns 1. The library
 * keeps every enumeration whose bytes were copied out by GETFFBLK until it ends, up to 4096
 * of them, and after their end the 64 used most recently; bytes of an enumeration it no
 * longer keeps (and bytes it never wrote) make FINDNEXT return -1. */
DIRKIT_API int16_t SETFFBLK(const struct ffblk* tagFfblk, int16_t iFlag);

/* Writes the name on disk of the entry the current find record describes (the entry the
 * last FINDFIRST or FINDNEXT reported, or the one reported last from the bytes SETFFBLK
 * restored) into lpszName, NUL-terminated: a name that fits 8.3 as ff_name gives it, a long
 * name in full instead of its alias, the bytes as the host stores them (UTF-8, or bytes
 * that are not). cbName is the size of the buffer; 256 bytes hold every name. Returns 1
 * when the entry is itself a symbolic link (whatever it leads to), 0 when it is not, or -1,
 * writing nothing, when the record describes no entry (its enumeration has ended or is no
 * longer kept, or its directory was read again and no longer holds the entry) or the name
 * does not fit. iFlag is ignored. */
DIRKIT_API int16_t GETLONGNAME(char* lpszName, int16_t cbName, int16_t iFlag);

/* Copies s to d, replacing the blanks that end each complete block of iSpc bytes by one
 * tab. d needs strlen(s) + 1 bytes. Returns the length of d; a width of 0 or less writes
 * an empty string and returns -1. d must not overlap s. iFlag is ignored. */
DIRKIT_API int32_t SPACE2TAB(const char* s, char* d, int16_t iSpc, int16_t iFlag);

/* Copies s to d, replacing each tab by the blanks up to the next stop of every iSpc columns.
 * d needs strlen(s) * iSpc + 1 bytes. Returns the length of d; with a width of 0 or less
 * tabs are dropped. d must not overlap s. iFlag is ignored. */
DIRKIT_API int32_t TAB2SPACE(const char* s, char* d, int16_t iSpc, int16_t iFlag);

/* Library initialisation, for callers that follow the classic load protocol. The library
 * needs none (its state is ready when it is loaded) and has no local heap to set up, so
 * wHeapSize has no effect. Returns 1. */
DIRKIT_API int16_t LIBMAIN(uint16_t hInstance, uint16_t wDataSeg, uint16_t wHeapSize,
                           const char* lpszCmdLine);

/* Library exit procedure (the classic name WEP), for callers that call one before unloading.
 * The library holds nothing that needs releasing. Returns 1 (success). */
DIRKIT_API int16_t WEP(int16_t iExitType);

#ifdef __cplusplus
}
#endif
