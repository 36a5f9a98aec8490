// One archive read through libarchive and written under the destination.
#include "archive/libarchive_extract.h"

#include <archive.h>
#include <archive_entry.h>
#include <locale.h>
#include <sys/stat.h>

#include "archive/archive_kind.h"
#include "archive/member_extraction.h"
#include "archive/zip_name_flags.h"

namespace zuv {

namespace {

// libarchive converts names that the archive stores in UTF-16 or flags as UTF-8 into the
// character set of the thread's locale; this thread reads in C.UTF-8 meanwhile, so that
// such names arrive as UTF-8 and the others as their own bytes.
class Utf8Locale {
public:
    Utf8Locale() : m_locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr)))
    {
        if (m_locale)
            m_previous = uselocale(m_locale);
    }
    ~Utf8Locale()
    {
        if (m_locale) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;

private:
    locale_t m_locale;
    locale_t m_previous = nullptr;
};

struct Reader {
    struct archive* a = new_archive_reader();
    ~Reader()
    {
        if (a)
            archive_read_free(a);
    }
};

}  // namespace

UnpackOutcome extract_with_libarchive(const std::string& host_archive, const std::string& shown_name,
                                      const std::string& host_destination, UnpackProgress& progress)
{
    Utf8Locale utf8;
    MemberExtraction extraction(shown_name, progress);
    UnpackReport& report = extraction.report();
    auto outcome = [&report] { return UnpackOutcome{report.result(), report.text()}; };
    struct stat st;
    if (stat(host_archive.c_str(), &st) == 0)
        progress.archive_size.store(static_cast<std::uint64_t>(st.st_size));
    Reader reader;
    if (!reader.a || archive_read_open_filename(reader.a, host_archive.c_str(), 256 << 10) != ARCHIVE_OK) {
        report.stopped("", reader.a ? archive_error(reader.a) : "メモリが足りません");
        return outcome();
    }
    std::string problem;
    if (!extraction.open_destination(host_destination, problem)) {
        report.stopped("", "解凍先を開けません: " + problem);
        return outcome();
    }
    ZipNameFlags zip_flags;
    bool first = true;
    for (;;) {
        struct archive_entry* entry = nullptr;
        const int r = archive_read_next_header(reader.a, &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN && (r == ARCHIVE_FATAL || !entry)) {
            // Archives whose names are encrypted too (7z) stop here.
            const std::string error = archive_read_has_encrypted_entries(reader.a) > 0 ? kEncrypted : archive_error(reader.a);
            report.stopped(extraction.last().empty() ? "" : extraction.last() + " の後", error);
            break;
        }
        if (first && (archive_format(reader.a) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP) {
            zip_flags = read_zip_name_flags(host_archive);
            extraction.use_zip_flags(zip_flags);
        }
        first = false;
        if (r == ARCHIVE_FAILED) {
            // This member's header is unusable; the next may still be read.
            const char* name = archive_entry_pathname(entry);
            report.left_out(name ? name : "（名前を読めないメンバー）", "読めません（" + archive_error(reader.a) + "）");
            continue;
        }
        if (!extraction.member(reader.a, entry)) {
            report.stopped(extraction.last() + " の途中", extraction.damage());
            break;
        }
        progress.bytes_read.store(static_cast<std::uint64_t>(archive_filter_bytes(reader.a, -1)),
                                  std::memory_order_relaxed);
    }
    return outcome();
}

}  // namespace zuv
