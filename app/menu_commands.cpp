// The menu table: each entry's click and what it calls.
#include "app/menu_commands.h"

#include <functional>
#include <utility>

#include "app/operations.h"
#include "forms/form1.h"
#include "forms/form4.h"
#include "platform/dos_fs.h"

namespace zuv {

namespace {

void copy_by_menu()
{
    form1->Grid1.drag_cancel();
    op_copy_files(platform::dos().current_directory());
    form1->Grid1.show_again();
}

void move_by_menu()
{
    form1->Grid1.drag_cancel();
    op_move_by_menu();
    form1->Grid1.show_again();
}

}  // namespace

void wire_menus(Form1& f)
{
    const std::pair<const char*, std::function<void()>> table[] = {
        {"mnFCopy", copy_by_menu},
        {"mnFMove", move_by_menu},
        {"mnFDelete", op_delete_flagged},
        {"mnName", op_file_name_dialog},
        {"mnS", op_search},
        {"mnLog", [] { form4->show_modal(); }},
        {"mnFileM", op_file_manager},
        {"mnJust", op_extract_titles},
        {"mnEdit", op_edit_current},
        {"mnView", op_view_current},
        {"mnHunt", op_search},
        {"mnPack", op_pack},
        {"mnUnpack", op_unpack},
        {"mnRun", [] { op_run_with_parameters("コマンドを実行します。"); }},
        {"mnOp", op_options},
        {"menHelp", op_help},
        {"menAbout", op_about},
    };
    for (const auto& [name, action] : table)
        f.control<ui::Menu>(name).on_click = action;
}

}  // namespace zuv
