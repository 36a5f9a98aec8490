// The listed rows' entries of the comment file in one block of text.
#include "comments/comment_tables.h"

namespace zuv {

void ListedComments::add(std::string_view key, std::string_view line)
{
    Entry e;
    e.at = std::uint32_t(m_text.size());
    e.key_length = std::uint32_t(key.size());
    e.line_length = std::uint32_t(line.size());
    m_text += key;
    m_text += line;
    m_entries.push_back(e);
}

ListedComments::View ListedComments::operator[](std::size_t i) const
{
    const Entry& e = m_entries[i];
    const std::string_view text(m_text);
    return {text.substr(e.at, e.key_length), text.substr(e.at + e.key_length, e.line_length)};
}

void ListedComments::clear()
{
    std::string().swap(m_text);
    std::vector<Entry>().swap(m_entries);
}

}  // namespace zuv
