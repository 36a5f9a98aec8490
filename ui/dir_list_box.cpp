// The directory list: its path, resolved like a directory change; the subdirectories of
// the path; the highlighted entry; the ancestors of the path.
#include "ui/dir_list_box.h"

#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "ui/dos_lists.h"

namespace zuv::ui {

namespace {

// A drive-list entry "c: [LABEL]" names the drive "c:".
std::string_view without_label(std::string_view text)
{
    if (text.size() >= 4 && text[1] == ':' && text.substr(2, 2) == " [")
        return text.substr(0, 2);
    return text;
}

}  // namespace

platform::Status DirListBox::set_path(std::string_view text) { return open(text, true); }

platform::Status DirListBox::open(std::string_view text, bool fire)
{
    platform::DosFileSystem& fs = platform::dos();
    auto full = fs.full_path(without_label(text));
    if (!full)
        return platform::Status::failure(full.error());
    auto subdirs = fs.subdirectory_names(*full);
    if (!subdirs)
        return platform::Status::failure(subdirs.error());
    bool moved = !detail::same_path(*full, m_path);
    if (moved)
        m_path = *full;
    m_entries.clear();
    m_entries.reserve(subdirs->size());
    for (const std::string& name : *subdirs)
        m_entries.push_back(platform::join_dos_path(m_path, name));
    m_index = -1;
    changed(Property::List);
    if (moved && fire)
        fire_change();
    return {};
}

platform::Status DirListBox::refresh_entries() { return set_path(m_path); }

std::string DirListBox::list(int i) const
{
    if (i >= 0)
        return i < list_count() ? m_entries[std::size_t(i)] : std::string();
    std::vector<std::string> up = ancestors();
    int k = -1 - i;
    return k < int(up.size()) ? up[up.size() - 1 - std::size_t(k)] : std::string();
}

void DirListBox::set_list_index(int i)
{
    // The path's ancestors can be highlighted too: -2 its parent, down to its root.
    const int lowest = std::min(-1, -int(ancestors().size()));
    i = std::max(lowest, std::min(i, list_count() - 1));
    if (i == m_index)
        return;
    m_index = i;
    changed(Property::Selection);
}

bool DirListBox::has_parent() const { return m_path.size() > 3; }

std::vector<std::string> DirListBox::ancestors() const
{
    std::vector<std::string> up;
    if (m_path.size() < 3)
        return up;
    up.push_back(m_path.substr(0, 3));
    for (std::size_t i = 3; i <= m_path.size(); ++i)
        if (i == m_path.size() || m_path[i] == '\\') {
            if (i > 3)
                up.push_back(m_path.substr(0, i));
        }
    return up;
}

void DirListBox::user_click(int i)
{
    if (!enabled())
        return;
    set_list_index(i);
    fire_click();
}

void DirListBox::user_dbl_click(int i)
{
    if (!enabled())
        return;
    std::string target = list(i);
    if (target.empty())
        return;
    if (i >= -1 && i != m_index)
        user_click(i);
    if (!set_path(target))
        (void)refresh_entries();
}

void DirListBox::form_loading()
{
    // Cleared first, so that a current directory that cannot be read leaves an empty list and not
    // the path of the previous load.
    m_path.clear();
    m_entries.clear();
    m_index = -1;
    (void)open(platform::dos().current_directory(), false);
}

}  // namespace zuv::ui
