// The members of one archive read through libarchive, each placed under the destination
// by the rules of libarchive_extract.h and written, or left out with its reason in the
// report.
#pragma once

#include <string>

#include "archive/extract_destination.h"
#include "archive/libarchive_extract.h"
#include "archive/member_path_rules.h"
#include "archive/unpack_report.h"
#include "archive/zip_name_flags.h"

struct archive;
struct archive_entry;
struct stat;

namespace zuv {

inline constexpr const char* kEncrypted = "パスワード付きのため解凍できません";

// libarchive's text of the last error of `a`.
std::string archive_error(struct archive* a);

class MemberExtraction {
public:
    MemberExtraction(const std::string& shown_name, UnpackProgress& progress);

    UnpackReport& report() { return m_report; }
    bool open_destination(const std::string& host, std::string& problem) { return m_dest.open(host, problem); }
    // The names of a ZIP archive: which are flagged UTF-8 (kept by the caller meanwhile).
    void use_zip_flags(const ZipNameFlags& flags) { m_zip = &flags; }

    // The member whose header was just read; false when the archive cannot be read further.
    bool member(struct archive* a, struct archive_entry* entry);

    // The last member met, and what stopped the reading of the archive in its data.
    const std::string& last() const { return m_last; }
    const std::string& damage() const { return m_damage; }

private:
    std::string decode(const char* raw) const;
    // A name as it stands, with "\" between its components.
    static std::string as_shown(std::string name);
    bool left_out(const std::string& shown, const std::string& reason);
    static std::string create_problem(int error);
    // Where the leaf of `path` goes: its directory open and the leaf as spelled on disk; an
    // entry already there is described in `st` (`exists`). False when the member is left out.
    bool place(const MemberPath& path, const std::string& shown, ExtractDestination::Directory& dir,
               std::string& leaf, struct stat& st, bool& exists);
    bool hard_link(const MemberPath& path, const std::string& shown, const std::string& target_name);
    bool file(struct archive* a, struct archive_entry* entry, const MemberPath& path, const std::string& shown);
    // The member's data into `fd`; false with `problem` set when it could not be read or
    // written, and `readable` false when the archive cannot be read further.
    bool write_data(struct archive* a, struct archive_entry* entry, int fd, std::string& problem, bool& readable);

    UnpackReport m_report;
    UnpackProgress& m_progress;
    ExtractDestination m_dest;
    const ZipNameFlags* m_zip = nullptr;
    std::string m_last;
    std::string m_damage;
};

}  // namespace zuv
