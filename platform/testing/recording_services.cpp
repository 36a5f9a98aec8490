// The recording fakes of the services: each call becomes one line of the shared event log.
#include "platform/testing/recording_services.h"

namespace zuv::platform::fakes {

// Newest instance alive, the head of a chain that m_outer links to the older ones.
static RecordingServices* g_innermost = nullptr;

void RecordingSound::play_async(std::string_view dos_path) { m_log.append("play " + std::string(dos_path)); }

void RecordingSound::beep() { m_log.append("beep"); }

Status RecordingStarter::start(std::string_view command_line, int window_style)
{
    std::string event = "start ";
    if (window_style != 1)
        event += "(style " + std::to_string(window_style) + ") ";
    m_log.append(event + std::string(command_line));
    return m_result;
}

void RecordingHelpViewer::show_contents(std::string_view dos_path)
{
    m_log.append("help " + std::string(dos_path));
}

// The initialisers read the old services and the old head before the body replaces both.
RecordingServices::RecordingServices() : m_previous(services()), m_outer(g_innermost)
{
    install_services(Services{&m_sound, &m_starter, &m_help, &m_clock, &m_screen});
    g_innermost = this;
}

// Nested instances must end in reverse order of construction: if the outer ended first, the inner
// would later reinstall pointers to the outer's destroyed fakes.
RecordingServices::~RecordingServices()
{
    install_services(m_previous);
    g_innermost = m_outer;
}

EventLog* current_event_log() { return g_innermost ? &g_innermost->log() : nullptr; }

}  // namespace zuv::platform::fakes
