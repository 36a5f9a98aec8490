// One line of a grid cell's text, laid out for measuring and drawing. In a Mincho face the
// ASCII digits are set in the Gothic face of the same size: Mincho's "1" reads as "l"
// ("FILEl", "l0:43"), Gothic's cannot be mistaken.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;

namespace zuv::ui::qt {

class CellText {
public:
    CellText(const QString& text, const QFont& font);

    double width() const;
    double height() const;
    // Draws the line with its top left corner at `at`, in the painter's pen.
    void draw(QPainter& p, QPointF at) const;

private:
    std::unique_ptr<QTextLayout> m_layout;
};

// Whether the face is a Mincho face, whose digits CellText sets in Gothic.
bool is_mincho(const QFont& font);

// The longest beginning of `text`, in whole characters, no wider than `width` in `font`.
QString fitting_start(const QString& text, const QFont& font, double width);

}  // namespace zuv::ui::qt
