// The entries of one directory that match a wildcard, as the find record presents them:
// names by their 8.3 form (a long host name by its alias), attributes limited to the DOS
// bits, sizes clamped to 32 bits (a directory's size is 0), dates packed.
#include "dirkit/directory_listing.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/dos_fs.h"
#include "platform/dos_names.h"

namespace zuv::dirkit {
namespace {

int rank(std::string_view name)
{
    return name == "." ? 0 : name == ".." ? 1 : 2;
}

ListedEntry make_entry(std::string_view name, int attributes, std::uint64_t size,
                       const platform::DosDateTime& modified)
{
    ListedEntry e;
    std::memcpy(e.name, name.data(), name.size());
    e.attributes = static_cast<std::uint8_t>(attributes & 0x3F);
    e.stamp = pack_stamp(modified);
    if (attributes & platform::kAttrDirectory)
        e.size = 0;
    else
        e.size = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(size, std::numeric_limits<std::uint32_t>::max()));
    return e;
}

// The dates of "." and ".." are those of the directory and of its parent.
platform::DosDateTime directory_date(const platform::DosFileSystem& fs, const std::string& path)
{
    return fs.file_date_time(path).value_or(platform::DosDateTime{});
}

}  // namespace

bool listed_before(std::string_view a, std::string_view b)
{
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb;
    const auto upper = [](char c) {
        return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (upper(a[i]) != upper(b[i]))
            return upper(a[i]) < upper(b[i]);
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

std::optional<std::vector<ListedEntry>> list_matching(const SearchSpec& spec)
{
    const platform::DosFileSystem& fs = platform::dos();
    platform::Result<std::vector<platform::DirEntry>> found = fs.entries(spec.directory);
    if (!found)
        return std::nullopt;

    std::vector<ListedEntry> listed;
    const bool root = spec.directory.size() == 3 && spec.directory.ends_with(":\\");
    if (!root) {
        const std::string own = spec.directory;
        if (platform::dos_wildcard_match(spec.pattern, "."))
            listed.push_back(make_entry(".", platform::kAttrDirectory, 0, directory_date(fs, own)));
        if (platform::dos_wildcard_match(spec.pattern, ".."))
            listed.push_back(make_entry("..", platform::kAttrDirectory, 0,
                                        directory_date(fs, own + "\\..")));
    }
    for (const platform::DirEntry& e : *found) {
        // A name longer than 8.3 allows cannot be presented; the alias rule never makes one.
        if (e.short_name.empty() || e.short_name.size() > 12 ||
            (e.attributes & platform::kAttrVolume) ||
            !platform::dos_wildcard_match(spec.pattern, e.short_name))
            continue;
        listed.push_back(make_entry(e.short_name, e.attributes, e.size, e.modified));
    }
    std::sort(listed.begin(), listed.end(), [](const ListedEntry& a, const ListedEntry& b) {
        return listed_before(a.name, b.name);
    });
    return listed;
}

}  // namespace zuv::dirkit
