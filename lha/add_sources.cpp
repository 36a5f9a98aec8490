// Expands the names given to "a" into the files to add.
#include "lha/add_sources.h"

#include <map>
#include <sys/stat.h>

#include "lha/dos_context.h"
#include "lha/member_names.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"

namespace zuv::lha {
namespace {

// A directory part as the file system takes it: "" for the current directory, a root or a
// bare drive kept, a trailing "\" dropped otherwise.
std::string directory_argument(std::string dir) { return platform::without_trailing_backslash(dir); }

std::string skipped(const std::string& name, const std::string& why)
{
    return name + " を飛ばしました: " + why;
}

// Serves one collect_sources call: the sources pile up in the order the names were given, and
// m_keys remembers which file took each member name first, so overlapping names and patterns are
// settled across the whole command.
class Collector {
public:
    Collector(const FileIdentity* archive, Report& report) : m_archive(archive), m_report(report) {}

    void add_pattern(const std::string& name)
    {
        // "SUB\*.TXT" splits into "SUB\" and "*.TXT". A wildcard in the first half is turned away
        // before the file system is asked.
        auto [dir, pattern] = split_dos_name(name);
        if (has_wildcard(dir)) {
            m_report.warn(skipped(name, "ワイルドカードは最後の部分にだけ使えます"));
            return;
        }
        auto& fs = platform::dos();
        auto files = fs.files(directory_argument(dir), pattern);
        if (!files) {
            m_report.warn(skipped(name, platform::system_error_text(files.error())));
            return;
        }
        if (files->empty()) {
            m_report.warn(skipped(name, "一致するファイルがありません"));
            return;
        }
        // split_dos_name leaves the "\" or ":" at the end of dir, so plain joining gives a full
        // name: "SUB\" + "A.TXT" is "SUB\A.TXT".
        for (const auto& entry : *files)
            add_file(dir + entry.name, /*named=*/false);
    }

    void add_file(const std::string& name, bool named)
    {
        auto host = platform::dos().host_path(name);
        struct stat st;
        // stat follows symbolic links, so a link counts as what it points to in the checks below.
        // The test of host comes first because the call dereferences it.
        if (!host || stat(host->c_str(), &st) != 0) {
            m_report.warn(skipped(name, "ファイルが見つかりません"));
            return;
        }
        if (S_ISDIR(st.st_mode)) {
            m_report.warn(skipped(name, "ディレクトリです (ディレクトリは追加しません)"));
            return;
        }
        if (!S_ISREG(st.st_mode)) {
            m_report.warn(skipped(name, "通常のファイルではありません"));
            return;
        }
        // Device and inode identify the archive under whatever name or link it is reached. Only a
        // file named outright gets the warning: a pattern run where the archive lies meets it in
        // passing.
        if (m_archive && st.st_dev == m_archive->dev && st.st_ino == m_archive->ino) {
            if (named)
                m_report.warn(skipped(name, "書庫そのものです"));
            return;
        }
        auto parts = member_parts_for(name, *host);
        if (!parts) {
            m_report.warn(skipped(name, "ファイル名がありません"));
            return;
        }
        std::string key = member_key(*parts);
        // emplace leaves an existing entry alone, so on a clash `it` shows the file that came
        // first, and that one stays.
        auto [it, is_new] = m_keys.emplace(key, FileIdentity{st.st_dev, st.st_ino});
        if (!is_new) {
            // The same file named twice is added once; another file of that member name
            // would be lost, so it is named.
            if (it->second.dev != st.st_dev || it->second.ino != st.st_ino)
                m_report.warn(skipped(name, "別のファイルが同じ名前で格納されます"));
            return;
        }
        m_sources.push_back({name, *host, std::move(*parts), std::move(key)});
    }

    // Empties the collector, so it comes last.
    std::vector<AddSource> take() { return std::move(m_sources); }

private:
    const FileIdentity* m_archive;
    Report& m_report;
    std::map<std::string, FileIdentity> m_keys;
    std::vector<AddSource> m_sources;
};

}  // namespace

std::vector<AddSource> collect_sources(const std::vector<std::string>& names, const FileIdentity* archive,
                                       Report& report)
{
    Collector collector(archive, report);
    for (const auto& name : names) {
        if (has_wildcard(name))
            collector.add_pattern(name);
        else
            collector.add_file(name, /*named=*/true);
    }
    return collector.take();
}

}  // namespace zuv::lha
