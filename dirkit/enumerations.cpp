// The library's enumerations.
//
// A find record names its enumeration by a slot of the table below: the 21 reserved bytes
// hold the slot index, the generation of the enumeration that owns the slot, the position
// of the next entry and which reading of the directory that position counts in (see
// record_state.cpp). A slot keeps the directory and the wildcard, so an enumeration can
// always be read again, and the sorted matching entries while memory allows.
//
// Memory follows the nesting of the caller's walk, not its length. A slot is needed only
// while some record can still name it: the current record, or bytes copied out by
// GETFFBLK (a parked slot). A slot that was never parked is freed as soon as its record is
// replaced (by FINDFIRST or SETFFBLK) or its enumeration ends. A parked slot stays, because
// the caller may restore any bytes it saved from it; once it reaches its end it drops its
// entries and joins a small pool of finished slots, the least recently used of which is
// freed when the pool is full. So a walk keeps one parked slot per level it is nested in,
// plus that pool. Entries kept by slots other than the current one are bounded too: past
// the budget the least recently used are dropped and read again when their record returns.
// The table itself is bounded; when it is full the least recently used slot is taken over,
// finished ones first, and records naming it report the end.
//
// A directory read again may have changed: the record then continues after the name it
// reported last (ff_name), in name order, instead of at its position.
//
// The host directory of a new enumeration is taken, when it can be, from a listing still in
// memory: that of the same DOS directory, or the entry its parent's listing presented under
// the last component (the alias a walk was given leads to the directory it stood for). Only
// other paths go through the file system's resolution, component by component.
#include "dirkit/enumerations.h"

#include <algorithm>
#include <cstring>

#include "dirkit/record_state.h"
#include "platform/dos_fs.h"
#include "platform/dos_path_parts.h"
#include "platform/host_path.h"

namespace zuv::dirkit {

Enumerations::Slot* Enumerations::find(std::uint16_t index, std::uint32_t generation)
{
    if (index >= m_slots.size() || m_slots[index].generation != generation || generation == 0)
        return nullptr;
    return &m_slots[index];
}

std::uint16_t Enumerations::allocate()
{
    if (!m_free.empty()) {
        const std::uint16_t index = m_free.back();
        m_free.pop_back();
        return index;
    }
    if (m_slots.size() < kMaxSlots) {
        m_slots.emplace_back();
        return static_cast<std::uint16_t>(m_slots.size() - 1);
    }
    std::size_t victim = 0;
    for (std::size_t i = 1; i < m_slots.size(); ++i) {
        const Slot& s = m_slots[i];
        const Slot& v = m_slots[victim];
        if (s.finished != v.finished ? s.finished : s.last_use < v.last_use)
            victim = i;
    }
    release(static_cast<std::uint16_t>(victim));
    m_free.pop_back();
    return static_cast<std::uint16_t>(victim);
}

void Enumerations::release(std::uint16_t index)
{
    Slot& s = m_slots[index];
    drop_entries(s);
    if (s.finished)
        --m_finished;
    s = Slot{};
    m_free.push_back(index);
}

void Enumerations::drop_entries(Slot& slot)
{
    m_cached_entries -= slot.listing.entries.size() + slot.listing.names_kept;
    slot.listing = {};
    slot.loaded = false;
}

// The host directory of a DOS directory that a listing in memory already knows: its own,
// or the entry of its parent's listing that was presented under its last component (the
// first parent's listing that holds it). Names compare exactly; anything else is left to
// the file system's resolution.
std::optional<KnownHost> Enumerations::known_host_dir(const std::string& directory) const
{
    // The parent and the last component, as platform::dos_parent and
    // platform::last_dos_component give them for an absolute path; none for a root.
    const std::size_t slash = directory.rfind('\\');
    std::string_view parent, last;
    if (slash != std::string::npos && slash + 1 < directory.size()) {
        const bool below_root = slash == 0 || (slash == 2 && platform::is_drive_letter(directory[0]) &&
                                               directory[1] == ':');
        parent = std::string_view(directory).substr(0, below_root ? slash + 1 : slash);
        last = std::string_view(directory).substr(slash + 1);
    }
    const Slot* holder = nullptr;
    const ListedEntry* entry = nullptr;
    for (const Slot& s : m_slots) {
        if (!s.loaded || s.generation == 0)
            continue;
        if (s.spec.directory == directory)
            return KnownHost{s.listing.host_dir, -1, {}};
        if (entry || parent.empty() || s.spec.directory != parent)
            continue;
        const std::vector<ListedEntry>& entries = s.listing.entries;
        auto at = std::lower_bound(
            entries.begin(), entries.end(), last,
            [](const ListedEntry& e, std::string_view name) { return listed_before(e.name, name); });
        if (at != entries.end() && at->name == last && at->detailed &&
            (at->attributes & platform::kAttrDirectory) && at->host_name != "." && at->host_name != "..") {
            holder = &s;
            entry = &*at;
        }
    }
    if (!entry)
        return std::nullopt;
    // The same path text as the read-ahead makes, by which it hands over its readings.
    return KnownHost{platform::host_child(holder->listing.host_dir, entry->host_name),
                     holder->listing.dir.fd(), std::string(entry->host_name)};
}

bool Enumerations::load(Slot& slot, const KnownHost* known_host)
{
    std::optional<Listing> listed = list_matching(slot.spec, known_host, slot.expect);
    if (!listed)
        return false;
    slot.listing = std::move(*listed);
    slot.loaded = true;
    ++slot.reading;
    m_cached_entries += slot.listing.entries.size() + slot.listing.names_kept;
    keep_within_budget(slot);
    return true;
}

void Enumerations::keep_within_budget(const Slot& current)
{
    while (m_cached_entries > kEntryBudget) {
        Slot* oldest = nullptr;
        for (Slot& s : m_slots) {
            if (&s != &current && s.loaded && (!oldest || s.last_use < oldest->last_use))
                oldest = &s;
        }
        if (!oldest)
            return;
        drop_entries(*oldest);
    }
}

void Enumerations::finish(std::uint16_t index)
{
    Slot& s = m_slots[index];
    if (!s.parked) {
        release(index);
        return;
    }
    drop_entries(s);
    if (!s.finished) {
        s.finished = true;
        ++m_finished;
    }
    while (m_finished > kMaxFinished) {
        std::size_t oldest = m_slots.size();
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (i != index && m_slots[i].finished &&
                (oldest == m_slots.size() || m_slots[i].last_use < m_slots[oldest].last_use))
                oldest = i;
        }
        release(static_cast<std::uint16_t>(oldest));
    }
}

// The first entry from `position` on that still exists and passes the directory filter;
// the number of entries when there is none.
std::size_t Enumerations::seek(Slot& slot, std::size_t position, bool directories_only)
{
    std::vector<ListedEntry>& entries = slot.listing.entries;
    for (; position < entries.size(); ++position) {
        ListedEntry& e = entries[position];
        if (directories_only && e.regular())
            continue;
        if (!detail(slot.listing.host_dir, e))
            continue;
        if (directories_only && e.attributes != platform::kAttrDirectory)
            continue;
        break;
    }
    return position;
}

void Enumerations::report(ffblk& record, std::uint16_t index, std::size_t position)
{
    Slot& s = m_slots[index];
    const ListedEntry& e = s.listing.entries[position];
    record.ff_attrib = e.attributes;
    record.ff_ftime = e.stamp.time;
    record.ff_fdate = e.stamp.date;
    record.ff_fsize = e.size;
    std::memcpy(record.ff_name, e.name, sizeof record.ff_name);
    store_state(record, {true, index, s.generation, static_cast<std::uint32_t>(position + 1), s.reading});
}

void Enumerations::end(ffblk& record) { store_state(record, {}); }

bool Enumerations::first(ffblk& record, std::string_view path, Expect expect)
{
    std::optional<SearchSpec> spec = resolve_search_path(path);
    const RecordState old = load_state(record);
    if (old.live) {
        if (const Slot* s = find(old.slot, old.generation); s && !s->parked)
            release(old.slot);
    }
    end(record);
    if (!spec)
        return false;

    // Looked for once no slot is released any more, so that a directory descriptor it names
    // stays open until the new listing is made.
    const std::uint16_t index = allocate();
    const std::optional<KnownHost> known = known_host_dir(spec->directory);
    Slot& s = m_slots[index];
    s.generation = m_next_generation++;
    if (m_next_generation == 0)
        m_next_generation = 1;
    s.last_use = ++m_tick;
    s.spec = std::move(*spec);
    s.expect = expect;
    const std::size_t position = load(s, known ? &*known : nullptr) ? seek(s, 0, false) : 0;
    if (position >= s.listing.entries.size()) {
        release(index);
        return false;
    }
    report(record, index, position);
    return true;
}

bool Enumerations::next(ffblk& record, bool directories_only)
{
    const RecordState state = load_state(record);
    if (!state.live)
        return false;
    Slot* s = find(state.slot, state.generation);
    if (!s) {
        end(record);
        return false;
    }
    s->last_use = ++m_tick;
    if (s->finished) {
        s->finished = false;
        --m_finished;
    }
    std::size_t position = state.position;
    if (!s->loaded)
        (void)load(*s, nullptr);
    const std::vector<ListedEntry>& entries = s->listing.entries;
    if (s->reading != state.reading) {
        const std::string_view last(record.ff_name, strnlen(record.ff_name, sizeof record.ff_name));
        position = 0;
        while (position < entries.size() && !listed_before(last, entries[position].name))
            ++position;
    }
    position = seek(*s, position, directories_only);
    if (position >= entries.size()) {
        end(record);
        finish(state.slot);
        return false;
    }
    report(record, state.slot, position);
    return true;
}

void Enumerations::saved(const ffblk& record)
{
    const RecordState state = load_state(record);
    if (!state.live)
        return;
    if (Slot* s = find(state.slot, state.generation))
        s->parked = true;
}

void Enumerations::replaced(const ffblk& current, const ffblk& restored)
{
    const RecordState now = load_state(current);
    const RecordState then = load_state(restored);
    if (then.live) {
        if (Slot* s = find(then.slot, then.generation))
            s->last_use = ++m_tick;
    }
    if (!now.live || (then.live && now.slot == then.slot && now.generation == then.generation))
        return;
    if (const Slot* s = find(now.slot, now.generation); s && !s->parked)
        release(now.slot);
}

const ListedEntry* Enumerations::described(const ffblk& record, const Listing*& listing)
{
    const RecordState state = load_state(record);
    if (!state.live || state.position == 0)
        return nullptr;
    Slot* s = find(state.slot, state.generation);
    if (!s || (!s->loaded && !load(*s, nullptr)))
        return nullptr;
    s->last_use = ++m_tick;
    const std::vector<ListedEntry>& entries = s->listing.entries;
    const std::string_view name(record.ff_name, strnlen(record.ff_name, sizeof record.ff_name));
    std::size_t at = state.position - 1;
    // In another reading than the one the position counts in, the entry is found by name.
    if (s->reading != state.reading)
        at = static_cast<std::size_t>(std::lower_bound(entries.begin(), entries.end(), name,
                                                       [](const ListedEntry& e, std::string_view n) {
                                                           return listed_before(e.name, n);
                                                       }) -
                                      entries.begin());
    if (at >= entries.size() || entries[at].name != name)
        return nullptr;
    listing = &s->listing;
    return &entries[at];
}

std::size_t Enumerations::slots_in_use() const { return m_slots.size() - m_free.size(); }

}  // namespace zuv::dirkit
