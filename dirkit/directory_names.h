// The names of one host directory as read, with what the directory says of their type,
// their DOS short names and their name order, and the directory's identity and times at
// the reading, by which a later use tells whether the reading still holds.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::dirkit {

// The order of entries: "." and ".." first, then by upper-cased name, then by the bytes.
bool listed_before(std::string_view a, std::string_view b);

struct Names {
    std::vector<std::string> names;
    std::vector<std::string> shorts;   // platform::short_names of `names`
    std::vector<std::uint8_t> types;   // d_type of `names`
    std::vector<std::uint32_t> order;  // indices of the above, in name order of `shorts`
};

// A directory's identity and times as a reading saw them. `settled` when its last change
// lay well before the reading, so that any change after it carries another time.
struct DirectoryStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    timespec mtime{}, ctime{};
    bool settled = false;

    // `st` taken before the reading, `now` no later than `st`.
    static DirectoryStamp of(const struct stat& st, const timespec& now);
    // Whether a reading stamped so still holds for the directory whose status is `st`.
    bool holds_for(const struct stat& st) const;
};

// The entries of the open directory `fd` but "." and "..", put in name order. False when
// it cannot be read.
bool read_names(int fd, Names& out);

using Now = timespec (*)();

}  // namespace zuv::dirkit
