// The operations the main window's keys, menus and toolbar hand to the other subsystems
// (copy, move, delete, rename, running files and the external programs, pack and unpack,
// search, options, title extraction, About and help). One function per operation, one
// line each in operations.cpp, so the main window's handlers know no subsystem's insides.
#pragma once

#include <string>

namespace zuv {

void op_copy_to_typed_dir();                        // key C
void op_delete_flagged();                           // keys D and Delete, menu 削除: DelFlag = true
void op_delete_to_trash();                          // the trash icon: without DelFlag
void op_move_to_typed_dir();                        // key M
void op_file_name_dialog();                         // key N, menu ﾘﾈｰﾑ
void op_copy_files(const std::string& preset);      // menu ｺﾋﾟｰ, drops on the drive icons
void op_move_by_menu();                             // menu 移動: copy, then delete what was copied
void op_edit_current();                             // key E, menu 編集
void op_view_current();                             // key V, menu 表示
void op_file_manager();                             // key F, menu ﾌｧｲﾙﾏﾈｰｼﾞｬｰ
void op_run_with_parameters(const std::string& prompt);   // keys X and R, menu 実行
void op_run_by_extension(const std::string& ext);   // Enter and double-click on a file with "."
void op_open_with_viewer(const std::string& name);  // the same on a name without "."
void op_pack();                                     // key P, menu 圧縮
void op_unpack();                                   // key U, menu 解凍
void op_search();                                   // menus 検索 (both)
void op_options();                                  // menu ｵﾌﾟｼｮﾝ
void op_extract_titles();                           // key J, menu ｺﾒﾝﾄ摘出
void op_about();                                    // menu ZUVについて
void op_help();                                     // menu ヘルプ

}  // namespace zuv
