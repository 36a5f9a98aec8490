// The library's enumerations: the engine behind FINDFIRST, FINDNEXT, GETFFBLK and
// SETFFBLK, working on the caller-visible find record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dirkit/directory_listing.h"
#include "dirkit/dirkit.h"
#include "dirkit/search_path.h"

namespace zuv::dirkit {

class Enumerations {
public:
    // Most enumerations kept for parked records, and most of them kept after their end.
    static constexpr std::size_t kMaxSlots = 4096;
    static constexpr std::size_t kMaxFinished = 64;
    // Entries, and the directory names they come from, kept in memory for enumerations
    // other than the current one.
    static constexpr std::size_t kEntryBudget = 1 << 14;

    // Abandons the enumeration of `record` and starts one for `path`. On a match the record
    // holds the first entry and the result is true; otherwise the record is left ended.
    // `expect` says which entries the caller is likely to ask for.
    bool first(ffblk& record, std::string_view path, Expect expect);
    // Advances the enumeration of `record`; `directories_only` skips every entry whose
    // attribute byte is not exactly 0x10. False, with the record ended, at the end.
    bool next(ffblk& record, bool directories_only);
    // The bytes of `record` were copied out and may come back later.
    void saved(const ffblk& record);
    // The current record `current` is about to be replaced by `restored`.
    void replaced(const ffblk& current, const ffblk& restored);
    // The entry `record` reported last, in `listing` (its directory read again when the
    // entries were dropped meanwhile); nullptr when the record describes no entry.
    const ListedEntry* described(const ffblk& record, const Listing*& listing);

    std::size_t slots_in_use() const;

private:
    struct Slot {
        std::uint32_t generation = 0;  // 0 while free
        bool parked = false;           // bytes naming it were copied out
        bool finished = false;         // it reached its end since it was last used
        bool loaded = false;           // `entries` holds the directory's reading
        std::uint32_t reading = 0;     // counts the readings of the directory
        std::uint64_t last_use = 0;
        SearchSpec spec;
        Expect expect = Expect::kAll;
        Listing listing;
    };

    Slot* find(std::uint16_t index, std::uint32_t generation);
    std::uint16_t allocate();
    void release(std::uint16_t index);
    void drop_entries(Slot& slot);
    std::optional<KnownHost> known_host_dir(const std::string& directory) const;
    bool load(Slot& slot, const KnownHost* known_host);
    void keep_within_budget(const Slot& current);
    void finish(std::uint16_t index);
    std::size_t seek(Slot& slot, std::size_t position, bool directories_only);
    void report(ffblk& record, std::uint16_t index, std::size_t position);
    static void end(ffblk& record);

    std::vector<Slot> m_slots;
    std::vector<std::uint16_t> m_free;
    std::uint32_t m_next_generation = 1;
    std::uint64_t m_tick = 0;
    std::size_t m_cached_entries = 0;
    std::size_t m_finished = 0;
};

}  // namespace zuv::dirkit
