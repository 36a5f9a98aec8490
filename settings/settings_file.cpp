// Reading and writing "zuv.ini".
//
// Each line is matched by key words anywhere in its upper-cased copy, in the order SUBDIR,
// SOUND, EDITOR, VIEW, FILEMAN, DLIST, so one line can set several values (an editor path
// containing VIEW sets the viewer too). A value is the text after the first "=", without
// leading or trailing blanks.
#include "settings/settings_file.h"
#include "settings/settings_state.h"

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
    auto has = [&](const char* word) { return upper.find(word) != std::string::npos; };
    if (has("SUBDIR"))
        s.ListAttr = has("TRUE") ? 16 : 0;
    if (has("SOUND"))
        s.SoundOn = has("TRUE");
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
    s.ListAttr = v.SubDir ? 16 : 0;
    s.SoundOn = v.Sound;
    s.ViewerProg = v.View;
    s.EditorProg = v.Editor;
    s.FileManProg = v.FileMan;
    s.DList = v.Dlist;
    return {};
}

}  // namespace zuv
