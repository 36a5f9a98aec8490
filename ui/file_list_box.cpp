// The file list: its path and pattern, the matching normal files in name order, and the
// highlighted entry.
#include "ui/file_list_box.h"

#include "platform/dos_fs.h"
#include "ui/dos_lists.h"

namespace zuv::ui {

namespace {

// Returned by reference for an index outside the list, so it has to outlive the call.
const std::string kNone;

}  // namespace

platform::Status FileListBox::set_path(std::string_view text)
{
    platform::DosFileSystem& fs = platform::dos();
    auto full = fs.full_path(text);
    if (!full) return platform::Status::failure(full.error());
    // The names are read into a local first; path, list and highlight change only after both calls
    // have succeeded.
    auto files = fs.file_names(*full, m_pattern);
    if (!files) return platform::Status::failure(files.error());
    bool moved = !detail::same_path(*full, m_path);
    if (moved) m_path = *full;
    m_names = std::move(*files);
    // The old index would point at an unrelated name in the new list, so it goes even when the
    // path is the same.
    m_index = -1;
    changed(Property::List);
    if (moved && on_path_change) dispatch("PathChange", on_path_change);
    return {};
}

platform::Status FileListBox::set_pattern(std::string_view patterns)
{
    // Compared before the assignment below, after which the two would be equal.
    bool differs = patterns != m_pattern;
    m_pattern = std::string(patterns);
    platform::Status read_status = read();
    // The handler runs even when the read failed; the caller still gets the status of that read.
    if (differs && on_pattern_change) dispatch("PatternChange", on_pattern_change);
    return read_status;
}

platform::Status FileListBox::read()
{
    // Unlike set_path(), this clears the list before reading, so a failure leaves it empty and not
    // showing names that no longer match the path and pattern.
    m_names.clear();
    m_index = -1;
    platform::Status status;
    // Before the form loads there is no path: the list stays empty and the call succeeds.
    if (!m_path.empty()) {
        auto files = platform::dos().file_names(m_path, m_pattern);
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
    // For an empty list the upper bound is -1, which means no highlight.
    i = std::max(-1, std::min(i, list_count() - 1));
    if (i == m_index) return;
    m_index = i;
    changed(Property::Selection);
}

void FileListBox::user_click(int i)
{
    // An index outside the list is ignored here, because set_list_index() would clamp it and
    // highlight a file the user did not click.
    if (!enabled() || i < 0 || i >= list_count()) return;
    set_list_index(i);
    fire_click();
}

void FileListBox::user_dbl_click(int i)
{
    if (!enabled() || i < 0 || i >= list_count()) return;
    if (i != m_index) user_click(i);
    fire_dbl_click();
}

void FileListBox::save_design()
{
    Control::save_design();
    // The pattern is the only state of this class to save: form_loading() sets path and names anew
    // at each load.
    m_design_pattern = m_pattern;
}

void FileListBox::restore_design()
{
    Control::restore_design();
    // Nothing is read here. Form::load() calls form_loading() after the restore, and that reads
    // the files with this pattern.
    m_pattern = m_design_pattern;
}

void FileListBox::form_loading()
{
    m_path = platform::dos().current_directory();
    (void)read();
}

}  // namespace zuv::ui
