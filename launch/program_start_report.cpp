// Program starts that say when they fail.
#include "launch/program_start_report.h"

#include "platform/dos_fs.h"
#include "platform/program_start.h"
#include "platform/services.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

namespace {

// Starts command lines and turns each failure into a sound and a message box. start_on_document
// tests the program text, then the document, and only then calls start_command; the first step
// that fails reports and ends the chain, so a failed call shows a single box.
bool blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

void report_failed_start(const std::string& command, int code)
{
    play_clip_or_beep(Clip::hendesu);
    ui::msg_box("次のコマンドを起動できませんでした。\r\n" + command + "\r\n" +
                    platform::system_error_text(code),
                ui::kMbOk | ui::kMbExclamation);
}

std::string missing_program_text(const std::string& command)
{
    const platform::ProgramNames names = platform::program_names(command);
    std::string named = names.host_name;
    if (names.windows_name != names.host_name)
        named += " (" + names.windows_name + ")";
    return "プログラムが見つかりません: " + named + "。オプションで設定してください。";
}

bool start_command(const std::string& command)
{
    if (blank(command)) {
        report_failed_start(command, platform::kInvalidCall);
        return false;
    }
    const platform::Status started = platform::services().starter->start(command, 1);
    if (!started) {
        // The document was found before the start (document_present), so a start that
        // finds nothing did not find its program.
        if (started.error() == platform::kFileNotFound) {
            play_clip_or_beep(Clip::hendesu);
            ui::msg_box(missing_program_text(command), ui::kMbOk | ui::kMbExclamation);
        } else {
            report_failed_start(command, started.error());
        }
        return false;
    }
    return true;
}

bool start_on_document(const std::string& program, const std::string& name)
{
    const std::string command = program + " " + platform::quote_argument(name);
    // The program is tested by itself because the joined command also holds the name and would
    // pass the blank test in start_command.
    if (blank(program)) {
        report_failed_start(command, platform::kInvalidCall);
        return false;
    }
    return document_present(name, command) && start_command(command);
}

bool document_present(const std::string& name, const std::string& command)
{
    const platform::Result<int> found = platform::dos().attributes(name);
    // Any error of the attribute query counts as a missing document, and its code supplies the
    // message text.
    if (!found) {
        report_failed_start(command, found.error());
        return false;
    }
    return true;
}

}  // namespace zuv
