// The three C entry points of liblha.so. Nothing escapes them: every failure, also running
// out of memory, becomes an error result with a report.
#include <atomic>
#include <exception>

#include "lha/commands.h"
#include "lha/public/lha.h"

#define LHA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
std::atomic<int16_t> g_cursor_mode{0};
std::atomic<int16_t> g_background_mode{0};
}  // namespace

LHA_EXPORT int16_t LHA(const char* command_line, char* output, int16_t size)
{
    zuv::lha::Report report;
    try {
        zuv::lha::run_command_line(command_line ? command_line : "", report);
    } catch (const std::exception& e) {
        report.fail(std::string("内部エラー: ") + e.what());
    }
    report.copy_to(output, size);
    return static_cast<int16_t>(report.result());
}

LHA_EXPORT int16_t LhaSetCursorMode(int16_t mode) { return g_cursor_mode.exchange(mode); }

LHA_EXPORT int16_t LhaSetBackGroundMode(int16_t mode) { return g_background_mode.exchange(mode); }
