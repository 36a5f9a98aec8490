// A form holding one grid, as the main window declares it, for the grid tests.
#pragma once

#include <array>
#include <string>

#include "ui/form.h"
#include "ui/grid.h"
#include "ui/simple_controls.h"

namespace zuv::ui::grid_testing {

inline const std::array<ControlSpec, 2> kGridTable{{
    {.name = "Grid1",
     .kind = ControlKind::Grid,
     .left = 0,
     .top = 360,
     .width = 13620,
     .height = 3000,
     .font = {"ＭＳ 明朝", 12, false}},
    {.name = "Picture2",
     .kind = ControlKind::PictureBox,
     .index = 0,
     .visible = false,
     .picture = "cell0.png"},
}};

struct GridForm : Form {
    GridForm() : Form("Form1", kGridTable) {}
    Grid& Grid1 = control<Grid>("Grid1");
};

// "r<row>c<col>" in every cell, so a test sees which cell moved where.
inline void fill_numbered(Grid& g)
{
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            g.set_row(r);
            g.set_col(c);
            g.set_text("r" + std::to_string(r) + "c" + std::to_string(c));
        }
}

inline std::string numbered(int r, int c) { return "r" + std::to_string(r) + "c" + std::to_string(c); }

}  // namespace zuv::ui::grid_testing
