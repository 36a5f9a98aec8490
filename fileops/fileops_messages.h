// The texts and questions of the file operations, in one place.
#pragma once

namespace zuv::fileops_text {

// Copy.
inline constexpr const char* kCopyOne = " をコピーします";
inline constexpr const char* kCopyMarked = "マークの付いたファイルを\r\nコピーします";
inline constexpr const char* kSameName = "同名のファイルがあります！\r\n"
                                         "<は い>を選ぶと新しいファイルだけをコピーし\r\n"
                                         "<いいえ>を選ぶとすべて無条件にコピーします。\r\n";
inline constexpr const char* kCopiedCount = " 個のファイルをコピーしました";
inline constexpr const char* kFileOpen =
    "オープンされているファイルにはコピーできません。いったん閉じて，もう一度実行してください。";
inline constexpr const char* kNotAValidName = "有効なファイル名ではありません";
inline constexpr const char* kCopyWhereTo = "をどのディレクトリにコピーしますか？";
// The target's file system cannot hold the file's name (after the name).
inline constexpr const char* kNameNotHeld = " はコピー先では使えない名前なので、コピーできません";
// A target that is the file itself.
inline constexpr const char* kOntoItself = "コピー先が元のファイルと同じです。ファイルはそのままにしました。";

// Delete.
inline constexpr const char* kDeleteOne = "を削除します。　よろしいですか？";
inline constexpr const char* kDeleteMarked = "マークの付いたファイルを削除します。　よろしいですか？";
// The menu move's delete step when it deletes only some of the marked files.
inline constexpr const char* kDeleteCopied = "コピーしたファイルを削除します。　よろしいですか？";
inline constexpr const char* kDeleteNotFound = "ファイルが見つかりませんでした";
inline constexpr const char* kDeleteFailed = "ファイルを削除できませんでした";

// Move.
inline constexpr const char* kMoveWhereTo = "をどのディレクトリに移動しますか？";
inline constexpr const char* kMoveNotFound = "ファイルが見つかりませんでした。";
inline constexpr const char* kMoveFailed = "エラーが発生しました！";

// Rename and copy under a new name.
inline constexpr const char* kParentNotRenamed = "親ディレクトリの名前は変更できません";

}  // namespace zuv::fileops_text
