// Queries of the DOS file system: existence with normal attributes, attributes, length,
// date and time of one entry, and the enumeration of a directory's subdirectories, files
// and entries, sorted by upper-cased name.
//
// Enumeration reads the directory once; the entry type comes from readdir, and only
// symbolic links and entries of unknown type are looked up, unless sizes and dates are
// asked for.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/dos_fs.h"
#include "platform/dos_fs_host.h"
#include "platform/dos_fs_target.h"
#include "platform/dos_names.h"
#include "platform/host_path.h"

namespace zuv::platform {
namespace {

// Answers questions about one path or one directory without changing anything on disk.
// Single-entry calls resolve the path with locate, mostly through find_existing, then read the
// host status once. Directory calls share a pipeline: listed_directory resolves and reads the
// directory, names_kept filters by kind and name, and the result is either sorted names or,
// through detailed, full records. Filtering comes before the per-entry status calls, so rejected
// entries cost no further lookup. Nothing is cached here, so an entry can vanish between the
// listing and its lookup.
enum class Kind { kDirectory, kRegular, kOther };

struct Listed {
    std::string name;
    Kind kind = Kind::kOther;
};

// Maps the readdir type to a Kind. A link counts as what it points to; a dangling link or a failed
// lookup yields kOther, so such an entry stays in the listing but passes neither the subdirectory
// nor the file filter.
Kind kind_of(const std::string& dir, const dirent& e)
{
    switch (e.d_type) {
    case DT_DIR: return Kind::kDirectory;
    case DT_REG: return Kind::kRegular;
    case DT_LNK:
    case DT_UNKNOWN: {
        HostEntry entry;
        if (host_entry(host_child(dir, e.d_name), entry) != 0)
            return Kind::kOther;
        return entry.is_directory() ? Kind::kDirectory : entry.is_regular() ? Kind::kRegular : Kind::kOther;
    }
    default: return Kind::kOther;
    }
}

// Every entry of a host directory but "." and ".."; 0 or a DOS error. `bytes` is the
// directory's size, from which room for its entries is made at once (file systems give
// a directory some 20 to 30 bytes an entry, or less).
int list_directory(const std::string& dir, std::uint64_t bytes, std::vector<Listed>& out)
{
    DIR* d = opendir(dir.c_str());
    if (!d)
        return errno == ENOENT || errno == ENOTDIR ? kPathNotFound : last_dos_error();
    out.reserve(std::size_t(std::min<std::uint64_t>(bytes / 24, 1u << 18)));
    while (dirent* e = readdir(d)) {
        std::string_view name = e->d_name;
        if (name == "." || name == "..")
            continue;
        out.push_back({std::string(name), kind_of(dir, *e)});
    }
    closedir(d);
    return 0;
}

// Sorts `keyed` by `head`: least significant byte first, one stable counting pass per
// byte, the counts of all eight bytes taken in one look at the heads; a byte that is the
// same in every head is skipped (names that share their beginning cost no pass for it).
template <class Keyed>
void sort_by_head(std::vector<Keyed>& keyed)
{
    if (keyed.empty())
        return;
    std::vector<std::array<std::size_t, 256>> counts(8);
    for (const Keyed& k : keyed)
        for (int byte = 0; byte < 8; ++byte)
            ++counts[std::size_t(byte)][(k.head >> (8 * byte)) & 0xFF];
    std::vector<Keyed> other(keyed.size());
    for (int byte = 0; byte < 8; ++byte) {
        const int shift = 8 * byte;
        std::array<std::size_t, 256>& count = counts[std::size_t(byte)];
        if (count[(keyed.front().head >> shift) & 0xFF] == keyed.size())
            continue;
        std::size_t at = 0;
        for (std::size_t& c : count) {
            const std::size_t n = c;
            c = at;
            at += n;
        }
        for (const Keyed& k : keyed)
            other[count[(k.head >> shift) & 0xFF]++] = k;
        keyed.swap(other);
    }
}

unsigned char upper_byte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

// The indices of `listed` in name order: by the upper-cased name, then by the bytes. Each
// name's first 8 bytes upper-cased, zero-padded, form a number (a name holds no NUL byte,
// so the padding orders a shorter name first as the text comparison does). The numbers
// are sorted by their bytes, and only names that share a number are compared as text.
std::vector<std::uint32_t> name_order(const std::vector<Listed>& listed)
{
    struct Keyed {
        std::uint64_t head;
        std::uint32_t index;
    };
    std::vector<Keyed> keyed(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const std::string& n = listed[i].name;
        std::uint64_t head = 0;
        for (std::size_t j = 0; j < n.size() && j < 8; ++j)
            head |= std::uint64_t(upper_byte(n[j])) << (8 * (7 - j));
        keyed[i] = {head, std::uint32_t(i)};
    }
    sort_by_head(keyed);
    auto upper_less = [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return upper_byte(x) < upper_byte(y); });
    };
    auto before = [&](const Keyed& a, const Keyed& b) {
        const std::string& x = listed[a.index].name;
        const std::string& y = listed[b.index].name;
        if (upper_less(x, y))
            return true;
        if (upper_less(y, x))
            return false;
        return x < y;
    };
    for (std::size_t first = 0; first < keyed.size();) {
        std::size_t last = first + 1;
        while (last < keyed.size() && keyed[last].head == keyed[first].head)
            ++last;
        if (last - first > 1)
            std::sort(keyed.begin() + std::ptrdiff_t(first), keyed.begin() + std::ptrdiff_t(last), before);
        first = last;
    }
    std::vector<std::uint32_t> order(keyed.size());
    for (std::size_t i = 0; i < keyed.size(); ++i)
        order[i] = keyed[i].index;
    return order;
}

// Splits at ";", trims spaces and drops empty pieces. For "*.txt; *.doc;" the pieces start at 0, 6
// and 13; the last is empty and is dropped, leaving two patterns. An empty or blank list gives no
// patterns, and matches_any then accepts no file.
std::vector<std::string> split_patterns(std::string_view patterns)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    // `<=` lets a start equal to the length through, where substr still yields an empty piece; the
    // next start is then past the end and the loop stops.
    while (i <= patterns.size()) {
        std::size_t j = patterns.find(';', i);
        if (j == std::string_view::npos)
            j = patterns.size();
        std::string_view p = patterns.substr(i, j - i);
        while (!p.empty() && p.front() == ' ')
            p.remove_prefix(1);
        while (!p.empty() && p.back() == ' ')
            p.remove_suffix(1);
        if (!p.empty())
            out.emplace_back(p);
        i = j + 1;
    }
    return out;
}

template <class T>
Result<T> fail(int code)
{
    return Result<T>::failure(code);
}

bool is_subdirectory(const Listed& l) { return l.kind == Kind::kDirectory; }

// A regular file that is not hidden and matches one of the patterns.
class NormalFileMatching {
public:
    explicit NormalFileMatching(std::string_view patterns) : m_texts(split_patterns(patterns))
    {
        for (const std::string& p : m_texts)
            m_patterns.emplace_back(p);
    }
    NormalFileMatching(const NormalFileMatching&) = delete;
    NormalFileMatching& operator=(const NormalFileMatching&) = delete;

    bool operator()(const Listed& l) const
    {
        return l.kind == Kind::kRegular && l.name.front() != '.' &&
               std::any_of(m_patterns.begin(), m_patterns.end(),
                           [&](const DosWildcard& p) { return p.matches(l.name); });
    }

private:
    std::vector<std::string> m_texts;
    std::vector<DosWildcard> m_patterns;  // over m_texts
};

// The names of the listed entries that `keep` accepts, in the order `order` gives them.
template <class Keep>
std::vector<std::string> names_kept(const std::vector<Listed>& listed,
                                    const std::vector<std::uint32_t>& order, const Keep& keep)
{
    std::size_t kept = 0;
    for (const Listed& l : listed)
        kept += keep(l) ? 1 : 0;
    std::vector<std::string> names;
    names.reserve(kept);
    for (std::uint32_t i : order)
        if (keep(listed[i]))
            names.push_back(listed[i].name);
    return names;
}

// Full entries for the names kept (in name order), with short names computed over the
// whole directory.
std::vector<DirEntry> detailed(const std::string& host, const std::vector<Listed>& listed,
                               std::vector<std::string> kept)
{
    std::vector<std::string> all;
    all.reserve(listed.size());
    for (const Listed& l : listed)
        all.push_back(l.name);
    std::vector<std::string> shorts = short_names(all);
    std::vector<std::size_t> order(all.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return all[a] < all[b]; });
    auto short_of = [&](const std::string& name) {
        auto at = std::lower_bound(order.begin(), order.end(), name,
                                   [&](std::size_t i, const std::string& n) { return all[i] < n; });
        return at != order.end() && all[*at] == name ? shorts[*at] : name;
    };

    std::vector<DirEntry> out;
    out.reserve(kept.size());
    for (std::string& name : kept) {
        DirEntry e;
        std::string path = host_child(host, name);
        HostEntry entry;
        if (host_entry(path, entry) != 0)
            continue;  // removed since it was listed
        e.short_name = short_of(name);
        e.attributes = dos_attributes(entry, name, path);
        e.size = entry.is_directory() ? 0 : static_cast<std::uint64_t>(entry.st.st_size);
        e.modified = dos_date_time(entry.st.st_mtim);
        e.name = std::move(name);
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace

struct DosFileSystem::Reading {
    std::string host;
    std::vector<Listed> listed;

    // The indices of `listed` in name order, made at the first need: the calls answered
    // from a held reading sort it once.
    const std::vector<std::uint32_t>& in_name_order() const
    {
        if (!m_order)
            m_order = name_order(listed);
        return *m_order;
    }

private:
    mutable std::optional<std::vector<std::uint32_t>> m_order;
};

DosFileSystem::ReadingHold::ReadingHold(const DosFileSystem& fs) : m_fs(fs) { ++m_fs.m_holds; }

DosFileSystem::ReadingHold::~ReadingHold()
{
    if (--m_fs.m_holds == 0)
        m_fs.m_held.reset();
}

Result<std::shared_ptr<const DosFileSystem::Reading>>
DosFileSystem::read_directory(std::string_view dir) const
{
    using Answer = Result<std::shared_ptr<const Reading>>;
    Result<std::string> h = host_path(dir);
    if (!h)
        return fail<std::shared_ptr<const Reading>>(h.error());
    if (m_holds > 0 && m_held && m_held->host == *h)
        return Answer(m_held);
    HostEntry entry;
    if (host_entry(*h, entry) != 0 || !entry.is_directory())
        return fail<std::shared_ptr<const Reading>>(kPathNotFound);
    auto reading = std::make_shared<Reading>();
    reading->host = std::move(*h);
    if (int err = list_directory(reading->host, std::uint64_t(entry.st.st_size), reading->listed))
        return fail<std::shared_ptr<const Reading>>(err);
    if (m_holds > 0)
        m_held = reading;
    return Answer(std::move(reading));
}

// Any failure to resolve the path counts as false, as do a drive root and a directory. The leading
// dot is tested on the host name that matched, not on the spelling the caller gave.
bool DosFileSystem::exists_normal(std::string_view path) const
{
    Result<Target> t = locate(path);
    if (!t || t->is_root() || !t->exists())
        return false;
    HostEntry entry;
    return host_entry(t->host(), entry) == 0 && entry.is_regular() && t->name().front() != '.';
}

struct DosFileSystem::FoundEntry {
    Target target;
    HostEntry entry;
};

// Shared first step of the single-entry queries. A drive root counts as existing, and a dangling
// link is returned as found, with the link's own status, so callers must handle both.
Result<DosFileSystem::FoundEntry> DosFileSystem::find_existing(std::string_view path) const
{
    Result<Target> t = locate(path);
    if (!t)
        return fail<FoundEntry>(t.error());
    if (!t->exists())
        return fail<FoundEntry>(kFileNotFound);
    // `t` is moved from here; later code must use found.target.
    FoundEntry found{std::move(*t), {}};
    if (int err = host_entry(found.target.host(), found.entry))
        return fail<FoundEntry>(dos_error_from_errno(err));
    return found;
}

Result<int> DosFileSystem::attributes(std::string_view path) const
{
    Result<FoundEntry> f = find_existing(path);
    if (!f)
        return fail<int>(f.error());
    const Target& t = f->target;
    // A root has no last component, so an empty name is passed for it. The temporary string lives
    // until the call returns.
    return dos_attributes(f->entry, t.is_root() ? std::string() : t.name(), t.host());
}

Result<std::uint64_t> DosFileSystem::file_length(std::string_view path) const
{
    Result<FoundEntry> f = find_existing(path);
    if (!f)
        return fail<std::uint64_t>(f.error());
    // The status of a dangling link is its own, where st_size is the length of the link text and
    // not of any file data.
    if (f->entry.is_directory() || f->entry.dangling)
        return std::uint64_t{0};
    return static_cast<std::uint64_t>(f->entry.st.st_size);
}

Result<DosDateTime> DosFileSystem::file_date_time(std::string_view path) const
{
    Result<FoundEntry> f = find_existing(path);
    if (!f)
        return fail<DosDateTime>(f.error());
    return dos_date_time(f->entry.st.st_mtim);
}

Result<EntryDetails> DosFileSystem::entry_details(std::string_view path) const
{
    Result<FoundEntry> f = find_existing(path);
    if (!f)
        return fail<EntryDetails>(f.error());
    EntryDetails details;
    details.directory = f->entry.is_directory();
    if (!details.directory && !f->entry.dangling)
        details.length = static_cast<std::uint64_t>(f->entry.st.st_size);
    details.modified = dos_date_time(f->entry.st.st_mtim);
    return details;
}

Result<std::vector<std::string>> DosFileSystem::subdirectory_names(std::string_view dir) const
{
    auto reading = read_directory(dir);
    if (!reading)
        return fail<std::vector<std::string>>(reading.error());
    const Reading& r = **reading;
    return names_kept(r.listed, r.in_name_order(), is_subdirectory);
}

Result<std::vector<std::string>> DosFileSystem::file_names(std::string_view dir,
                                                           std::string_view patterns) const
{
    auto reading = read_directory(dir);
    if (!reading)
        return fail<std::vector<std::string>>(reading.error());
    const Reading& r = **reading;
    return names_kept(r.listed, r.in_name_order(), NormalFileMatching(patterns));
}

Result<std::vector<DirEntry>> DosFileSystem::subdirectories(std::string_view dir) const
{
    auto reading = read_directory(dir);
    if (!reading)
        return fail<std::vector<DirEntry>>(reading.error());
    const Reading& r = **reading;
    return detailed(r.host, r.listed, names_kept(r.listed, r.in_name_order(), is_subdirectory));
}

Result<std::vector<DirEntry>> DosFileSystem::files(std::string_view dir, std::string_view patterns) const
{
    auto reading = read_directory(dir);
    if (!reading)
        return fail<std::vector<DirEntry>>(reading.error());
    const Reading& r = **reading;
    return detailed(r.host, r.listed, names_kept(r.listed, r.in_name_order(), NormalFileMatching(patterns)));
}

Result<std::vector<DirEntry>> DosFileSystem::entries(std::string_view dir) const
{
    auto reading = read_directory(dir);
    if (!reading)
        return fail<std::vector<DirEntry>>(reading.error());
    const Reading& r = **reading;
    return detailed(r.host, r.listed,
                    names_kept(r.listed, r.in_name_order(), [](const Listed&) { return true; }));
}

Result<std::unordered_map<std::string, std::string>> DosFileSystem::aliases(std::string_view dir) const
{
    using Aliases = std::unordered_map<std::string, std::string>;
    auto reading = read_directory(dir);
    if (!reading)
        return fail<Aliases>(reading.error());
    const std::vector<Listed>& listed = (*reading)->listed;
    std::vector<std::string> all;
    all.reserve(listed.size());
    for (const Listed& l : listed)
        all.push_back(l.name);
    const std::vector<std::string> shorts = short_names(all);
    Aliases out;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (shorts[i] != all[i])
            out.emplace(std::move(all[i]), shorts[i]);
    return out;
}

}  // namespace zuv::platform
