// The current directory of each drive, kept in the process environment, one variable per
// drive (ZUV_DIR_C = "C:\WORK", "C:\" for the root). Every copy of the DOS file system in
// the process - the program's, and the private ones inside libdirkit.so and liblha.so -
// reads and writes the same variables, so "D:FOO.LZH", "E:" and "E:SUB" mean the same
// directory in all of them; started programs inherit them.
#pragma once

#include <string>
#include <string_view>

namespace zuv::platform {

// The variable's name for `drive` (either case): "ZUV_DIR_C".
std::string drive_directory_variable(char drive);

// The current directory of `drive` below its root, "\"-separated ("WORK\SUB"); "" for the
// root, and also when the variable is unset or holds no sound path of that drive (another
// drive's letter, a "." or ".." component, a "/" or NUL in a name).
std::string stored_drive_directory(char drive);

// Sets the variable of `drive` to the directory `below_root` ("" for the root).
void store_drive_directory(char drive, std::string_view below_root);

// Unsets the variables of every drive: each drive's current directory is its root again.
void forget_drive_directories();

}  // namespace zuv::platform
