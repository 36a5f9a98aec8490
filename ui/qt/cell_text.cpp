// A cell's text on one line with its digits in the Gothic face when the face is a Mincho.
#include "ui/qt/cell_text.h"

#include <QList>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace zuv::ui::qt {

namespace {

// Lays a text out as one unwrapped line, then measures or draws it. The constructor does all the
// layout work, including the change of face for digits; width, height and draw only read the
// finished line. fitting_start measures trial beginnings with the same class, so the cut agrees
// with what is drawn.
bool is_digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

bool is_mincho(const QFont& font)
{
    // Only the first family decides; later ones are fallbacks.
    const QStringList families = font.families();
    return !families.isEmpty() && families.front().contains(QStringLiteral("Mincho"), Qt::CaseInsensitive);
}

CellText::CellText(const QString& text, const QFont& font)
    : m_layout(std::make_unique<QTextLayout>(text, font))
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout->setTextOption(option);
    if (is_mincho(font)) {
        QFont gothic = font;
        gothic.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("DejaVu Sans")});
        QTextCharFormat digits;
        digits.setFont(gothic, QTextCharFormat::FontPropertiesAll);
        QList<QTextLayout::FormatRange> ranges;
        // One range for each run of digits: "FILE12 3" gives start 4 length 2 and start 7 length
        // 1.
        for (qsizetype i = 0; i < text.size();) {
            if (!is_digit(text[i])) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < text.size() && is_digit(text[end]))
                ++end;
            ranges.append({int(i), int(end - i), digits});
            i = end;
        }
        // Set before the layout begins, so the line is measured with the Gothic digits in place.
        m_layout->setFormats(ranges);
    }
    m_layout->beginLayout();
    QTextLine line = m_layout->createLine();
    // A width far beyond a cell's, so that the line holds the whole text.
    if (line.isValid())
        line.setLineWidth(1e6);
    m_layout->endLayout();
}

double CellText::width() const
{
    QTextLine line = m_layout->lineAt(0);
    return line.isValid() ? line.naturalTextWidth() : 0;
}

double CellText::height() const
{
    QTextLine line = m_layout->lineAt(0);
    return line.isValid() ? line.height() : 0;
}

void CellText::draw(QPainter& p, QPointF at) const { m_layout->draw(&p, at); }

QString fitting_start(const QString& text, const QFont& font, double width)
{
    std::vector<qsizetype> ends;
    // Grapheme boundaries keep a cut from splitting a surrogate pair or parting a letter from its
    // combining mark. The finder returns -1 past the end, which ends the loop.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        ends.push_back(at);
    // Wider with every character: the last end that fits, by halving.
    auto fits = std::partition_point(ends.begin(), ends.end(), [&](qsizetype end) {
        return CellText(text.left(end), font).width() <= width;
    });
    // `fits` is the first end that is too wide, so the one before it is the answer: for widths 10,
    // 20, 30 and a limit of 25, the second. Nothing fits when even the first character is too
    // wide.
    return fits == ends.begin() ? QString() : text.left(*(fits - 1));
}

}  // namespace zuv::ui::qt
