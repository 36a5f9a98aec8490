// The members of an archive as they lie in the file, read with our header reader: each
// member's decoded path and its raw header and data bytes, for tests that check which
// members an operation wrote and that the others were copied byte for byte.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lha_test {

struct Member {
    std::string path;  // as our reader decodes it, "\"-separated
    std::string raw;   // header and data bytes
};

using Paths = std::vector<std::string>;

// The members in file order; a header that is neither a member nor the end fails the test.
std::vector<Member> members_of(const std::filesystem::path& archive);
Paths paths_of(const std::vector<Member>& members);

}  // namespace lha_test
