// The first line of each key among the lines of a comment file's bytes, held as the lines'
// offsets (four bytes a slot, and one byte of the key's hash that spares reading the
// lines of other keys; fewer than three slots a key), so that a file of many lines needs
// little memory beside its bytes. Keys are those of comment_line.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

class LineKeySet {
public:
    // The bytes the lines lie in (they must outlive the set and stay where they are), and
    // how many lines of different keys are expected: room for them is made at once, and
    // the table grows only past them.
    LineKeySet(std::string_view bytes, std::size_t lines);

    // Adds the line (a view into the bytes) unless a line of its key is held: false then.
    bool insert(std::string_view line);
    // The held line of the key; an empty view (data() null) when none.
    std::string_view find(const std::string& key) const;

private:
    std::string_view line_at(std::uint32_t slot) const;
    void grow();

    std::string_view m_bytes;
    std::vector<std::uint32_t> m_slots;  // the line's offset + 1; 0 for an empty slot
    std::vector<std::uint8_t> m_tags;    // per slot, the top byte of its key's hash
    std::size_t m_used = 0;
};

}  // namespace zuv
