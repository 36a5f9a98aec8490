// Reading and writing "zuv.ini".
//
// A line that begins with a key ("SubDir", "Sound", "View", "Editor", "FileMan", "Dlist", any
// letter case) followed by blanks and "=" sets that key alone, so every file the options
// dialog writes reads back as typed. Any other line is matched by key words anywhere in its
// upper-cased copy, in the order SUBDIR, SOUND, EDITOR, VIEW, FILEMAN, DLIST, so one line can
// set several values. A value is the text after the first "=", without leading or trailing
// blanks.
#include "settings/settings_file.h"
#include "settings/settings_state.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/program_identity.h"
#include "platform/dos_fs.h"
#include "platform/dos_names.h"

namespace zuv {

namespace {

const char kSettingsName[] = "zuv.ini";

std::string settings_path() { return program().AppDir + kSettingsName; }

void apply_defaults(Settings& s)
{
    s.SoundOn = false;
    s.ViewerProg = "notepad.exe";
    s.EditorProg = "notepad.exe";
    s.FileManProg = "winfile.exe";
}

std::string line_value(const std::string& line)
{
    auto eq = line.find('=');
    std::string value = eq == std::string::npos ? line : line.substr(eq + 1);
    auto first = value.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    auto last = value.find_last_not_of(' ');
    return value.substr(first, last - first + 1);
}

}  // namespace

void apply_settings_line(Settings& s, const std::string& line)
{
    const std::string upper = platform::ascii_upper(line);
    // The key the line begins with (after blanks), when blanks and "=" follow it.
    std::string_view leading;
    const std::size_t start = std::min(upper.find_first_not_of(' '), upper.size());
    for (const char* key : {"SUBDIR", "SOUND", "EDITOR", "VIEW", "FILEMAN", "DLIST"}) {
        const std::string_view k(key);
        if (upper.compare(start, k.size(), k) != 0)
            continue;
        const std::size_t after = upper.find_first_not_of(' ', start + k.size());
        if (after != std::string::npos && upper[after] == '=')
            leading = k;
    }
    const std::string value_upper = leading.empty() ? upper : platform::ascii_upper(line_value(line));
    auto has = [&](std::string_view word) {
        return leading.empty() ? upper.find(word) != std::string::npos : leading == word;
    };
    const bool is_true = value_upper.find("TRUE") != std::string::npos;
    if (has("SUBDIR"))
        s.ListAttr = is_true ? kListAttrSubdirectories : kListAttrFilesOnly;
    if (has("SOUND"))
        s.SoundOn = is_true;
    if (has("EDITOR"))
        s.EditorProg = line_value(line);
    if (has("VIEW"))
        s.ViewerProg = line_value(line);
    if (has("FILEMAN"))
        s.FileManProg = line_value(line);
    if (has("DLIST"))
        s.DList = line_value(line);
}

platform::Status read_settings(Settings& s)
{
    auto& fs = platform::dos();
    const std::string path = settings_path();
    if (!fs.exists_normal(path)) {
        apply_defaults(s);
        return {};
    }
    auto lines = fs.read_text_lines(path);
    if (!lines) {
        apply_defaults(s);
        return platform::Status::failure(lines.error());
    }
    for (const auto& line : *lines)
        apply_settings_line(s, line);
    return {};
}

platform::Status write_settings(Settings& s, const SettingsValues& v)
{
    const std::vector<std::string> lines = {
        "[ZUV.INI]",
        std::string("SubDir = ") + (v.SubDir ? "True" : "False"),
        std::string("Sound = ") + (v.Sound ? "True" : "False"),
        "View = " + v.View,
        "Editor = " + v.Editor,
        "FileMan = " + v.FileMan,
        "Dlist = " + v.Dlist,
    };
    auto written = platform::dos().write_text_lines(settings_path(), lines);
    if (!written)
        return written;
    s.ListAttr = v.SubDir ? kListAttrSubdirectories : kListAttrFilesOnly;
    s.SoundOn = v.Sound;
    s.ViewerProg = v.View;
    s.EditorProg = v.Editor;
    s.FileManProg = v.FileMan;
    s.DList = v.Dlist;
    return {};
}

}  // namespace zuv
