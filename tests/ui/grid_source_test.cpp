// A grid showing a source: the cells come from the source, the grid keeps none and writes
// of cells do nothing, the source's row changes reach the grid and its observers, and
// either side going away leaves the other sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/grid_fixture.h"
#include "ui/grid_source.h"

namespace zuv::ui {
namespace {

using grid_testing::GridForm;

// Rows of texts, "cell.png" in column 1 of every row.
class TableSource : public GridSource {
public:
    std::vector<std::string> rows;
    mutable int asked = 0;

    std::string cell_text(int row, int col) const override
    {
        ++asked;
        return rows[std::size_t(row)] + "/" + std::to_string(col);
    }
    std::string_view cell_picture(int, int col) const override { return col == 1 ? "cell.png" : ""; }

    void set(std::vector<std::string> r)
    {
        rows = std::move(r);
        if (client())
            client()->source_rows_changed(int(rows.size()), 0);
    }
    void remove(int r)
    {
        rows.erase(rows.begin() + r);
        if (client())
            client()->source_row_removed(r);
    }
    void change(int r, std::string text)
    {
        rows[std::size_t(r)] = std::move(text);
        if (client())
            client()->source_cells_changed(r, r);
    }
    void leave() { detach_client(); }
};

struct Told : GridObserver {
    std::vector<std::string> seen;
    void grid_changed(Grid&, GridChange what, int first, int last) override
    {
        if (what == GridChange::Cells || what == GridChange::Rows)
            seen.push_back(std::string(what == GridChange::Cells ? "cells " : "rows ") +
                           std::to_string(first) + "-" + std::to_string(last));
    }
};

TEST(GridSource, TheGridShowsTheSourcesCellsAndKeepsNone)
{
    GridForm f;
    Grid& g = f.Grid1;
    TableSource source;
    g.show_source(&source);
    source.set({"a", "b", "c"});
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cell_text(1, 2), "b/2");
    EXPECT_EQ(g.cell_picture(2, 1), "cell.png");
    EXPECT_EQ(g.cell_picture(2, 0), "");
    // Outside the rows the source is not asked.
    source.asked = 0;
    EXPECT_EQ(g.cell_text(3, 0), "");
    EXPECT_EQ(g.cell_text(0, 5), "");
    EXPECT_EQ(source.asked, 0);
    // Writes of cells do nothing: the source holds the rows.
    g.set_row(1);
    g.set_col(2);
    g.set_text("written");
    g.set_cell_text(0, 0, "written");
    g.remove_item(0);
    EXPECT_EQ(g.text(), "b/2");
    EXPECT_EQ(g.cell_text(0, 0), "a/0");
    EXPECT_EQ(g.rows(), 3);
}

TEST(GridSource, TheSourcesChangesReachTheGridAndItsObservers)
{
    GridForm f;
    Grid& g = f.Grid1;
    TableSource source;
    source.rows = {"a", "b", "c", "d"};
    g.show_source(&source);
    Told told;
    g.add_grid_observer(&told);
    source.set({"a", "b", "c", "d"});
    g.set_row(3);
    source.change(2, "C");
    EXPECT_EQ(g.cell_text(2, 0), "C/0");
    source.remove(1);
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.row(), 2);  // the current row stays within the rows
    EXPECT_EQ(g.cell_text(1, 0), "C/0");
    source.set({"x"});
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(told.seen, (std::vector<std::string>{"rows 0-3", "cells 2-2", "rows 1-2", "rows 0-0"}));
    g.remove_grid_observer(&told);
}

TEST(GridSource, EitherSideCanGoFirst)
{
    GridForm f;
    Grid& g = f.Grid1;
    {
        TableSource source;
        g.show_source(&source);
        source.set({"a", "b"});
        source.leave();
        // The grid holds empty cells of its own again and keeps what is written.
        EXPECT_EQ(g.source(), nullptr);
        EXPECT_EQ(g.rows(), 2);
        EXPECT_EQ(g.cell_text(0, 0), "");
        g.set_cell_text(1, 1, "own");
        EXPECT_EQ(g.cell_text(1, 1), "own");
    }
    auto source = std::make_unique<TableSource>();
    {
        GridForm shown;
        shown.Grid1.show_source(source.get());
        source->set({"a"});
    }
    // The grid has gone: the source tells nobody.
    source->set({"a", "b"});
    source->change(0, "z");
    EXPECT_EQ(source->rows.size(), 2u);
    // Showing no source gives the grid its own empty cells.
    g.show_source(source.get());
    source->set({"q", "r", "s"});
    g.show_source(nullptr);
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cell_text(2, 0), "");
}

}  // namespace
}  // namespace zuv::ui
