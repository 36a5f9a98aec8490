// The normal files of a copy's target directory, read once and kept up to date with the
// run's own copies: by exact name, by upper-cased name, and the comment key a file is
// listed under there.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace zuv {

class TargetNames {
public:
    // nullopt when the directory cannot be read.
    static std::optional<TargetNames> read(const std::string& dir);

    void add(const std::string& name);
    bool has_exact(const std::string& name) const { return m_exact.count(name) > 0; }
    // The first name in byte order that equals `name` but for ASCII letter case, or "".
    std::string other_case(const std::string& name) const;
    // The key the listing of the directory gives `name`: the quoted whole name for a long
    // name, and for a name beside a twin of another case that is not the first of them;
    // else the 12-byte key.
    std::string key_of(const std::string& name) const;

private:
    std::unordered_set<std::string> m_exact;
    std::unordered_map<std::string, std::set<std::string>> m_by_upper;  // byte order
};

}  // namespace zuv
