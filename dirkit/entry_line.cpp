// The line FINDFIRST and FINDNEXT write for an entry, in each output mode. The lines are
// those of the classic format strings, byte for byte (they are the library's contract):
//   0   "%-12s %02u/%02u/%02u %02u:%02u:%02u %10lu\n"
//   1   "%02u/%02u/%02u %02u:%02u:%02u %10lu %-12s\n"
//   2   "%10lu %-12s %02u/%02u/%02u %02u:%02u:%02u\n"
//   10  "%-12s\n"
// written here field by field, as a walk formats a line for every entry it meets.
#include "dirkit/entry_line.h"

#include <cstring>

namespace zuv::dirkit {
namespace {

class Line {
public:
    explicit Line(char* out) : m_start(out), m_at(out) {}

    // "%-12s"
    Line& name(const char* text)
    {
        const std::size_t n = strnlen(text, 12);
        std::memcpy(m_at, text, n);
        std::memset(m_at + n, ' ', 12 - n);
        m_at += 12;
        return *this;
    }
    // "%02u"
    Line& two(unsigned value)
    {
        if (value < 100) {
            *m_at++ = static_cast<char>('0' + value / 10);
            *m_at++ = static_cast<char>('0' + value % 10);
            return *this;
        }
        char digits[10];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        if (n < 2)
            digits[n++] = '0';
        while (n > 0)
            *m_at++ = digits[--n];
        return *this;
    }
    // "%10lu"
    Line& size(unsigned long value)
    {
        char digits[20];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        for (int pad = 10 - n; pad > 0; --pad)
            *m_at++ = ' ';
        while (n > 0)
            *m_at++ = digits[--n];
        return *this;
    }
    Line& put(char c)
    {
        *m_at++ = c;
        return *this;
    }
    Line& date(unsigned year, unsigned month, unsigned day)
    {
        return two(year).put('/').two(month).put('/').two(day);
    }
    Line& time(unsigned hour, unsigned minute, unsigned second)
    {
        return two(hour).put(':').two(minute).put(':').two(second);
    }
    // The length of the line, its NUL written.
    std::size_t end()
    {
        *m_at = '\0';
        return static_cast<std::size_t>(m_at - m_start);
    }

private:
    char* m_start;
    char* m_at;
};

}  // namespace

bool write_entry_line(int mode, const ffblk& record, uftime stamp, char* out)
{
    const struct ftime& t = stamp.ft;
    const unsigned year = t.ft_year + 80u, month = t.ft_month, day = t.ft_day;
    const unsigned hour = t.ft_hour, minute = t.ft_min, second = t.ft_tsec * 2u;
    const unsigned long size = record.ff_fsize;

    // The longest line, a 3-digit year in modes 0 to 2, takes 43 bytes and its NUL; it is
    // made in full before it reaches the caller's buffer.
    char text[48];
    Line line(text);
    switch (mode) {
    case 0:
        line.name(record.ff_name)
            .put(' ')
            .date(year, month, day)
            .put(' ')
            .time(hour, minute, second)
            .put(' ')
            .size(size)
            .put('\n');
        break;
    case 1:
        line.date(year, month, day)
            .put(' ')
            .time(hour, minute, second)
            .put(' ')
            .size(size)
            .put(' ')
            .name(record.ff_name)
            .put('\n');
        break;
    case 2:
        line.size(size)
            .put(' ')
            .name(record.ff_name)
            .put(' ')
            .date(year, month, day)
            .put(' ')
            .time(hour, minute, second)
            .put('\n');
        break;
    case 10: line.name(record.ff_name).put('\n'); break;
    default: return false;
    }
    const std::size_t length = line.end();
    std::memcpy(out, text, length + 1);
    return true;
}

}  // namespace zuv::dirkit
