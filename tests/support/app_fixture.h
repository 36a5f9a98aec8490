// A program under test: temporary directories mapped as drives, the program directory
// (ZUV_APPDIR) beside them, recording services, the scripted UI and a fresh program state.
// Each test starts the main window itself (start_main) after arranging files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "comments/comment_tables.h"
#include "core/program_identity.h"
#include "forms/form1.h"
#include "launch/wildcard_dialog.h"
#include "listing/listing_model.h"
#include "platform/dos_fs.h"
#include "platform/temp_drives.h"
#include "platform/testing/recording_services.h"
#include "settings/settings_state.h"
#include "toolbar/drive_slots.h"
#include "ui/testing/scripted_ui.h"

namespace zuv::testing {

namespace fs = std::filesystem;

class AppTest : public ::testing::Test {
protected:
    struct DriveSpec {
        char letter;
        int type;
        std::string label;
    };

    void SetUp() override;
    void TearDown() override;

    // Maps the drives (each a fresh directory root/<letter>) and makes `start` (a host
    // directory) the process's working directory.
    void map_drives(const std::vector<DriveSpec>& drives);
    fs::path drive_root(char letter) const { return m_root / std::string(1, char(std::tolower(letter))); }
    fs::path app_dir() const { return m_root / "zuv"; }

    // Starts the program in `dir` (a host directory), with the screen width in twips.
    void start_main(const fs::path& dir, int screen_width = 1280 * 15, std::string command_line = "");

    static void write_file(const fs::path& p, const std::string& bytes);
    static std::string read_file(const fs::path& p);

    Form1& main() { return *form1; }
    ui::Grid& grid() { return form1->Grid1; }
    // The wildcard dialog as it opens now: loaded afresh, its lists on the current place.
    Form4& wildcard_dialog_opened()
    {
        form4.destroy();
        return *form4;
    }
    std::string cell(int row, int col) { return grid().cell_text(row, col); }
    const std::vector<std::string>& events() const { return m_services.events(); }
    bool played(const std::string& clip) const;

    platform::fakes::RecordingServices m_services;
    ui::testing::ScriptedUi m_ui;

private:
    std::optional<platform::TempDrives> m_temp;  // the root of the drives, removed at the end
    fs::path m_root;
    fs::path m_old_cwd;
};

}  // namespace zuv::testing
