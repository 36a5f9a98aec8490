// The short aliases of a directory's long names, by the alias rule of platform/dos_names.h
// (short_names is made with it), in fixed buffers: a walk of a tree meets long names in most
// directories, and no name gets a heap allocation of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zuv::platform {

class AliasMaker {
public:
    // The longest alias (a seven-digit number and more leaves no room for the name's
    // own bytes): "~" and ten digits, a dot and three bytes.
    static constexpr std::size_t kLongest = 16;

    // Starts a directory of `names` long names (more are taken as they come).
    void start(std::size_t names);
    // A name of the directory that fits 8.3; only one holding "~" can be an alias's.
    void take(std::string_view fitting_name);
    // The alias of a long name, given in byte order of the long names after every fitting
    // name was taken; written to `out`, its length returned.
    std::size_t make(std::string_view long_name, char (&out)[kLongest]);

private:
    struct Key {
        std::uint8_t size = 0;  // 0: a free place
        char bytes[kLongest] = {};
        std::string_view view() const { return {bytes, size}; }
    };
    struct Place {
        Key key;
        int value = 0;
    };
    // An open-addressed table of short texts, at most half full.
    class Table {
    public:
        void reset(std::size_t capacity);
        // The place of `text`, claimed for it when it was not there (which moves the
        // places when the table grows).
        Place& at(std::string_view text);
        bool contains(std::string_view text) const;

    private:
        std::size_t slot(std::string_view text) const;
        void grow();

        std::vector<Place> m_places;
        std::size_t m_used = 0;
    };

    Table m_taken;  // upper-cased names that fit 8.3 and aliases given
    Table m_next;   // per cut base and extension, the next number worth trying
};

}  // namespace zuv::platform
