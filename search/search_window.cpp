// The search window's handlers: the load step with the drive boxes of DList, the
// search/stop button and Enter in the pattern box, the search over the checked drives,
// and the actions on the selected results (open, delete, copy, jump).
#include "search/search_window.h"

#include <algorithm>
#include <cctype>

#include "fileops/target_dir_dialog.h"
#include "platform/dos_fs.h"
#include "platform/shared_library.h"
#include "search/result_files.h"
#include "search/result_jump.h"
#include "search/result_open.h"
#include "search/search_walk.h"
#include "settings/settings_state.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

ui::FormRef<Form7> form7;

namespace {

constexpr const char* kSearchCaption = "検索(&F)";
constexpr const char* kStopCaption = "中止(&Q)";
constexpr const char* kStoppingCaption = "了解！";
constexpr ui::Color kWalkedDriveColor{255, 0, 0};
constexpr ui::Color kWindowColor{255, 255, 255};
constexpr int kEnter = 13;

// The addresses of the entries of List1 that have one (result_file.h), by entry index:
// few results have one, so the many others cost nothing here. The window is one; its
// load and every search start them afresh.
struct Addressed {
    int entry;
    ResultAddress address;
};

std::vector<Addressed>& addresses()
{
    static std::vector<Addressed> list;
    return list;
}

std::vector<Addressed>::iterator address_at(int entry)
{
    auto& list = addresses();
    return std::lower_bound(list.begin(), list.end(), entry,
                            [](const Addressed& a, int i) { return a.entry < i; });
}

// Entry i of the list with its address.
ResultFile result(const ui::ListBox& list, int i)
{
    const auto at = address_at(i);
    return {list.list(i), at != addresses().end() && at->entry == i ? at->address : ResultAddress{}};
}

// Entry i has left the list: the entries after it move up by one.
void forget_address(int i)
{
    auto at = address_at(i);
    if (at != addresses().end() && at->entry == i)
        at = addresses().erase(at);
    for (; at != addresses().end(); ++at)
        --at->entry;
}

std::vector<ResultFile> selected_results(const ui::ListBox& list)
{
    std::vector<ResultFile> files;
    for (int i : list.selected_indexes())
        files.push_back(result(list, i));
    return files;
}

}  // namespace

void OpenSearchWindow() { form7.object().show_modal(); }

Form7::Form7() : Form("Form7", form7_control_table())
{
    set_caption(kForm7Caption);
    set_border_style(ui::BorderStyle::Sizable);
    set_size(kForm7DesignWidth, kForm7DesignHeight);
    Check2.for_each([](ui::CheckBox& box) { box.set_value(1); });
    List1.set_multi_select(ui::MultiSelect::Extended);
    on_load = [this] { Form_Load(); };
    on_unload = [this] { Form_Unload(); };
    Command1.on_click([this](int index) { Command1_Click(index); });
    Text1.on_key_press = [this](int& key_ascii) { Text1_KeyPress(key_ascii); };
    Text1.on_got_focus = [this] { Text1_GotFocus(); };
    List1.on_click = [this] { List1_Click(); };
    List1.on_dbl_click = [this] { List1_DblClick(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Command4.on_click = [this] { Command4_Click(); };
}

void Form7::Form_Load()
{
    StopFlag = false;
    addresses().clear();
    Text1.set_text("*.*");
    centre_on_screen();
    const std::string& drives = settings().DList;
    if (drives.empty())
        return;
    const int n = std::min<int>(int(drives.size()), kForm7DriveBoxes);
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(drives[std::size_t(i)]);
        Check2[i].set_caption(std::string(1, char(std::tolower(c))));
        // Upper-case letters from "Q" on, and every lower-case letter, start cleared.
        if (c >= 'Q')
            Check2[i].set_value(0);
    }
    for (int i = n; i < kForm7DriveBoxes; ++i)
        Check2[i].set_visible(false);
}

// Closing the window during a search stops the walk, which then unwinds.
void Form7::Form_Unload() { StopFlag = true; }

void Form7::Command1_Click(int index)
{
    if (index == 1) {
        unload();
        return;
    }
    ui::CommandButton& button = Command1[0];
    if (button.caption() == kSearchCaption) {
        StopFlag = false;
        button.set_caption(kStopCaption);
        Command2.set_enabled(false);
        Command3.set_enabled(false);
        Command4.set_enabled(false);
        RunSearch();
    } else if (button.caption() == kStopCaption) {
        button.set_caption(kStoppingCaption);
        StopFlag = true;
    }
}

void Form7::Text1_KeyPress(int& key_ascii)
{
    // A search already walking keeps going; a second one would take DIRKIT's record
    // from under it.
    if (key_ascii != kEnter || m_searching)
        return;
    key_ascii = 0;
    StopFlag = false;
    Command1[0].set_caption(kStopCaption);
    Command1[0].set_focus();
    RunSearch();
}

void Form7::Text1_GotFocus()
{
    Text1.set_sel_start(0);
    Text1.set_sel_length(Text1.length());
}

void Form7::RunSearch()
{
    if (StopFlag)
        return;
    List1.clear();
    addresses().clear();
    List1.refresh();
    if (!Text1.text().empty()) {
        m_searching = true;
        try {
            SearchWalk walk(
                Text1.text(),
                {
                    .stop_requested = [this] { return StopFlag; },
                    .let_events_run = [] { ui::do_events(); },
                    .found =
                        [this](const std::string& shown, ResultAddress&& address) {
                            List1.add_item(shown);
                            if (!address.path.empty())
                                addresses().push_back({List1.list_count() - 1, std::move(address)});
                        },
                });
            for (int i = 0; i < kForm7DriveBoxes; ++i) {
                ui::CheckBox& box = Check2[i];
                if (!box.visible() || !box.checked())
                    continue;
                box.set_back_color(kWalkedDriveColor);
                box.refresh();
                walk.walk_drive(box.caption()[0]);
                box.refresh();
                box.set_back_color(kWindowColor);
            }
        } catch (const platform::LibraryError& e) {
            ui::msg_box(e.what(), ui::kMbOk | ui::kMbExclamation, "ZUV");
        }
        m_searching = false;
    }
    Command1[0].set_caption(kSearchCaption);
    ui::beep();
}

void Form7::List1_Click()
{
    Command2.set_enabled(true);
    Command3.set_enabled(true);
    Command4.set_enabled(true);
}

void Form7::List1_DblClick()
{
    for (const ResultFile& file : selected_results(List1))
        open_search_result(file);
}

void Form7::Command2_Click()
{
    if (ui::msg_box("選択したファイルを削除します", ui::kMbOkCancel | ui::kMbExclamation, "ZUV") != ui::kIdOk)
        return;
    const std::vector<int> selected = List1.selected_indexes();
    // Only what was deleted leaves the list; from the end, so that the indexes hold.
    const std::vector<std::size_t> deleted = delete_result_files(selected_results(List1));
    for (auto it = deleted.rbegin(); it != deleted.rend(); ++it) {
        const int i = selected[*it];
        List1.remove_item(i);
        forget_address(i);
    }
}

void Form7::Command3_Click()
{
    const std::vector<int> selected = List1.selected_indexes();
    const std::string path = selected.empty() ? std::string() : result(List1, selected.front()).path();
    // The window closes also when nothing was selected; it stays when the comments of
    // the listing could not be saved.
    if (jump_to_result(path, Text1.text()))
        unload();
}

void Form7::Command4_Click()
{
    const std::string target = AskTargetDir(platform::dos().current_directory(),
                                            "選択したファイルを\r\nコピーします");
    if (target.empty())
        return;
    const int copied = copy_result_files(selected_results(List1), target);
    play_clip(Clip::owari);
    ui::msg_box(std::to_string(copied) + " 個のファイルをコピーしました", ui::kMbOk, "ZUV");
}

}  // namespace zuv
