// The grid model: flat cell storage, current cell and selection, fills, row removal,
// scrolling arithmetic and the user-input entry points that fire the grid's events.
#include "ui/grid.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace zuv::ui {

namespace {

// An empty grid gives 0, since std::clamp must not get an upper bound below the lower one. Index 0
// is then no real cell, so readers still have to check with in_grid.
int clamp_index(int v, int count) { return count <= 0 ? 0 : std::clamp(v, 0, count - 1); }

}  // namespace

Grid::Grid(Form& form, std::string name, int index, Control* container)
    : Control(form, ControlKind::Grid, std::move(name), index, container),
      m_text(std::size_t(kInitialRows) * kInitialCols), m_pic(std::size_t(kInitialRows) * kInitialCols, 0),
      m_order(kInitialRows), m_col_width(kInitialCols, kInitialColWidth),
      m_col_align(kInitialCols, Alignment::Left)
{
    for (std::uint32_t i = 0; i < m_order.size(); ++i)
        m_order[i] = i;
}

// Puts the rows back into slots 0..rows-1 in order and drops the free slots.
void Grid::compact()
{
    if (m_source)
        return;
    std::vector<std::string> text(std::size_t(m_rows) * m_cols);
    std::vector<std::uint16_t> pic(std::size_t(m_rows) * m_cols, 0);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_cols; ++c) {
            std::size_t to = std::size_t(r) * m_cols + c;
            text[to] = std::move(m_text[cell(r, c)]);
            pic[to] = m_pic[cell(r, c)];
        }
    m_text = std::move(text);
    m_pic = std::move(pic);
    m_free.clear();
    for (std::uint32_t i = 0; i < m_order.size(); ++i)
        m_order[i] = i;
}

Grid::~Grid()
{
    if (m_source)
        m_source->set_client(nullptr);
}

void Grid::show_source(GridSource* source)
{
    if (source == m_source)
        return;
    if (m_source)
        m_source->set_client(nullptr);
    m_source = source;
    m_free.clear();
    if (m_source) {
        std::vector<std::string>().swap(m_text);
        std::vector<std::uint16_t>().swap(m_pic);
        std::vector<std::uint32_t>().swap(m_order);
        m_source->set_client(this);
    } else {
        own_empty_cells();
    }
    tell(GridChange::Rows, 0);
}

// Empty cells of the grid's own for every row, in row order.
void Grid::own_empty_cells()
{
    m_text.assign(std::size_t(m_rows) * m_cols, std::string());
    m_pic.assign(std::size_t(m_rows) * m_cols, 0);
    m_order.resize(std::size_t(m_rows));
    for (std::uint32_t i = 0; i < m_order.size(); ++i)
        m_order[i] = i;
}

// The row count becomes n; own cells follow, and the current cell, the selection and the
// first row on screen stay within the rows.
void Grid::resize_rows(int n)
{
    if (!m_free.empty())
        compact();
    m_rows = n;
    if (!m_source) {
        m_text.resize(std::size_t(m_rows) * m_cols);
        m_pic.resize(std::size_t(m_rows) * m_cols, 0);
        std::size_t old = m_order.size();
        m_order.resize(std::size_t(m_rows));
        for (std::size_t i = old; i < m_order.size(); ++i)
            m_order[i] = std::uint32_t(i);
    }
    m_row = clamp_index(m_row, m_rows);
    m_sel_row0 = clamp_index(m_sel_row0, m_rows);
    m_sel_row1 = clamp_index(m_sel_row1, m_rows);
    m_top_row = std::clamp(m_top_row, 0, std::max(0, m_rows - page_rows()));
}

void Grid::set_rows(int n)
{
    n = std::max(n, 0);
    if (n == m_rows)
        return;
    int first_changed = std::min(n, m_rows);
    resize_rows(n);
    tell(GridChange::Rows, first_changed);
}

void Grid::source_rows_changed(int rows, int first)
{
    rows = std::max(rows, 0);
    first = std::min({first, rows, m_rows});
    resize_rows(rows);
    tell(GridChange::Rows, std::max(first, 0));
}

void Grid::source_row_removed(int r)
{
    if (r >= 0 && r < m_rows)
        drop_row(r);
}

void Grid::source_cells_changed(int first, int last)
{
    tell(GridChange::Cells, std::max(first, 0), std::min(last, m_rows - 1));
}

void Grid::source_detached()
{
    m_source = nullptr;
    own_empty_cells();
    tell(GridChange::Rows, 0);
}

void Grid::set_cols(int n)
{
    n = std::max(n, 0);
    if (n == m_cols)
        return;
    compact();
    if (m_source) {
        m_cols = n;
        m_col_width.resize(n, kInitialColWidth);
        m_col_align.resize(n, Alignment::Left);
        m_col = clamp_index(m_col, m_cols);
        m_sel_col0 = clamp_index(m_sel_col0, m_cols);
        m_sel_col1 = clamp_index(m_sel_col1, m_cols);
        tell(GridChange::Rows, 0);
        return;
    }
    std::vector<std::string> text(std::size_t(m_rows) * n);
    std::vector<std::uint16_t> pic(std::size_t(m_rows) * n, 0);
    int keep = std::min(n, m_cols);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < keep; ++c) {
            text[std::size_t(r) * n + c] = std::move(m_text[cell(r, c)]);
            pic[std::size_t(r) * n + c] = m_pic[cell(r, c)];
        }
    m_text = std::move(text);
    m_pic = std::move(pic);
    m_cols = n;
    m_col_width.resize(n, kInitialColWidth);
    m_col_align.resize(n, Alignment::Left);
    m_col = clamp_index(m_col, m_cols);
    m_sel_col0 = clamp_index(m_sel_col0, m_cols);
    m_sel_col1 = clamp_index(m_sel_col1, m_cols);
    tell(GridChange::Rows, 0);
}

void Grid::set_row(int r)
{
    m_row = clamp_index(r, m_rows);
    scroll_into_view();
    tell(GridChange::Current);
}

void Grid::set_col(int c)
{
    m_col = clamp_index(c, m_cols);
    tell(GridChange::Current);
}

std::string Grid::text() const { return cell_text(m_row, m_col); }

template <class F>
void Grid::for_each_target(F f)
{
    if (m_source || m_rows == 0 || m_cols == 0)
        return;
    int r0 = m_row, r1 = m_row, c0 = m_col, c1 = m_col;
    if (m_fill == GridFill::WholeSelection) {
        std::tie(r0, r1) = std::minmax(m_sel_row0, m_sel_row1);
        std::tie(c0, c1) = std::minmax(m_sel_col0, m_sel_col1);
    }
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            f(cell(r, c));
    tell(GridChange::Cells, r0, r1);
}

void Grid::set_text(const std::string& text)
{
    for_each_target([&](std::size_t i) { m_text[i] = text; });
}

std::string Grid::cell_picture() const { return cell_picture(m_row, m_col); }

void Grid::set_cell_picture(const Control& holder) { set_cell_picture(holder.picture()); }

void Grid::set_cell_picture(const std::string& asset)
{
    std::uint16_t id = picture_id(asset);
    for_each_target([&](std::size_t i) { m_pic[i] = id; });
}

void Grid::clear_cell_picture() { set_cell_picture(std::string()); }

void Grid::set_cell_text(int row, int col, std::string text)
{
    if (m_source || !in_grid(row, col))
        return;
    m_text[cell(row, col)] = std::move(text);
    tell(GridChange::Cells, row, row);
}

void Grid::set_cell_picture(int row, int col, const std::string& asset)
{
    if (m_source || !in_grid(row, col))
        return;
    m_pic[cell(row, col)] = picture_id(asset);
    tell(GridChange::Cells, row, row);
}

std::string Grid::cell_text(int row, int col) const
{
    if (!in_grid(row, col))
        return {};
    return m_source ? m_source->cell_text(row, col) : m_text[cell(row, col)];
}

std::string Grid::cell_picture(int row, int col) const
{
    if (!in_grid(row, col))
        return {};
    return m_source ? std::string(m_source->cell_picture(row, col)) : m_pic_names[m_pic[cell(row, col)]];
}

std::uint16_t Grid::picture_id(const std::string& asset)
{
    auto it = std::find(m_pic_names.begin(), m_pic_names.end(), asset);
    if (it != m_pic_names.end())
        return std::uint16_t(it - m_pic_names.begin());
    // The ids are 16 bits; a grid never holds more than a handful of distinct pictures,
    // but past the limit the least harmful choice is to show none.
    if (m_pic_names.size() > 0xFFFF)
        return 0;
    m_pic_names.push_back(asset);
    return std::uint16_t(m_pic_names.size() - 1);
}

int Grid::col_width(int c) const { return c >= 0 && c < m_cols ? m_col_width[c] : 0; }

void Grid::set_col_width(int c, int twips)
{
    if (c < 0 || c >= m_cols)
        return;
    m_col_width[c] = std::max(twips, 0);
    tell(GridChange::Columns);
}

bool Grid::col_user_sizable(int c) const
{
    return c >= 0 && c < int(m_col_sizable.size()) && m_col_sizable[std::size_t(c)];
}

void Grid::set_col_user_sizable(int c, bool on)
{
    if (c < 0 || c + 1 >= m_cols)
        return;
    if (int(m_col_sizable.size()) <= c)
        m_col_sizable.resize(std::size_t(c) + 1, false);
    m_col_sizable[std::size_t(c)] = on;
}

bool Grid::col_sized_by_user(int c) const
{
    return c >= 0 && c < int(m_col_user_sized.size()) && m_col_user_sized[std::size_t(c)];
}

bool Grid::user_set_col_width(int c, int twips)
{
    if (!col_user_sizable(c))
        return false;
    const int pair = m_col_width[std::size_t(c)] + m_col_width[std::size_t(c) + 1];
    const int narrowest = std::min(kNarrowestUserCol, pair / 2);
    const int width = std::clamp(twips, narrowest, pair - narrowest);
    m_col_width[std::size_t(c)] = width;
    m_col_width[std::size_t(c) + 1] = pair - width;
    if (int(m_col_user_sized.size()) <= c)
        m_col_user_sized.resize(std::size_t(c) + 1, false);
    m_col_user_sized[std::size_t(c)] = true;
    tell(GridChange::Columns);
    return true;
}

void Grid::set_highlight_rows(int col, std::string text)
{
    m_highlight_col = col;
    m_highlight_text = std::move(text);
    tell(GridChange::Cells, 0, m_rows - 1);
}

bool Grid::row_highlighted(int row) const
{
    return m_highlight_col >= 0 && in_grid(row, m_highlight_col) &&
           cell_text(row, m_highlight_col) == m_highlight_text;
}

Alignment Grid::col_alignment(int c) const { return c >= 0 && c < m_cols ? m_col_align[c] : Alignment::Left; }

void Grid::set_col_alignment(int c, Alignment a)
{
    if (c < 0 || c >= m_cols)
        return;
    m_col_align[c] = a;
    tell(GridChange::Columns);
}

bool Grid::col_shortens_in_middle(int c) const
{
    return c >= 0 && c < int(m_col_middle.size()) && m_col_middle[std::size_t(c)];
}

void Grid::set_col_shortens_in_middle(int c, bool on)
{
    if (c < 0 || c >= m_cols)
        return;
    if (int(m_col_middle.size()) <= c)
        m_col_middle.resize(std::size_t(c) + 1, false);
    m_col_middle[std::size_t(c)] = on;
    tell(GridChange::Columns);
}

void Grid::set_sel_start_row(int r)
{
    m_sel_row0 = clamp_index(r, m_rows);
    tell(GridChange::Current);
}
void Grid::set_sel_end_row(int r)
{
    m_sel_row1 = clamp_index(r, m_rows);
    tell(GridChange::Current);
}
void Grid::set_sel_start_col(int c)
{
    m_sel_col0 = clamp_index(c, m_cols);
    tell(GridChange::Current);
}
void Grid::set_sel_end_col(int c)
{
    m_sel_col1 = clamp_index(c, m_cols);
    tell(GridChange::Current);
}

void Grid::select(int row0, int col0, int row1, int col1)
{
    m_sel_row0 = clamp_index(row0, m_rows);
    m_sel_col0 = clamp_index(col0, m_cols);
    m_sel_row1 = clamp_index(row1, m_rows);
    m_sel_col1 = clamp_index(col1, m_cols);
    tell(GridChange::Current);
}

void Grid::remove_item(int r)
{
    if (m_source || r < 0 || r >= m_rows)
        return;
    drop_row(r);
}

void Grid::drop_row(int r)
{
    if (!m_source) {
        // The row's slot is emptied and kept for reuse; only the row numbers move up.
        for (int c = 0; c < m_cols; ++c) {
            std::string().swap(m_text[cell(r, c)]);
            m_pic[cell(r, c)] = 0;
        }
        m_free.push_back(m_order[std::size_t(r)]);
        m_order.erase(m_order.begin() + r);
    }
    --m_rows;
    m_row = clamp_index(m_row, m_rows);
    m_sel_row0 = clamp_index(m_sel_row0, m_rows);
    m_sel_row1 = clamp_index(m_sel_row1, m_rows);
    m_top_row = std::clamp(m_top_row, 0, std::max(0, m_rows - page_rows()));
    tell(GridChange::Rows, r);
}

int Grid::row_height() const
{
    // One line of the font (20 twips a point) plus 2 pixels above and below.
    return int(std::lround(font().size * 20)) + 60;
}

// Counts whole rows only: a height of 2000 at 255 a row gives 7. The minimum of 1 keeps paging and
// scrolling moving in a very low grid.
int Grid::page_rows() const { return std::max(1, height() / row_height()); }

void Grid::set_top_row(int r)
{
    r = std::clamp(r, 0, std::max(0, m_rows - page_rows()));
    if (r == m_top_row)
        return;
    m_top_row = r;
    tell(GridChange::Scroll);
}

bool Grid::cell_at(int x, int y, int& row, int& col) const
{
    if (x < 0 || y < 0)
        return false;
    int r = m_top_row + y / row_height();
    if (r >= m_rows)
        return false;
    int left = 0;
    for (int c = 0; c < m_cols; ++c) {
        left += m_col_width[c];
        if (x < left) {
            row = r;
            col = c;
            return true;
        }
    }
    return false;
}

void Grid::move_current(int r, int c)
{
    m_row = clamp_index(r, m_rows);
    m_col = clamp_index(c, m_cols);
    m_sel_row0 = m_sel_row1 = m_row;
    m_sel_col0 = m_sel_col1 = m_col;
    scroll_into_view();
    tell(GridChange::Current);
}

void Grid::scroll_into_view()
{
    int page = page_rows();
    if (m_row < m_top_row)
        set_top_row(m_row);
    else if (m_row >= m_top_row + page)
        set_top_row(m_row - page + 1);
}

void Grid::user_click(int row, int col, int button, int shift, int x, int y)
{
    if (in_grid(row, col))
        move_current(row, col);
    fire_mouse_down(button, shift, x, y);
}

void Grid::user_mouse_down(int button, int shift, int x, int y)
{
    int r = -1, c = -1;
    if (cell_at(x, y, r, c))
        move_current(r, c);
    fire_mouse_down(button, shift, x, y);
}

void Grid::user_mouse_move(int button, int shift, int x, int y) { fire_mouse_move(button, shift, x, y); }

void Grid::user_dbl_click(int row, int col)
{
    if (in_grid(row, col))
        move_current(row, col);
    fire_dbl_click();
}

bool Grid::user_key_down(int key_code, int shift)
{
    bool ctrl = (shift & kCtrlMask) != 0;
    int r = m_row, c = m_col;
    switch (key_code) {
    case keys::kLeft: --c; break;
    case keys::kRight: ++c; break;
    case keys::kUp: --r; break;
    case keys::kDown: ++r; break;
    case keys::kPageUp: r -= page_rows(); break;
    case keys::kPageDown: r += page_rows(); break;
    case keys::kHome:
        c = 0;
        if (ctrl)
            r = 0;
        break;
    case keys::kEnd:
        c = m_cols - 1;
        if (ctrl)
            r = m_rows - 1;
        break;
    default: return false;
    }
    move_current(r, c);
    return true;
}

int Grid::user_key_press(int key_ascii)
{
    fire_key_press(key_ascii);
    return key_ascii;
}

void Grid::user_key_up(int key_code, int shift) { fire_key_up(key_code, shift); }

void Grid::user_keystroke(int key_code, int shift, int key_ascii)
{
    user_key_down(key_code, shift);
    if (key_ascii != 0)
        user_key_press(key_ascii);
    user_key_up(key_code, shift);
}

struct Grid::Design {
    int rows, cols;
    std::vector<std::string> text;
    std::vector<std::uint16_t> pic;
    std::vector<std::string> pic_names;
    std::vector<int> col_width;
    std::vector<Alignment> col_align;
};

void Grid::save_design()
{
    Control::save_design();
    compact();
    m_design = std::make_shared<const Design>(
        Design{m_rows, m_cols, m_text, m_pic, m_pic_names, m_col_width, m_col_align});
}

void Grid::restore_design()
{
    Control::restore_design();
    if (!m_design)
        return;
    if (m_source) {
        m_source->set_client(nullptr);
        m_source = nullptr;
    }
    const Design& d = *m_design;
    m_rows = d.rows;
    m_cols = d.cols;
    m_text = d.text;
    m_pic = d.pic;
    m_free.clear();
    m_order.resize(std::size_t(m_rows));
    for (std::uint32_t i = 0; i < m_order.size(); ++i)
        m_order[i] = i;
    m_pic_names = d.pic_names;
    m_col_width = d.col_width;
    m_col_align = d.col_align;
    m_row = m_col = 0;
    m_sel_row0 = m_sel_col0 = m_sel_row1 = m_sel_col1 = 0;
    m_fill = GridFill::CurrentCell;
    m_top_row = 0;
    tell(GridChange::Rows, 0);
    tell(GridChange::Columns);
    tell(GridChange::Scroll);
}

void Grid::add_grid_observer(GridObserver* o)
{
    if (std::find(m_observers.begin(), m_observers.end(), o) == m_observers.end())
        m_observers.push_back(o);
}

void Grid::remove_grid_observer(GridObserver* o)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o), m_observers.end());
}

void Grid::tell(GridChange what, int first_row, int last_row)
{
    if (last_row < 0)
        last_row = std::max(0, m_rows - 1);
    for (std::size_t i = 0; i < m_observers.size(); ++i)
        m_observers[i]->grid_changed(*this, what, first_row, last_row);
}

}  // namespace zuv::ui
