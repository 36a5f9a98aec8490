// The grid control: rows of text cells with one small picture per cell, a current cell,
// a rectangular selection with its fill mode, and per-column width and alignment.
//
// Grid is a plain model: views register as GridObserver and are told which rows changed,
// so a view can draw only what is on screen. A grid either holds its cells or shows a
// GridSource (ui/grid_source.h), a model that keeps the rows and answers for the cells the
// view draws; the grid then keeps none of them and writes of cells do nothing. Own cells are stored flat (one string and one
// picture id per cell, no object per cell) in row slots that a table of row numbers puts
// in order, so 100,000 rows cost little, set_rows is a resize and removing a row moves
// row numbers, not texts. The user_* calls are the entry points of user input, used by the Qt view
// and by test scripts alike; they move the current cell first and then fire the events in
// the order the program relies on (a click makes the cell current before mouse down, a
// navigation key moves the cell before key release).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/grid_source.h"

namespace zuv::ui {

class Grid;

// Fill mode: writing the text (or picture) touches the current cell only, or every cell
// of the selection.
enum class GridFill { CurrentCell, WholeSelection };

// What changed, for the grid's observers. Cells come with the range of rows they touch.
enum class GridChange {
    Cells,    // texts or pictures of rows first..last
    Rows,     // row or column count, or rows moved (row removal): everything from first on
    Columns,  // widths or alignment
    Current,  // current cell or selection
    Scroll,   // first visible row
};

class GridObserver {
public:
    virtual ~GridObserver() = default;
    virtual void grid_changed(Grid& grid, GridChange what, int first_row, int last_row) = 0;
};

// Key codes of the key-down and key-release events.
namespace keys {
enum : int {
    kBack = 8,
    kReturn = 13,
    kEscape = 27,
    kSpace = 32,
    kPageUp = 33,
    kPageDown = 34,
    kEnd = 35,
    kHome = 36,
    kLeft = 37,
    kUp = 38,
    kRight = 39,
    kDown = 40,
    kDelete = 46,
};
}  // namespace keys

class Grid : public Control, public GridSourceClient {
public:
    static constexpr int kInitialRows = 200;
    static constexpr int kInitialCols = 5;
    static constexpr int kInitialColWidth = 1000;  // twips
    static constexpr int kCtrlMask = 2;            // shift-state bit of Ctrl (Shift is 1)

    Grid(Form& form, std::string name, int index, Control* container);
    ~Grid() override;

    // Shows the rows of `source` from now on (nullptr: the grid holds its cells again, all
    // empty). The source sets the row count; the grid's own cells are dropped.
    void show_source(GridSource* source);
    const GridSource* source() const { return m_source; }

    // Size. New rows are empty; rows beyond a smaller count are dropped.
    int rows() const { return m_rows; }
    void set_rows(int n);
    int cols() const { return m_cols; }
    void set_cols(int n);

    // Current cell, counted from 0; values are clamped to the grid.
    int row() const { return m_row; }
    int col() const { return m_col; }
    void set_row(int r);
    void set_col(int c);

    // Text of the current cell. In whole-selection mode writing fills every cell of the
    // selection.
    std::string text() const;
    void set_text(const std::string& text);

    // Small picture (an asset name) of the current cell; set from the picture a holder
    // control carries. Follows the fill mode like the text.
    std::string cell_picture() const;
    void set_cell_picture(const Control& holder);
    void set_cell_picture(const std::string& asset);
    void clear_cell_picture();

    // Direct writes of one cell, leaving the current cell and the selection as they are
    // (a program filling many rows); nothing outside the grid.
    void set_cell_text(int row, int col, std::string text);
    void set_cell_picture(int row, int col, const std::string& asset);

    // Direct reads for renderers and tests; "" outside the grid.
    std::string cell_text(int row, int col) const;
    std::string cell_picture(int row, int col) const;

    int col_width(int c) const;
    void set_col_width(int c, int twips);
    // A column whose right border the user may drag (not the last one): the user's width
    // is taken from the next column or given to it, so the row keeps its width; each keeps
    // at least kNarrowestUserCol twips. user_set_col_width is the drag's entry point and
    // returns false for a column that may not be sized; col_sized_by_user stays true
    // afterwards, so that the program keeps the user's width.
    static constexpr int kNarrowestUserCol = 300;
    bool col_user_sizable(int c) const;
    void set_col_user_sizable(int c, bool on);
    bool user_set_col_width(int c, int twips);
    bool col_sized_by_user(int c) const;
    // Rows whose cell in column `col` holds exactly `text` are drawn as highlighted (the
    // selection colour of the renderer's style); col -1 highlights none.
    void set_highlight_rows(int col, std::string text);
    bool row_highlighted(int row) const;
    Alignment col_alignment(int c) const;
    void set_col_alignment(int c, Alignment a);
    // A text too wide for a cell of such a column is drawn shortened in the middle ("…",
    // a bracketed text keeps its brackets) with the whole text as a tooltip; in other
    // columns the beginning that fits is drawn.
    bool col_shortens_in_middle(int c) const;
    void set_col_shortens_in_middle(int c, bool on);

    // Selection rectangle, corners inclusive and clamped to the grid; start and end may
    // come in either order.
    int sel_start_row() const { return m_sel_row0; }
    int sel_end_row() const { return m_sel_row1; }
    int sel_start_col() const { return m_sel_col0; }
    int sel_end_col() const { return m_sel_col1; }
    void set_sel_start_row(int r);
    void set_sel_end_row(int r);
    void set_sel_start_col(int c);
    void set_sel_end_col(int c);
    void select(int row0, int col0, int row1, int col1);
    GridFill fill_style() const { return m_fill; }
    void set_fill_style(GridFill f) { m_fill = f; }

    // Removes row r; the rows below move up by one. Out of range, or while a source is
    // shown (the source removes its rows), does nothing.
    void remove_item(int r);

    // Row height in twips, from the font size; the page is the rows that fit the height.
    int row_height() const;
    int page_rows() const;
    // First row on screen. Moving the current cell scrolls it into view.
    int top_row() const { return m_top_row; }
    void set_top_row(int r);
    // The cell under a point in twips within the grid; false outside every cell.
    bool cell_at(int x, int y, int& row, int& col) const;

    // User input. Each returns after the events it causes have run.
    // Press on a cell: makes it current (and the selection), then fires mouse down.
    void user_click(int row, int col, int button, int shift, int x, int y);
    // Press at a point: the cell under it becomes current when there is one.
    void user_mouse_down(int button, int shift, int x, int y);
    void user_mouse_move(int button, int shift, int x, int y);
    void user_dbl_click(int row, int col);
    // A key goes down: arrows and Page Up/Down move the current cell, Home and End go to
    // the first or last column (with Ctrl also to the first or last row); returns whether
    // the key was one of them.
    bool user_key_down(int key_code, int shift);
    // A character key (or Enter 13, Esc 27, Space 32, Backspace 8): fires key press and
    // returns the code after the handler, which may replace it.
    int user_key_press(int key_ascii);
    void user_key_up(int key_code, int shift);
    // Down, press (when key_ascii is not 0), release, in that order.
    void user_keystroke(int key_code, int shift, int key_ascii = 0);

    void add_grid_observer(GridObserver* o);
    void remove_grid_observer(GridObserver* o);

    // The design state also holds the size, the columns and the cells.
    void save_design() override;
    void restore_design() override;

    // GridSourceClient: what the source shown tells.
    void source_rows_changed(int rows, int first) override;
    void source_row_removed(int r) override;
    void source_cells_changed(int first, int last) override;
    void source_detached() override;

private:
    void resize_rows(int n);
    void own_empty_cells();
    void drop_row(int r);
    std::size_t cell(int r, int c) const
    {
        return std::size_t(m_order[std::size_t(r)]) * std::size_t(m_cols) + std::size_t(c);
    }
    void compact();
    bool in_grid(int r, int c) const { return r >= 0 && r < m_rows && c >= 0 && c < m_cols; }
    template <class F>
    void for_each_target(F f);
    std::uint16_t picture_id(const std::string& asset);
    void move_current(int r, int c);
    void scroll_into_view();
    void tell(GridChange what, int first_row = 0, int last_row = -1);

    int m_rows = kInitialRows, m_cols = kInitialCols;
    std::vector<std::string> m_text;     // slot by slot, m_cols cells each
    std::vector<std::uint16_t> m_pic;    // index into m_pic_names; 0 is none
    std::vector<std::uint32_t> m_order;  // the slot of each row
    std::vector<std::uint32_t> m_free;   // slots of removed rows, cleared
    std::vector<std::string> m_pic_names{""};
    std::vector<int> m_col_width;
    std::vector<Alignment> m_col_align;
    std::vector<bool> m_col_middle;
    std::vector<bool> m_col_sizable;
    int m_highlight_col = -1;
    std::string m_highlight_text;
    std::vector<bool> m_col_user_sized;
    int m_row = 0, m_col = 0;
    int m_sel_row0 = 0, m_sel_col0 = 0, m_sel_row1 = 0, m_sel_col1 = 0;
    GridFill m_fill = GridFill::CurrentCell;
    int m_top_row = 0;
    std::vector<GridObserver*> m_observers;
    GridSource* m_source = nullptr;

    struct Design;
    std::shared_ptr<const Design> m_design;
};

}  // namespace zuv::ui
