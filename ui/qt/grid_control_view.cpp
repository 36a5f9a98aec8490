// The grid as a control of a form: the common properties on the GridView, which follows
// the model's size, font and cells by itself.
#include "ui/qt/control_views.h"
#include "ui/qt/grid_view.h"

namespace zuv::ui::qt {

namespace {

class GridControlView : public ControlView {
public:
    GridControlView(Grid& g, GridView* w) : ControlView(g, w), m_view(w) {}
    void apply(Property what) override
    {
        ControlView::apply(what);
        if (what == Property::Geometry || what == Property::Font)
            m_view->layout_changed();
    }
    bool focusable() const override { return true; }
    void detach(bool model_alive) override { m_view->detach(model_alive); }

protected:
    void apply_colors() override {}  // the grid draws in its own colours

private:
    GridView* m_view;
};

}  // namespace

std::unique_ptr<ControlView> make_grid_control_view(Control& c, QWidget* parent)
{
    auto& grid = static_cast<Grid&>(c);
    return std::make_unique<GridControlView>(grid, new GridView(grid, parent));
}

}  // namespace zuv::ui::qt
