// The file list: its path and pattern, the matching normal files in name order, and the
// highlighted entry.
#include "ui/file_list_box.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "ui/dos_lists.h"

namespace zuv::ui {

namespace {

// Static because list() hands out a reference to it for an index outside the list, including the
// -1 of no highlight.
const std::string kNone;

bool has_execute_bit(const std::string& host_path)
{
    std::error_code ec;
    const auto perms = std::filesystem::status(host_path, ec).permissions();
    using P = std::filesystem::perms;
    // The error test is needed: a failed status gives perms::unknown, whose bits include the
    // execute bits.
    return !ec && (perms & (P::owner_exec | P::group_exec | P::others_exec)) != P::none;
}

}  // namespace

platform::Result<std::vector<std::string>> FileListBox::names_in(const std::string& dir) const
{
    const platform::DosFileSystem& fs = platform::dos();
    // Both lists from one reading of the directory.
    platform::DosFileSystem::ReadingHold one_reading(fs);
    auto names = fs.file_names(dir, m_pattern);
    if (!names || !m_executables)
        return names;
    auto all = fs.file_names(dir, "*.*");
    // The executables are an extra, so failing to list them still leaves the names that match the
    // pattern.
    if (!all)
        return names;
    // Keeps a file that both matches the pattern and has an execute bit from being listed twice.
    const std::unordered_set<std::string> matched(names->begin(), names->end());
    for (const std::string& name : *all) {
        if (matched.count(name))
            continue;
        auto host = fs.host_path(platform::join_dos_path(dir, name));
        if (host && has_execute_bit(*host))
            names->push_back(name);
    }
    // By the names upper-cased in ASCII, compared byte by byte as unsigned characters.
    auto upper = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
    };
    // The executables were appended at the end and have to be merged in: "a.txt", "z.txt" and then
    // "Make" become "a.txt", "Make", "z.txt". Names that differ only in case keep their relative
    // order.
    std::stable_sort(names->begin(), names->end(), [&](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [&](char x, char y) { return upper(x) < upper(y); });
    });
    return names;
}

void FileListBox::set_lists_executables(bool on)
{
    m_executables = on;
    (void)read();
}

platform::Status FileListBox::set_path(std::string_view text)
{
    platform::DosFileSystem& fs = platform::dos();
    auto full = fs.full_path(text);
    if (!full)
        return platform::Status::failure(full.error());
    // Both steps that can fail come before the first assignment, so an error leaves the path,
    // names and highlight as they were.
    auto files = names_in(*full);
    if (!files)
        return platform::Status::failure(files.error());
    bool moved = !detail::same_path(*full, m_path);
    if (moved)
        m_path = *full;
    // Done for an unchanged path too, so setting the same path reads the directory again and
    // clears the highlight, but runs no event.
    m_names = std::move(*files);
    m_index = -1;
    changed(Property::List);
    if (moved && on_path_change)
        dispatch("PathChange", on_path_change);
    return {};
}

platform::Status FileListBox::set_pattern(std::string_view patterns)
{
    bool differs = patterns != m_pattern;
    m_pattern = std::string(patterns);
    platform::Status read_status = read();
    // Runs after the read, even a failed one, so the handler sees the list that belongs to the new
    // pattern.
    if (differs && on_pattern_change)
        dispatch("PatternChange", on_pattern_change);
    return read_status;
}

platform::Status FileListBox::read()
{
    // Emptied first, so a failed read leaves no names of the old directory. An empty path, as
    // before the form loads, gives an empty list and success.
    m_names.clear();
    m_index = -1;
    platform::Status status;
    if (!m_path.empty()) {
        auto files = names_in(m_path);
        if (files) {
            m_names = std::move(*files);
        } else {
            status = platform::Status::failure(files.error());
        }
    }
    changed(Property::List);
    return status;
}

platform::Status FileListBox::refresh_entries() { return read(); }

const std::string& FileListBox::list(int i) const
{
    return (i >= 0 && i < list_count()) ? m_names[std::size_t(i)] : kNone;
}

void FileListBox::set_list_index(int i)
{
    // With 3 entries, 7 becomes 2 and -5 becomes -1; in an empty list every index becomes -1.
    i = std::max(-1, std::min(i, list_count() - 1));
    if (i == m_index)
        return;
    m_index = i;
    changed(Property::Selection);
}

void FileListBox::user_click(int i)
{
    if (!enabled() || i < 0 || i >= list_count())
        return;
    set_list_index(i);
    fire_click();
}

void FileListBox::user_dbl_click(int i)
{
    if (!enabled() || i < 0 || i >= list_count())
        return;
    if (i != m_index)
        user_click(i);
    fire_dbl_click();
}

void FileListBox::save_design()
{
    Control::save_design();
    m_design_pattern = m_pattern;
}

void FileListBox::restore_design()
{
    Control::restore_design();
    // Assigned directly, so no PatternChange runs and nothing is read here; when a form loads,
    // form_loading reads the files afterwards.
    m_pattern = m_design_pattern;
}

void FileListBox::form_loading()
{
    // Assigned without set_path, so loading runs no PathChange.
    m_path = platform::dos().current_directory();
    (void)read();
}

}  // namespace zuv::ui
