// Virtual drawing of the grid model and delivery of the user's input to it.
#include "ui/qt/grid_view.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ui/qt/cell_text.h"
#include "ui/qt/font_map.h"
#include "ui/qt/input_codes.h"
#include "ui/qt/pictures.h"
#include "ui/qt/twips.h"

namespace zuv::ui::qt {

namespace {

// The grid's stored colour: dark blue text on white.
const QColor kText(0, 0, 64);
const QColor kBackground(255, 255, 255);
const QColor kLines(192, 192, 192);
const QColor kCurrentFill(0, 0, 128);
const QColor kCurrentText(255, 255, 255);
const QColor kSelectionFill(200, 216, 240);
const QColor kBarButton(208, 208, 208);
const QColor kBarFrame(64, 64, 64);
constexpr int kPadding = 1;     // pixels between a cell's edge, its picture and its text
constexpr int kBorderGrip = 3;  // pixels either side of a column border that grip it

bool is_number(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The text shortened in the middle with "…" to fit `width`; a bracketed text keeps its
// brackets around the shortened inside.
QString shortened_in_middle(const QString& text, const QFont& font, double width)
{
    const bool bracketed = text.size() > 2 && text.startsWith(u'[') && text.endsWith(u']');
    const QString inside = bracketed ? text.mid(1, text.size() - 2) : text;
    const QString frame = bracketed ? QStringLiteral("[]") : QString();
    const QFontMetrics fm(font);
    const int room = int(width - CellText(frame, font).width());
    QString shown = fm.elidedText(inside, Qt::ElideMiddle, std::max(room, 0));
    if (bracketed)
        shown = u'[' + shown + u']';
    // The metrics of the cell's own layout decide: what still does not fit is cut.
    return CellText(shown, font).width() <= width ? shown : fitting_start(shown, font, width);
}

GridView::GridView(Grid& grid, QWidget* parent) : QAbstractScrollArea(parent), m_grid(grid)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The style draws thumb and groove in shades of the button colour, nearly white beside
    // the white cells, and frames the thumb in a shade of the window colour: a grey button
    // colour and a dark window colour give the thumb a dark frame on a grey groove.
    QPalette bar = verticalScrollBar()->palette();
    bar.setColor(QPalette::Button, kBarButton);
    bar.setColor(QPalette::Window, kBarFrame);
    verticalScrollBar()->setPalette(bar);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    m_grid.add_grid_observer(this);
    update_scroll_bar();
}

GridView::~GridView() { detach(); }

void GridView::detach(bool model_alive)
{
    if (!m_attached)
        return;
    m_attached = false;
    if (model_alive)
        m_grid.remove_grid_observer(this);
}

int GridView::row_height_px() const { return std::max(1, twips_to_px_y(m_grid.row_height())); }

void GridView::layout_changed()
{
    update_scroll_bar();
    viewport()->update();
}

void GridView::request_update()
{
    // Filling a listing changes cells and the current cell hundreds of thousands of times
    // between two paints: one request is enough.
    if (m_update_pending)
        return;
    m_update_pending = true;
    viewport()->update();
}

void GridView::update_scroll_bar()
{
    m_bar_pending = false;
    if (!m_attached)
        return;
    m_syncing = true;
    QScrollBar* bar = verticalScrollBar();
    int page = m_grid.page_rows();
    bar->setRange(0, std::max(0, m_grid.rows() - page));
    bar->setPageStep(page);
    bar->setSingleStep(1);
    bar->setValue(m_grid.top_row());
    m_syncing = false;
}

bool GridView::rows_on_screen(int first_row, int last_row) const
{
    int top = m_grid.top_row();
    int bottom = top + viewport()->height() / row_height_px() + 1;
    return last_row >= top && first_row <= bottom;
}

void GridView::grid_changed(Grid&, GridChange what, int first_row, int last_row)
{
    if (!m_attached)
        return;
    switch (what) {
    case GridChange::Cells:
        if (rows_on_screen(first_row, last_row))
            request_update();
        break;
    case GridChange::Rows:
    case GridChange::Scroll:
        // A listing moves the current row through every row: the bar follows once the
        // event loop runs again; the rows are drawn from the model either way.
        if (!m_bar_pending) {
            m_bar_pending = true;
            QMetaObject::invokeMethod(
                this, [this] { update_scroll_bar(); }, Qt::QueuedConnection);
        }
        request_update();
        break;
    case GridChange::Columns:
    case GridChange::Current: request_update(); break;
    }
}

void GridView::scrollContentsBy(int, int)
{
    if (m_syncing || !m_attached)
        return;
    m_grid.set_top_row(verticalScrollBar()->value());
    viewport()->update();
}

void GridView::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    update_scroll_bar();
}

void GridView::paint_cell(QPainter& p, const QRect& r, int row, int col, bool current, bool selected)
{
    // A highlighted (marked) row takes the style's selection colours; the current cell and
    // a selected range keep theirs.
    const bool highlighted = !current && !selected && m_grid.row_highlighted(row);
    QColor fill = current       ? kCurrentFill
                  : selected    ? kSelectionFill
                  : highlighted ? palette().color(QPalette::Active, QPalette::Highlight)
                                : kBackground;
    p.fillRect(r, fill);
    p.setPen(kLines);
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());

    QRect content = r.adjusted(kPadding, 0, -kPadding - 1, -1);
    p.save();
    p.setClipRect(content);
    const std::string& asset = m_grid.cell_picture(row, col);
    if (const QPixmap natural = picture(asset); !natural.isNull()) {
        // Scaled by the DPI, and smaller rather than cut off in a low row.
        const QSize size = fitted_size(natural.size(), content.size(), screen_dpi());
        if (!size.isEmpty()) {
            QPoint at(content.left(), content.top() + (content.height() - size.height()) / 2);
            p.drawPixmap(at, picture_at(asset, size, p.device()->devicePixelRatioF()));
            content.setLeft(content.left() + size.width() + kPadding);
        }
    }
    const std::string& text = m_grid.cell_text(row, col);
    if (!text.empty()) {
        QString shown = QString::fromStdString(text);
        QFont font = p.font();
        double wide = CellText(shown, font).width();
        if (wide > content.width() && is_number(text)) {
            // A number cut short would read as another number (a size of 123456789 as
            // 12345678): it is drawn smaller instead, whole.
            double size = font.pointSizeF() * content.width() / wide;
            // Glyph widths do not scale exactly with the size: step down until it fits.
            for (; size > 1; size -= 0.25) {
                font.setPointSizeF(size);
                wide = CellText(shown, font).width();
                if (wide <= content.width())
                    break;
            }
        }
        // A text wider than its cell shows as many whole characters of its beginning as
        // fit, whatever the alignment: a glyph cut in half reads as another one.
        Alignment a = m_grid.col_alignment(col);
        if (wide > content.width()) {
            if (m_grid.col_shortens_in_middle(col)) {
                shown = shortened_in_middle(shown, font, content.width());
                m_shortened.emplace_back(row, col);
            } else {
                shown = fitting_start(shown, font, content.width());
            }
            a = Alignment::Left;
        }
        const CellText line(shown, font);
        double x = content.left();
        if (a == Alignment::Right)
            x = content.left() + content.width() - line.width();
        if (a == Alignment::Center)
            x = content.left() + (content.width() - line.width()) / 2;
        p.setPen(current       ? kCurrentText
                 : highlighted ? palette().color(QPalette::Active, QPalette::HighlightedText)
                               : kText);
        line.draw(p, QPointF(x, content.top() + (content.height() - line.height()) / 2));
    }
    p.restore();
}

void GridView::paintEvent(QPaintEvent*)
{
    m_update_pending = false;
    if (!m_attached)
        return;
    QPainter p(viewport());
    m_shortened.clear();
    p.fillRect(viewport()->rect(), kBackground);
    p.setFont(qt_font(m_grid.font()));

    const int row_px = row_height_px();
    const int height = viewport()->height();
    const int sel_r0 = std::min(m_grid.sel_start_row(), m_grid.sel_end_row());
    const int sel_r1 = std::max(m_grid.sel_start_row(), m_grid.sel_end_row());
    const int sel_c0 = std::min(m_grid.sel_start_col(), m_grid.sel_end_col());
    const int sel_c1 = std::max(m_grid.sel_start_col(), m_grid.sel_end_col());
    const bool focused = hasFocus();
    // A selection of one cell is the current cell's business; a range is shown as such.
    const bool range = sel_r0 != sel_r1 || sel_c0 != sel_c1;

    for (int row = m_grid.top_row(), y = 0; row < m_grid.rows() && y < height; ++row, y += row_px) {
        int x = 0;
        for (int col = 0; col < m_grid.cols(); ++col) {
            int w = twips_to_px_x(m_grid.col_width(col));
            if (w <= 0)
                continue;
            bool current = row == m_grid.row() && col == m_grid.col();
            bool selected = range && row >= sel_r0 && row <= sel_r1 && col >= sel_c0 && col <= sel_c1;
            paint_cell(p, QRect(x, y, w, row_px), row, col, current, selected);
            x += w;
        }
    }
    if (focused && m_grid.rows() > 0) {
        // Dotted frame around the current cell while the grid has the keyboard.
        int x = 0;
        for (int col = 0; col < m_grid.col(); ++col)
            x += twips_to_px_x(m_grid.col_width(col));
        int y = (m_grid.row() - m_grid.top_row()) * row_px;
        QRect r(x, y, twips_to_px_x(m_grid.col_width(m_grid.col())) - 1, row_px - 1);
        p.setPen(QPen(kCurrentText, 1, Qt::DotLine));
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

int GridView::sizable_border_at(int x, int& left) const
{
    int edge = 0;
    for (int col = 0; col < m_grid.cols(); ++col) {
        const int w = twips_to_px_x(m_grid.col_width(col));
        if (m_grid.col_user_sizable(col) && std::abs(x - (edge + w)) <= kBorderGrip) {
            left = edge;
            return col;
        }
        edge += std::max(w, 0);
    }
    return -1;
}

void GridView::mousePressEvent(QMouseEvent* e)
{
    if (!m_attached)
        return;
    setFocus(Qt::MouseFocusReason);
    QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        int left = 0;
        if (int col = sizable_border_at(pos.x(), left); col >= 0) {
            // A press on a column's border drags it; the cells hear nothing of it.
            m_sizing_col = col;
            m_sizing_left = left;
            return;
        }
    }
    m_grid.user_mouse_down(mouse_button(e->button()), shift_state(e->modifiers()), px_to_twips_x(pos.x()),
                           px_to_twips_y(pos.y()));
}

void GridView::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_attached)
        return;
    QPoint pos = e->position().toPoint();
    if (m_sizing_col >= 0) {
        m_grid.user_set_col_width(m_sizing_col, px_to_twips_x(pos.x() - m_sizing_left));
        return;
    }
    // Over a border that can be dragged the pointer says so; elsewhere the grid's own
    // pointer (the program's) shows.
    int left = 0;
    if (!(e->buttons() & Qt::LeftButton) && sizable_border_at(pos.x(), left) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    m_grid.user_mouse_move(mouse_buttons(e->buttons()), shift_state(e->modifiers()), px_to_twips_x(pos.x()),
                           px_to_twips_y(pos.y()));
}

void GridView::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_sizing_col >= 0 && e->button() == Qt::LeftButton) {
        m_sizing_col = -1;
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(e);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!m_attached)
        return;
    int left = 0;
    if (e->button() == Qt::LeftButton && sizable_border_at(e->position().toPoint().x(), left) >= 0)
        return;
    if (e->button() != Qt::LeftButton)
        return;
    QPoint pos = e->position().toPoint();
    int row = -1, col = -1;
    m_grid.cell_at(px_to_twips_x(pos.x()), px_to_twips_y(pos.y()), row, col);
    m_grid.user_dbl_click(row, col);
}

bool GridView::viewportEvent(QEvent* e)
{
    if (e->type() != QEvent::ToolTip || !m_attached)
        return QAbstractScrollArea::viewportEvent(e);
    auto* help = static_cast<QHelpEvent*>(e);
    int row = -1, col = -1;
    m_grid.cell_at(px_to_twips_x(help->pos().x()), px_to_twips_y(help->pos().y()), row, col);
    if (std::find(m_shortened.begin(), m_shortened.end(), std::pair{row, col}) != m_shortened.end())
        QToolTip::showText(help->globalPos(), QString::fromStdString(m_grid.cell_text(row, col)), this);
    else
        QToolTip::hideText();
    return true;
}

void GridView::keyPressEvent(QKeyEvent* e)
{
    if (!m_attached)
        return;
    const int shift = shift_state(e->modifiers());
    m_grid.user_key_down(key_code(*e), shift);
    if (int ascii = key_ascii(*e); ascii != 0 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        m_grid.user_key_press(ascii);
    e->accept();
}

void GridView::keyReleaseEvent(QKeyEvent* e)
{
    if (!m_attached)
        return;
    // A held key repeats its press; the release comes once, when it is let go.
    if (e->isAutoRepeat())
        return;
    if (int code = key_code(*e); code != 0)
        m_grid.user_key_up(code, shift_state(e->modifiers()));
    e->accept();
}

void GridView::wheelEvent(QWheelEvent* e)
{
    if (!m_attached)
        return;
    int steps = e->angleDelta().y() / 40;  // three rows per notch
    if (steps != 0)
        m_grid.set_top_row(m_grid.top_row() - steps);
    e->accept();
}

bool GridView::focusNextPrevChild(bool) { return false; }

}  // namespace zuv::ui::qt
