// The directory list over the process's DOS file system (platform::dos()): its path (a
// full DOS path, "C:\WORK", a root "C:\"), the subdirectories of the path as full DOS paths
// in name order, the highlighted entry, and the path's ancestors for drawing the tree.
// Entries carry the host names (long names as they are). It shows the current directory
// of the current drive when its form loads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "ui/control.h"

namespace zuv::ui {

class DirListBox : public Control {
public:
    DirListBox(Form& form, std::string name, int index, Control* container)
        : Control(form, ControlKind::DirListBox, std::move(name), index, container)
    {
    }

    const std::string& path() const { return m_path; }
    // Resolves `text` as a directory change does ("D:" is D's current directory, "..",
    // "\", a path relative to the current directory; a drive-list entry "c: [LABEL]" counts
    // as "c:") and reads its subdirectories. When
    // the path changes, the highlight goes back to the path itself and on_change runs. A
    // directory that cannot be read fails with its DOS error and changes nothing; the
    // same path again re-reads the entries without on_change.
    platform::Status set_path(std::string_view text);

    int list_count() const { return int(m_entries.size()); }
    // Entry i (full path); list(-1) is the path itself, list(-2) its parent and so on up
    // to the root; "" outside.
    std::string list(int i) const;
    // The highlighted entry: -1 is the path itself (the entry in the tree that is open).
    int list_index() const { return m_index; }
    // Clamped to -(number of ancestors) .. list_count() - 1.
    void set_list_index(int i);
    bool has_parent() const;  // the path is not a drive root
    // "C:\", "C:\WORK", "C:\WORK\SRC" for the path "C:\WORK\SRC".
    std::vector<std::string> ancestors() const;

    // Re-reads the subdirectories of the path.
    platform::Status refresh_entries();

    // The user clicks entry i (highlight; on_click runs) or double-clicks it: the click of
    // its first press unless i is highlighted already, then the path becomes list(i) (an
    // ancestor for i < -1). An entry that cannot be opened any more only re-reads the list.
    void user_click(int i);
    void user_dbl_click(int i);

    void form_loading() override;

private:
    platform::Status open(std::string_view text, bool fire);

    std::string m_path;
    std::vector<std::string> m_entries;
    int m_index = -1;
};

}  // namespace zuv::ui
