/*
 * liblha.so: creates, extracts, lists and tests LHA (.lzh) archives, driven by LHA
 * command lines. Every text crossing this interface is UTF-8; the report is Japanese, with
 * the names of members and files as they are. Paths are DOS paths
 * ("C:\WORK\FOO.TXT", "SUB\BAR.TXT"), resolved through the drive map of the process
 * (ZUV_DRIVES) relative to the current directory (the process working directory).
 *
 * Command lines are split at blanks (several blanks count as one); double quotes group a
 * name that holds blanks, and inside quotes two double quotes stand for one:
 *
 *   a ARCHIVE FILE...   create ARCHIVE or add to it. A name without an extension gets
 *                       ".LZH". FILE may hold the DOS wildcards "*" and "?". A member of
 *                       exactly the same name (letter case included) is replaced, every
 *                       other member is kept byte for byte. Members are stored under their
 *                       path relative to the current directory (below the drive root for
 *                       files outside it).
 *                       A directory named as FILE is not added (no recursion). The new
 *                       archive is written beside the old one and renamed into place only
 *                       when everything succeeded; on error the old archive stays as it was.
 *                       An ARCHIVE that is a symbolic link is replaced where it points. A
 *                       file that is not an archive (a file of nothing but zero bytes
 *                       included: an empty archive is an empty file or the end mark alone),
 *                       is damaged anywhere, is read-only (not writable by the process, or
 *                       without a write bit, also for the super-user) or is no regular file
 *                       (a FIFO, a device, a directory), is not touched. An ARCHIVE holding "*" or "?" is refused.
 *   x ARCHIVE [DEST\]   extract every member under DEST (default: the current directory),
 *                       creating the member's subdirectories. A leading drive letter and
 *                       leading separators are removed from member paths (the report says
 *                       so once); members with "..", or whose path goes through a symbolic
 *                       link, are refused; symbolic-link members are skipped; an existing
 *                       file is replaced only by a newer member, and never when it is
 *                       read-only. An existing entry, at any level of a member's path,
 *                       whose name differs only in letter case is that entry (it keeps its
 *                       spelling; no second entry is made). Data that classic Mac OS
 *                       archivers wrapped in MacBinary comes out as its data fork. "e" is the
 *                       same command.
 *   l ARCHIVE           list the members and their file comments ("v" is the same command).
 *   t ARCHIVE           decode every member and check its CRC and length.
 */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/** Result codes of LHA(). */
enum {
    /** Everything the command asked for was done. */
    LHA_RESULT_OK = 0,
    /**
     * Done, with warnings: some names were left out by rule and reported (a directory or a
     * name matching no file given to "a", a second file given to "a" under a member name
     * already taken; for "x" an existing file that is not older than its member or is
     * read-only, a symbolic-link member; for "x", "l" and "t" data after the archive's end
     * mark, which is not read). Everything else was done.
     */
    LHA_RESULT_WARNING = 1,
    /**
     * Error: the command could not be done, or not all of it. For "a" the archive is left
     * exactly as it was (bad command line, an archive name with a wildcard, unreadable,
     * damaged or read-only archive, no regular file, unreadable file, disk full). For "x",
     * "l" and "t": the archive is missing, no regular file, damaged or truncated; for "x"
     * and "t" also: a member failed its CRC or length check, used an unknown method, was
     * refused as unsafe, or could not be written; the other members were still extracted
     * (no file is left for a member that failed its check).
     */
    LHA_RESULT_ERROR = 2
};

/**
 * Runs one LHA command line.
 * @param command_line  the command, e.g. "a NEW FOO.TXT BAR.TXT" or "x OLD.LZH C:\OUT\".
 * @param output        receives a short report, one line per member added, extracted,
 *                      skipped or refused (and why); always NUL-terminated within `size`,
 *                      cut at a character boundary when it does not fit. May be NULL.
 * @param size          size of `output` in bytes; nothing is written when it is below 1.
 * @return              LHA_RESULT_OK, LHA_RESULT_WARNING or LHA_RESULT_ERROR.
 */
int16_t LHA(const char* command_line, char* output, int16_t size);

/**
 * Sets the cursor mode (on Windows: whether the library shows a busy cursor). Nothing is
 * shown on Linux; the mode is accepted and remembered.
 * @param mode  any value.
 * @return      the previous mode (0 at first).
 */
int16_t LhaSetCursorMode(int16_t mode);

/**
 * Sets the background mode (on Windows: whether the library yields to other programs while
 * it works). The library always works to the end before it returns; the mode is accepted
 * and remembered.
 * @param mode  any value.
 * @return      the previous mode (0 at first).
 */
int16_t LhaSetBackGroundMode(int16_t mode);

#ifdef __cplusplus
}
#endif
