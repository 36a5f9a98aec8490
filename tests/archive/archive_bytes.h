// Small archives built byte by byte in the tests, for what the peer tools will not make:
// tar members of any name, type and mode (hostile ones), and ZIP members of raw name bytes
// with the UTF-8 flag set or not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zuv::testing {

struct TarMember {
    std::string name;
    char type =
        '0';  // '0' file, '1' hard link, '2' symbolic link, '3' character device, '5' directory, '6' FIFO
    std::string data;
    std::string link;  // the target of a link
    unsigned mode = 0644;
    std::int64_t mtime = 1700000000;
};

TarMember file(std::string name, std::string data, unsigned mode = 0644, std::int64_t mtime = 1700000000);
TarMember link(std::string name, char type, std::string target);
TarMember special(std::string name, char type);

// A ustar archive of `members`, ended by its two zero blocks.
std::string tar_bytes(const std::vector<TarMember>& members);

struct ZipMember {
    std::string raw_name;  // the name's bytes as stored
    bool utf8_flag = false;
    std::string data;  // stored, not compressed
};

std::string zip_bytes(const std::vector<ZipMember>& members);

}  // namespace zuv::testing
