// Row addresses from the listing's tables of names on disk.
#include "listing/row_address.h"

#include <vector>

#include "listing/listing_state.h"
#include "platform/host_path.h"

namespace zuv {

namespace {

template <typename T>
const T* entry(const std::vector<T>& table, int row)
{
    return row >= 0 && row < int(table.size()) ? &table[std::size_t(row)] : nullptr;
}

template <typename T>
void erase_entry(std::vector<T>& table, int row)
{
    if (row >= 0 && row < int(table.size())) {
        table.erase(table.begin() + row);
        table.emplace_back();
    }
}

}  // namespace

std::string row_path(int row)
{
    const auto& s = listing();
    const std::string* name = entry(s.HostName, row);
    if (name && !name->empty() && *name != ".." && !s.ListedHostDir.empty())
        return platform::host_child(s.ListedHostDir, *name);
    const std::string* file_name = entry(s.FileName, row);
    return file_name ? *file_name : std::string();
}

std::string row_real_name(int row)
{
    const auto& s = listing();
    const std::string* name = entry(s.HostName, row);
    if (name && !name->empty())
        return *name;
    const std::string* file_name = entry(s.FileName, row);
    return file_name ? *file_name : std::string();
}

bool row_has_case_twin(int row)
{
    const char* twin = entry(listing().CaseTwin, row);
    return twin && *twin;
}

void erase_row_entries(int row)
{
    auto& s = listing();
    erase_entry(s.FileName, row);
    erase_entry(s.RowKey, row);
    erase_entry(s.HostName, row);
    erase_entry(s.CaseTwin, row);
}

}  // namespace zuv
