// The entries of one destination directory by letter case.
#include "lha/dest_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/dos_names.h"

namespace zuv::lha {

void DirectoryNames::read(int dir) {
    // closedir closes the descriptor its stream was given, so the stream gets a duplicate and
    // `dir` stays open for the caller.
    int fd = fcntl(dir, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return;
    DIR* d = fdopendir(fd);
    if (d == nullptr) {
        ::close(fd);
        return;
    }
    // A duplicate shares the position of `dir`: from the start.
    rewinddir(d);
    while (const dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name != "." && name != "..")
            add(name);
    }
    closedir(d);
}

std::string DirectoryNames::resolve(const std::string& name) {
    if (m_names.count(name))
        return name;
    if (auto it = m_first_by_upper.find(platform::ascii_upper(name)); it != m_first_by_upper.end())
        return it->second;
    // Recording the new name makes a later "readme" meet the "README" just taken.
    add(name);
    return name;
}

void DirectoryNames::add(const std::string& name) {
    m_names.insert(name);
    auto [it, is_new] = m_first_by_upper.emplace(platform::ascii_upper(name), name);
    // Keeps the smallest spelling whatever order the names arrive in: "Readme" followed by
    // "README" leaves "README", since 'E' sorts before 'e'.
    if (!is_new && name < it->second)
        it->second = name;
}

}  // namespace zuv::lha
