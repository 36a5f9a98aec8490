// The target directory's names and the keys its listing gives them.
#include "fileops/target_names.h"

#include "comments/comment_key.h"
#include "platform/dos_fs.h"
#include "platform/dos_names.h"

namespace zuv {

std::optional<TargetNames> TargetNames::read(const std::string& dir)
{
    auto names = platform::dos().file_names(dir, "*.*");
    if (!names)
        return std::nullopt;
    TargetNames table;
    for (const std::string& n : *names)
        table.add(n);
    return table;
}

void TargetNames::add(const std::string& name)
{
    m_exact.insert(name);
    m_by_upper[platform::ascii_upper(name)].insert(name);
}

std::string TargetNames::other_case(const std::string& name) const
{
    auto it = m_by_upper.find(platform::ascii_upper(name));
    return it == m_by_upper.end() || it->second.empty() ? "" : *it->second.begin();
}

std::string TargetNames::key_of(const std::string& name) const
{
    if (!platform::fits_8_3(name, platform::NameBytes::kCp932))
        return quoted_key(name);
    auto it = m_by_upper.find(platform::ascii_upper(name));
    const bool first = it == m_by_upper.end() || it->second.empty() || *it->second.begin() == name;
    return first ? RowKey(platform::ascii_upper(name)) : quoted_key(name);
}

}  // namespace zuv
