// The view of a Grid: draws only the rows on screen straight from the model (no widget or
// item per cell), keeps the vertical scroll bar in step with the model's first visible
// row, and hands mouse and key input to the model's user_* entry points. Rows the model
// highlights (the marked ones) are drawn in the style's selection colour; the border of a
// column the model lets the user size is dragged with the mouse.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QString>
#include <utility>
#include <vector>

#include "ui/grid.h"

namespace zuv::ui::qt {

// The text shortened in the middle with "…" to fit `width` pixels in `font`; a bracketed
// text keeps its brackets around the shortened inside.
QString shortened_in_middle(const QString& text, const QFont& font, double width);

class GridView : public QAbstractScrollArea, public GridObserver {
    Q_OBJECT
public:
    GridView(Grid& grid, QWidget* parent);
    ~GridView() override;

    Grid& grid() const { return m_grid; }
    // Pixel height of one row, from the model's row height.
    int row_height_px() const;
    // The model's size or font changed: scroll bar and row height follow.
    void layout_changed();
    // Stops following the model, before the model may go away (or after it went, when
    // `model_alive` is false).
    void detach(bool model_alive = true);

    void grid_changed(Grid& grid, GridChange what, int first_row, int last_row) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    bool viewportEvent(QEvent* e) override;

private:
    void update_scroll_bar();
    void request_update();
    bool rows_on_screen(int first_row, int last_row) const;
    void paint_cell(class QPainter& p, const QRect& r, int row, int col, bool current, bool selected);
    // The column whose right border lies under x (pixels, a few either way) and may be
    // dragged; -1 when there is none. `left` gets the column's left edge.
    int sizable_border_at(int x, int& left) const;

    Grid& m_grid;
    bool m_attached = true;
    bool m_syncing = false;
    bool m_bar_pending = false;
    bool m_update_pending = false;
    // Cells drawn shortened in the middle at the last paint (row, column), for tooltips.
    std::vector<std::pair<int, int>> m_shortened;
    // The column whose border the user drags (-1 none), and its left edge in pixels.
    int m_sizing_col = -1;
    int m_sizing_left = 0;
};

}  // namespace zuv::ui::qt
