// The file list over the process's DOS file system (platform::dos()): the regular files
// of its path that match its pattern (several DOS wildcards separated by ";"), hidden and
// system files left out, as host names in name order (ASCII letters without case). It
// shows the current directory when its form loads, with the pattern it has (default "*.*").
// A list that names programs can also take in the files with an execute bit, whatever
// their names (Linux programs have no extension).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "ui/control.h"

namespace zuv::ui {

class FileListBox : public Control {
public:
    FileListBox(Form& form, std::string name, int index, Control* container)
        : Control(form, ControlKind::FileListBox, std::move(name), index, container)
    {
    }

    const std::string& path() const { return m_path; }
    // Resolves `text` as a directory change does and reads its files; on_path_change runs
    // when the path changes. A directory that cannot be read fails and changes nothing.
    platform::Status set_path(std::string_view text);
    const std::string& pattern() const { return m_pattern; }
    // Sets the pattern and reads the files again; on_pattern_change runs when it changes.
    // The pattern is kept even when the directory cannot be read (the list is then empty).
    platform::Status set_pattern(std::string_view patterns);
    // Also lists the regular files with an execute bit that the pattern does not match;
    // reads the files again.
    void set_lists_executables(bool on);
    bool lists_executables() const { return m_executables; }

    int list_count() const { return int(m_names.size()); }
    const std::string& list(int i) const;                           // "" outside the list
    int list_index() const { return m_index; }                      // -1 when none is highlighted
    void set_list_index(int i);                                     // clamped to -1 .. list_count() - 1
    const std::string& file_name() const { return list(m_index); }  // the highlighted name

    // Reads the files again (Refresh); the highlight is cleared.
    platform::Status refresh_entries();

    std::function<void()> on_path_change;
    std::function<void()> on_pattern_change;

    void user_click(int i);  // highlight, then on_click
    // The click of the first press unless i is highlighted already, then on_dbl_click.
    void user_dbl_click(int i);

    void save_design() override;
    void restore_design() override;
    void form_loading() override;

private:
    platform::Status read();
    // The names of `dir` that the list shows, in name order.
    platform::Result<std::vector<std::string>> names_in(const std::string& dir) const;

    std::string m_path;
    std::string m_pattern = "*.*";
    std::vector<std::string> m_names;
    int m_index = -1;
    std::string m_design_pattern = "*.*";
    bool m_executables = false;
};

}  // namespace zuv::ui
