// The names of one host directory as read, with what the directory says of their type,
// their DOS short names, in name order, and the directory's identity and times at the
// reading, by which a later use tells whether the reading still holds.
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

class Names {
public:
    struct Name {
        std::uint32_t at = 0;    // where the NUL-terminated host name starts in the text
        std::uint32_t size = 0;  // its length
        // The short name upper-cased, zero-padded, as two big-endian words: compared as
        // numbers they order names as listed_before does, up to letter case.
        std::uint64_t key[2] = {};
        char short_name[12] = {};     // platform::short_names of the host name
        std::uint8_t short_size = 0;  // 0 when the short name does not fit 12 bytes
        std::uint8_t type = 0;        // d_type
    };

    // In name order of the short names.
    const std::vector<Name>& names() const { return m_names; }
    std::string_view host_name(const Name& n) const { return {m_text.data() + n.at, n.size}; }
    const char* host_name_c(const Name& n) const { return m_text.data() + n.at; }
    static std::string_view short_name(const Name& n) { return {n.short_name, n.short_size}; }

    // Memory beyond which a reading is not used again for the next directory.
    bool large() const { return m_names.capacity() > 4096 || m_text.capacity() > (1u << 18); }

    // The entries of the open directory `fd` but "." and "..", put in name order, in place
    // of what was held. False when it cannot be read.
    bool read(int fd);

private:
    void add(std::string_view name, std::uint8_t type);
    void give_aliases();

    std::vector<char> m_text;
    std::vector<Name> m_names;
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

// The status of the open directory `fd`, and the id of its mount (0 where the kernel does
// not give it), in one call.
bool directory_status(int fd, struct stat& st, std::uint64_t& mount);

using Now = timespec (*)();

}  // namespace zuv::dirkit
