// A DOS view of the host file system: drive letters, "\" paths, one current directory
// per drive, DOS attributes and error numbers, over the host directories of a DriveMap.
//
// Paths given to these calls are DOS paths ("C:\WORK\FOO.TXT", "D:FOO", "\BIN", "..",
// "FOO.TXT"), resolved against the current drive and the drive's current directory;
// ".." never climbs above a drive root. Components are matched case-insensitively
// (ASCII only; an exact match wins), and a short alias NAME~N.EXT (see dos_names.h) is
// accepted for a long host name. An empty path is the current directory; a path beginning
// with "/" is an absolute host path, taken as the DOS path of the drive that holds it;
// its components are host names matched exactly (no other case, no alias; "\" is part of
// a name there), so it addresses one entry even beside a twin in another letter case, and
// names a file to be created under exactly that name. A name holding "/" or NUL fails with 75. Text is UTF-8; text files are CP932 on disk.
//
// Common errors: 68 the letter is not mapped, 71 its directory is missing, 76 a directory
// on the way is missing, 53 the file is missing, 70 permission denied or read-only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dos_attributes.h"
#include "platform/dos_error.h"
#include "platform/drive_map.h"

namespace zuv::platform {

class DirectoryCopy;
class DosNameIndex;

struct DosDateTime {
    int year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;  // local time
    bool operator==(const DosDateTime&) const = default;
    auto operator<=>(const DosDateTime&) const = default;
};

// What a listing shows of one entry, from one look-up of it.
struct EntryDetails {
    bool directory = false;    // a directory (links followed)
    std::uint64_t length = 0;  // 0 for a directory and for a dangling link
    DosDateTime modified;
};

struct DirEntry {
    std::string name;        // the host name, UTF-8, as it stands on disk
    std::string short_name;  // the name itself when it fits 8.3, else its alias
    int attributes = 0;
    std::uint64_t size = 0;
    DosDateTime modified;
};

class DosFileSystem {
public:
    // The start drive and directory are those containing the process's working directory
    // (longest matching root), else the first fixed drive's current directory (its root
    // when that is gone).
    explicit DosFileSystem(DriveMap map);

    const DriveMap& drive_map() const { return m_map; }

    // Current drive and directories. The process working directory follows the current
    // directory of the current drive; when something else moved it (another copy of this
    // layer inside a library, a test), the current drive and directory follow it in turn.
    // The current directory of every drive lives in the process environment (ZUV_DIR_C =
    // "C:\WORK", see drive_directories.h), shared by every copy of this layer.
    char current_drive() const;
    std::string current_directory() const;                    // "C:\WORK"; a root is "C:\"
    Result<std::string> current_directory(char drive) const;  // 68 when not mapped
    Status change_drive(std::string_view drive);              // "d", "d:", "D:\X" (first letter)
    Status change_directory(std::string_view path);           // ChDir: the drive named in path

    // Paths.
    // The absolute DOS path, spelled as given (no look-up of the names on disk).
    Result<std::string> full_path(std::string_view path) const;
    // The host path of an entry. The last component need not exist (a file to be created);
    // every component before it must.
    Result<std::string> host_path(std::string_view path) const;
    // The DOS path of a host path (the drive whose root is its longest prefix).
    std::optional<std::string> dos_path_of_host(std::string_view host_path) const;
    // A path a user or a setting gave: a DOS path stays, an absolute host path becomes its
    // DOS path (unchanged when no drive holds it).
    std::string accept_user_path(std::string_view text) const;

    // Queries.
    bool exists_normal(std::string_view path) const;  // a regular file, neither hidden nor system
    Result<int> attributes(std::string_view path) const;
    Result<std::uint64_t> file_length(std::string_view path) const;
    Result<DosDateTime> file_date_time(std::string_view path) const;
    // What file_length and file_date_time give, and whether the entry is a directory (the
    // only attribute a directory can carry but the hidden one), from one look-up.
    Result<EntryDetails> entry_details(std::string_view path) const;
    // Subdirectories of a directory (hidden ones included, "." and ".." not), by upper-cased name.
    Result<std::vector<DirEntry>> subdirectories(std::string_view dir) const;
    // Regular files matching any of the ";"-separated DOS patterns, hidden and system files
    // left out, by upper-cased name.
    Result<std::vector<DirEntry>> files(std::string_view dir, std::string_view patterns) const;
    // Every entry of a directory, by upper-cased name, each with its short name.
    Result<std::vector<DirEntry>> entries(std::string_view dir) const;
    // The names alone, in the same order as subdirectories() and files(): no query per entry
    // except for symbolic links (whose target decides), so they stay fast on directories of
    // many thousand entries. Sizes and dates are then asked per name as they are needed.
    Result<std::vector<std::string>> subdirectory_names(std::string_view dir) const;
    Result<std::vector<std::string>> file_names(std::string_view dir, std::string_view patterns) const;
    // The short names that entries() gives the entries whose names do not fit 8.3, by host
    // name (every other entry is its own short name), from the names alone: no query per
    // entry.
    Result<std::unordered_map<std::string, std::string>> aliases(std::string_view dir) const;

    // Changes.
    // Keeps the source's modification time; the copy gets the target's name only when it is
    // complete: a new target is written as an unnamed file in the target directory and linked
    // into place (58 when another file took the name meanwhile; see new_file.h), an existing
    // one is replaced by a temporary file renamed over it. The data goes through the kernel:
    // a reflink where the file system shares blocks, else copy_file_range, else read and
    // write. The new file is synced before it replaces an existing target (a new target needs
    // no sync: the source still holds the bytes). A copy onto the source itself (the same file, however spelled;
    // see same_file) fails with 75 and leaves it intact; a read-only target fails with 70, a
    // full disk with 61, a missing source with 53, a source that changed during the copy
    // (another length or modification time, or its name now another file's) with 57; a
    // failed copy leaves no partial file and the old target as it was.
    Status copy_file(std::string_view from, std::string_view to);
    // copy_file into the existing directory `to_dir` under the host name `name` exactly as
    // given, for a caller that read the directory itself and knows which spelling the name
    // has there (or that it has none): the name costs no look-up in every letter case.
    // 75 for a name holding "/" or NUL, "." or ".."; 76 when `to_dir` is no directory.
    Status copy_file_as(std::string_view from, std::string_view to_dir, std::string_view name);
    // A run of copies from the directory `from_dir` into the directory `to_dir`, both
    // resolved now and held open for the run (directory_copy.h): the copies of many files
    // of one directory cost no look-up of the directories per file. 76 when either is no
    // directory.
    Result<DirectoryCopy> directory_copy(std::string_view from_dir, std::string_view to_dir) const;
    // 75 for a directory, 70 for a read-only file.
    Status delete_file(std::string_view path);
    // Refuses with 58 when the new name exists, unless it is the same file (a case change).
    // Moves within a file system only (75 across file systems).
    Status rename(std::string_view from, std::string_view to);
    // Whether two DOS paths name one and the same existing entry (device and inode), however
    // spelled: another case, a short alias, another drive mapped onto the same directory, a
    // symbolic link to it. False when either names nothing (or cannot be resolved), so that
    // a caller can tell a copy or move onto the file itself apart before it starts.
    bool same_file(std::string_view a, std::string_view b) const;
    // Moves the file `from` to the path `to` (a full name, not a directory to move into). An
    // existing file `to` is replaced only with `replace`, else the move fails with 58. Within
    // one file system this is a rename; across file systems the file is copied (through a
    // temporary file, synced, modification time kept), the copy's length is checked against
    // the source, and only then is the source deleted. On failure the source stays where it
    // was and an old target stays intact; only when the copy is complete and the source
    // cannot be deleted do both remain (with the delete's error).
    // Errors: 53 the source is missing, 75 a directory or not a regular file on either side
    // or the target is the source itself, 58 the target exists (without `replace`), 70 the
    // source or the target is read-only or a directory refuses the change, 61 the disk is
    // full, 57 the source changed during the copy (as for copy_file; it is not deleted
    // then); the path errors as above.
    Status move_file(std::string_view from, std::string_view to, bool replace);
    Status make_directory(std::string_view path);  // 75 when the name exists

    // Whole files.
    Result<std::string> read_file(std::string_view path) const;  // raw bytes
    Result<std::string> read_bytes(std::string_view path, std::uint64_t offset,
                                   std::size_t count) const;  // fewer at the end
    // Written whole and synced before it gets the name (see copy_file); a replaced file
    // keeps its permission bits.
    Status write_whole_file(std::string_view path, std::string_view bytes);
    // For a file that belongs to its directory (a comment file): write_whole_file, except
    // that a symbolic link at `path` is itself replaced by the new file, and what it points
    // to is left as it was.
    Status write_own_file(std::string_view path, std::string_view bytes);
    // Appends `bytes` to the regular file `path` of its directory and syncs it: 53 when it
    // is missing, 75 for a symbolic link or anything else that is no regular file, 70 for
    // a read-only file.
    Status append_to_own_file(std::string_view path, std::string_view bytes);

    // Text files: CP932 on disk, UTF-8 here; lines end in CR LF (LF accepted when read).
    Result<std::vector<std::string>> read_text_lines(std::string_view path) const;
    // Fails with 5 when a line holds a character CP932 cannot hold; writes nothing then.
    Status write_text_lines(std::string_view path, const std::vector<std::string>& lines);

    // A resolved path (see dos_fs_target.h).
    struct Target;

    // While a hold is alive, the enumeration calls (subdirectory_names, file_names,
    // subdirectories, files, entries, aliases) read each host directory once and answer from that
    // reading, so that the calls of one listing see one state of the directory and the
    // directory is not read again for each of them.
    class ReadingHold {
    public:
        explicit ReadingHold(const DosFileSystem& fs);
        ~ReadingHold();
        ReadingHold(const ReadingHold&) = delete;
        ReadingHold& operator=(const ReadingHold&) = delete;

    private:
        const DosFileSystem& m_fs;
    };

    // One reading of a host directory (dos_fs_queries.cpp).
    struct Reading;

private:
    // The reading of the host directory of `dir`, held or made now.
    Result<std::shared_ptr<const Reading>> read_directory(std::string_view dir) const;

    Result<Target> locate(std::string_view path) const;
    Result<Target> locate_host(std::string_view path) const;
    // The drive whose root (as mapped or resolved) is the longest prefix of an absolute host
    // path, with the part below it in `rest`; null when no drive holds it.
    const Drive* drive_holding(const std::string& host_path, std::string& rest) const;
    // `path` located for an entry to be made or replaced there: 75 for a drive's root.
    Result<Target> locate_not_root(std::string_view path) const;
    // `path` located where an entry must exist and be no drive's root (the source of a rename
    // or a move): 2 when nothing is there, 75 for a root.
    Result<Target> locate_existing_not_root(std::string_view path) const;
    // An entry that exists, located and with its host status (dos_fs_queries.cpp).
    struct FoundEntry;
    Result<FoundEntry> find_existing(std::string_view path) const;
    Result<std::vector<std::string>> split_path(std::string_view path, char& drive) const;
    Status follow_current_directory() const;
    void follow_working_directory() const;

    DriveMap m_map;
    mutable char m_current_drive = 'C';
    mutable std::string m_working_directory;        // the process's, as getcwd gave it when last seen
    std::shared_ptr<DosNameIndex> m_index;          // case-insensitive and alias look-ups per directory
    mutable int m_holds = 0;                        // ReadingHolds alive
    mutable std::shared_ptr<const Reading> m_held;  // the last reading made under a hold
};

// The file system of this process, created at first use from DriveMap::load with the
// program directory (app_dir.h). The map is exported as ZUV_DRIVES, so that children and
// the libraries' own copies of this layer see the same drives.
DosFileSystem& dos();
// Replaces the process's file system (tests map temporary directories as drives, see
// tests/platform/temp_drives.h), and exports its map as ZUV_DRIVES. The new drives start
// at their roots: the current directories kept for the old map are dropped.
void install_dos(DriveMap map);

}  // namespace zuv::platform
