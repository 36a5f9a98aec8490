// The LHA calls on a worker thread, waited for in the modal wait window.
#include "archive/lha_calls.h"

#include "archive/work_while_waiting.h"
#include "platform/shared_library.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

void run_lha_calls(const platform::LhaLibrary& library, std::vector<LhaCall>& calls,
                   const std::string& text)
{
    work_while_waiting(
        [&library, &calls] {
            for (LhaCall& call : calls)
                run_lha_call(library, call);
        },
        text);
}

void run_lha_call(const platform::LhaLibrary& library, LhaCall& call)
{
    std::string buffer(kLhaReportSize, '\0');
    call.result = library.run(call.command_line.c_str(), buffer.data(), static_cast<std::int16_t>(kLhaReportSize));
    call.report = buffer.c_str();
}

const platform::LhaLibrary* load_lha_library(std::string& error)
{
    try {
        return &platform::lha_library();
    } catch (const platform::LibraryError& e) {
        error = e.what();
        return nullptr;
    }
}

void report_archive_failure(const std::string& text)
{
    play_clip_or_beep(Clip::hendesu);
    ui::msg_box(text, ui::kMbOk | ui::kMbExclamation);
}

}  // namespace zuv
