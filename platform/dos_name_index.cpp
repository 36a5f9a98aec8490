// The per-directory name index behind case-insensitive and alias look-ups.
#include "platform/dos_name_index.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "platform/dos_names.h"
#include "platform/host_path.h"

namespace zuv::platform {
namespace {

// Bounds m_dirs, which current() keeps in order of use: a ninth directory pushes out the one
// unused for longest.
constexpr std::size_t kKeptDirectories = 8;
// A changed directory is read again unless probing the spellings of the name costs less:
// one lstat per spelling against a directory read, counted here as an eighth of a probe
// per entry.
constexpr std::size_t kProbesPerEntry = 8;

// lstat does not follow links, so a dangling symbolic link still counts as an entry. A failure of
// any kind counts as absent.
bool exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool same_time(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The other spellings of `component` in ASCII case, probed on disk in byte order (upper
// case sorts first), so the first one found is the one the index would give.
NameLookup probe_case_variants(const std::string& host_dir, std::string_view component)
{
    std::vector<std::size_t> letters;
    for (std::size_t i = 0; i < component.size(); ++i)
        if ((component[i] | 0x20) >= 'a' && (component[i] | 0x20) <= 'z')
            letters.push_back(i);
    std::string variant(component);
    // Each mask is one spelling, its highest bit standing for the first letter and a set bit for
    // lower case. For "a1b" the masks 0 to 3 give "A1B", "A1b", "a1B" and "a1b", which is byte
    // order.
    for (std::size_t mask = 0; mask < (std::size_t{1} << letters.size()); ++mask) {
        for (std::size_t bit = 0; bit < letters.size(); ++bit) {
            bool lower = mask & (std::size_t{1} << (letters.size() - 1 - bit));
            char c = variant[letters[bit]];
            variant[letters[bit]] = static_cast<char>(lower ? (c | 0x20) : (c & ~0x20));
        }
        // find() has already tried the component as given.
        if (variant != component && exists(host_child(host_dir, variant)))
            return {NameMatch::kCase, variant};
    }
    return {};
}

std::size_t ascii_letters(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }));
}

}  // namespace

bool DosNameIndex::build(Dir& dir)
{
    struct stat st;
    // Taken before the entries are read: a change during the reading then shows as a different
    // time at the next check, rather than being recorded as already seen.
    if (stat(dir.host_dir.c_str(), &st) != 0)
        return false;
    DIR* d = opendir(dir.host_dir.c_str());
    if (!d)
        return false;
    dir.names.clear();
    while (dirent* e = readdir(d)) {
        std::string_view name = e->d_name;
        if (name != "." && name != "..")
            dir.names.emplace_back(name);
    }
    closedir(d);
    // With the names in byte order, emplace keeps the first of those that differ only in case:
    // "README" wins over "Readme".
    std::sort(dir.names.begin(), dir.names.end());
    dir.by_upper.clear();
    for (std::size_t i = 0; i < dir.names.size(); ++i)
        dir.by_upper.emplace(ascii_upper(dir.names[i]), i);
    dir.by_alias.clear();
    dir.aliases_built = false;
    dir.dev = st.st_dev;
    dir.ino = st.st_ino;
    dir.mtime = st.st_mtim;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    // A further change soon after the recorded one may leave the same time stamp, so find() does
    // not trust a miss in such a listing. A directory changed at second 100 is young when read at
    // 101, not at 102; a time in the future also counts as young.
    dir.young = now.tv_sec - st.st_mtim.tv_sec < 2;
    return true;
}

// Called with m_mutex held. `built` tells the caller whether the listing was read during this call
// or was already held.
DosNameIndex::Dir* DosNameIndex::current(const std::string& host_dir, bool force_rebuild, bool& built)
{
    auto it = std::find_if(m_dirs.begin(), m_dirs.end(),
                           [&](const Dir& d) { return d.host_dir == host_dir; });
    if (it == m_dirs.end()) {
        m_dirs.emplace_front();
        m_dirs.front().host_dir = host_dir;
        force_rebuild = true;
        if (m_dirs.size() > kKeptDirectories)
            m_dirs.pop_back();
    } else if (it != m_dirs.begin()) {
        m_dirs.splice(m_dirs.begin(), m_dirs, it);
    }
    Dir& dir = m_dirs.front();
    if (!force_rebuild) {
        struct stat st;
        force_rebuild = stat(host_dir.c_str(), &st) != 0 || st.st_dev != dir.dev || st.st_ino != dir.ino ||
                        !same_time(st.st_mtim, dir.mtime);
    }
    built = force_rebuild;
    if (force_rebuild && !build(dir)) {
        // Without a successful reading the entry may be empty or outdated, so it must not stay to
        // answer later calls.
        m_dirs.pop_front();
        return nullptr;
    }
    return &dir;
}

// nullopt sends the caller to the index; a lookup, even one that matched nothing, is the final
// answer.
std::optional<NameLookup> DosNameIndex::probe_when_cheaper(const std::string& host_dir,
                                                           std::string_view component)
{
    // Such a component may be an alias, which no change of case would find.
    if (component.find('~') != std::string_view::npos)
        return std::nullopt;
    auto it = std::find_if(m_dirs.begin(), m_dirs.end(),
                           [&](const Dir& d) { return d.host_dir == host_dir; });
    if (it == m_dirs.end())
        return std::nullopt;
    std::size_t letters = ascii_letters(component);
    // Five letters make 32 spellings, so probing needs a listing of at least 256 names. The limit
    // of 20 letters is tested first and keeps the shift within range.
    if (letters >= 20 || (std::size_t{1} << letters) * kProbesPerEntry > it->names.size())
        return std::nullopt;
    struct stat st;
    if (stat(host_dir.c_str(), &st) == 0 && st.st_dev == it->dev && st.st_ino == it->ino &&
        same_time(st.st_mtim, it->mtime) && !it->young)
        return std::nullopt;  // the index is current: it answers at once
    return probe_case_variants(host_dir, component);
}

NameLookup DosNameIndex::find(const std::string& host_dir, std::string_view component)
{
    if (component.empty())
        return {};
    // Needs neither the index nor the lock, and puts an exact match ahead of any other spelling.
    if (exists(host_child(host_dir, component)))
        return {NameMatch::kExact, std::string(component)};

    std::lock_guard lock(m_mutex);
    if (std::optional<NameLookup> probed = probe_when_cheaper(host_dir, component))
        return *probed;
    std::string upper = ascii_upper(component);
    // The first attempt may use a held listing; the second always reads the directory again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool built = false;
        Dir* dir = current(host_dir, attempt > 0, built);
        if (!dir)
            return {};
        if (auto it = dir->by_upper.find(upper); it != dir->by_upper.end()) {
            const std::string& name = dir->names[it->second];
            if (exists(host_child(host_dir, name)))
                return {NameMatch::kCase, name};
            // The listing names an entry that is gone, so it is outdated.
            continue;
        }
        // Reached only when no real name matched, so a real name goes before an alias.
        if (component.find('~') != std::string_view::npos) {
            if (!dir->aliases_built) {
                std::vector<std::string> shorts = short_names(dir->names);
                for (std::size_t i = 0; i < shorts.size(); ++i)
                    if (shorts[i] != dir->names[i])
                        dir->by_alias.emplace(ascii_upper(shorts[i]), i);
                dir->aliases_built = true;
            }
            if (auto it = dir->by_alias.find(upper); it != dir->by_alias.end()) {
                const std::string& name = dir->names[it->second];
                if (exists(host_child(host_dir, name)))
                    return {NameMatch::kAlias, name};
                continue;
            }
        }
        // A miss is final if the listing was just read or is not young; only a young one held from
        // before is read once more.
        if (!dir->young || built)
            return {};
    }
    return {};
}

}  // namespace zuv::platform
