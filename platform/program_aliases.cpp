// The one alias table of the program start. Settings, "win.ini" associations and the
// program's own defaults name Windows programs; on Linux each stands for the first of its
// programs found on PATH, else for its fallback, and the defaults ask the desktop first:
//
//   notepad.exe, write.exe, wordpad.exe (the default viewer and editor)
//       1. the desktop's application for the file's type (xdg-open, when the MIME
//          database names one: desktop_defaults.h);
//       2. $VISUAL, else $EDITOR, in the first terminal found (the terminals of
//          command.com below), as "terminal -e editor file";
//       3. a text editor: gedit, gnome-text-editor, mousepad, kate, pluma, xed, geany;
//       4. xdg-open on the file
//   winfile.exe, explorer.exe (the default file manager)
//       1. the desktop's application for the folder (or file) given, else for the
//          current directory (xdg-open);
//       2. a file manager: nautilus, nemo, caja, thunar, pcmanfm, dolphin;
//       3. xdg-open on the file or folder given, else on the current directory
//   pbrush.exe, mspaint.exe
//       an image editor: pinta, kolourpaint, gimp, krita, mtpaint; else xdg-open on the file
//   soundrec.exe, mplayer.exe
//       a media player: vlc, mpv, celluloid, totem, parole; else xdg-open on the file
//   iexplore.exe
//       a web browser: x-www-browser, firefox-esr, firefox, chromium; else xdg-open on the file
//   command.com, cmd.exe
//       a terminal in the current directory, without the arguments (DOS command switches
//       mean nothing to a Linux shell): x-terminal-emulator, gnome-terminal, konsole,
//       xfce4-terminal, mate-terminal, lxterminal, qterminal, xterm
//   calc.exe
//       a calculator, without arguments: gnome-calculator, kcalc, galculator, mate-calc,
//       qalculate-gtk, xcalc
//
// Names match whatever their letter case, with or without ".exe"/".com"; a path whose
// last component is one of them ("C:\WINDOWS\NOTEPAD.EXE") matches when the path itself
// is not an executable.
#include "platform/program_aliases.h"

#include <string>

#include "platform/dos_names.h"
#include "platform/program_lookup.h"

namespace zuv::platform {

const std::vector<std::string_view>& terminal_programs()
{
    static const std::vector<std::string_view> terminals = {
        "x-terminal-emulator", "gnome-terminal", "konsole",   "xfce4-terminal",
        "mate-terminal",       "lxterminal",     "qterminal", "xterm"};
    return terminals;
}

static const std::vector<ProgramAlias>& alias_table()
{
    static const std::vector<std::string_view> editors = {
        "gedit", "gnome-text-editor", "mousepad", "kate", "pluma", "xed", "geany"};
    static const std::vector<std::string_view> file_managers = {"nautilus", "nemo",    "caja",
                                                                "thunar",   "pcmanfm", "dolphin"};
    static const std::vector<std::string_view> painters = {"pinta", "kolourpaint", "gimp", "krita",
                                                           "mtpaint"};
    static const std::vector<std::string_view> players = {"vlc", "mpv", "celluloid", "totem", "parole"};
    static const std::vector<std::string_view> browsers = {"x-www-browser", "firefox-esr", "firefox",
                                                           "chromium"};
    static const std::vector<std::string_view> calculators = {
        "gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};
    using F = AliasFallback;
    static const std::vector<ProgramAlias> table = {
        {"notepad.exe", editors, true, F::kOpenFirstArgument, true, true},
        {"write.exe", editors, true, F::kOpenFirstArgument, true, true},
        {"wordpad.exe", editors, true, F::kOpenFirstArgument, true, true},
        {"winfile.exe", file_managers, true, F::kOpenArgumentOrFolder, true, false},
        {"explorer.exe", file_managers, true, F::kOpenArgumentOrFolder, true, false},
        {"pbrush.exe", painters, true, F::kOpenFirstArgument},
        {"mspaint.exe", painters, true, F::kOpenFirstArgument},
        {"soundrec.exe", players, true, F::kOpenFirstArgument},
        {"mplayer.exe", players, true, F::kOpenFirstArgument},
        {"iexplore.exe", browsers, true, F::kOpenFirstArgument},
        {"command.com", terminal_programs(), false, F::kNone},
        {"cmd.exe", terminal_programs(), false, F::kNone},
        {"calc.exe", calculators, false, F::kNone},
    };
    return table;
}

const ProgramAlias* find_program_alias(std::string_view name)
{
    std::string wanted = ascii_upper(name);
    for (const ProgramAlias& alias : alias_table()) {
        std::string windows = ascii_upper(alias.windows_name);
        if (wanted == windows || wanted == without_dos_program_extension(windows))
            return &alias;
    }
    return nullptr;
}

}  // namespace zuv::platform
