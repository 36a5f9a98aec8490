// A source of a grid's cells: a model that holds the rows itself and gives the grid the
// text and picture of a cell when the grid is asked for them (a renderer drawing the rows
// on screen), so that the grid keeps no copy of the rows. The source tells its client,
// the grid it is shown in, how many rows it has and which rows changed.
#pragma once

#include <string>
#include <string_view>

namespace zuv::ui {

class GridSourceClient {
public:
    virtual ~GridSourceClient() = default;
    // The source has `rows` rows; rows from `first` on may have changed.
    virtual void source_rows_changed(int rows, int first) = 0;
    // Row r went; the rows after it moved up by one.
    virtual void source_row_removed(int r) = 0;
    // Texts or pictures of rows first..last changed.
    virtual void source_cells_changed(int first, int last) = 0;
    // The source is going away; the client stops asking it.
    virtual void source_detached() = 0;
};

class GridSource {
public:
    GridSource() = default;
    GridSource(const GridSource&) = delete;
    GridSource& operator=(const GridSource&) = delete;
    virtual ~GridSource() { detach_client(); }

    // The text and the picture (an asset name, "" for none) of a cell of the source's rows.
    virtual std::string cell_text(int row, int col) const = 0;
    virtual std::string_view cell_picture(int row, int col) const = 0;

    // Only the grid calls this, when it starts or stops showing the source.
    void set_client(GridSourceClient* client) { m_client = client; }

protected:
    GridSourceClient* client() const { return m_client; }
    void detach_client()
    {
        if (GridSourceClient* c = m_client) {
            m_client = nullptr;
            c->source_detached();
        }
    }

private:
    GridSourceClient* m_client = nullptr;
};

}  // namespace zuv::ui
