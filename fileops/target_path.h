// The target of a copy or move: the normalisation of a typed or chosen target directory,
// and the name a file is given there.
#pragma once

#include <string>

namespace zuv {

// A drive letter alone gets ":", then a text ending in neither "\" nor ":" gets "\":
// "D" -> "D:", "C:\TMP" -> "C:\TMP\", "." -> ".\"; "C:\TMP\" and "D:" stay. The file n
// then goes to the result + n. An empty text stays empty.
std::string normalise_target(std::string t);

// The name of the listed file `file_name` (a FileName, relative to the current directory)
// as it is spelled on disk, which its copy or moved file keeps: FileName upper-cases names
// that fit 8.3. A name a DOS path cannot carry keeps its alias, and so do the parent row
// ".." and a file that cannot be found.
std::string on_disk_name(const std::string& file_name);

}  // namespace zuv
