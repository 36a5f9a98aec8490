// Views of the list kinds: list box, directory list and file list as list widgets, the
// drive list as a drop-down. Clicks go to the model's user_* calls and the widget then
// shows the model's highlight and selection, so the model stays the truth.
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "ui/dir_list_box.h"
#include "ui/drive_list_box.h"
#include "ui/file_list_box.h"
#include "ui/list_box.h"
#include "ui/qt/control_views.h"
#include "ui/qt/input_codes.h"

namespace zuv::ui::qt {

namespace {

// A list widget that lays out the rows added since its last layout before it paints. The
// list's own layout after an insert waits for a timer that runs after the next paint, so a
// list growing between two rounds of events (the search window's results) would paint
// empty rows every time.
class ListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        executeDelayedItemsLayout();
        QListWidget::paintEvent(e);
    }
};

// Shared base of the list widgets' views. User input goes through click or dbl_click to the model,
// and show_selection then copies the model's highlight back; changes made in the model arrive
// through apply. Subclasses supply the rows and the calls to the model.
class ItemsView : public ControlView, public QObject {
public:
    // Leaves the widget empty: the subclass is not constructed yet, so its rows() cannot be called
    // here. The entries come with apply(Property::List).
    ItemsView(Control& c, QListWidget* w) : ControlView(c, w), m_list(w)
    {
        // The widget's own selection is off; show_row_selection paints the highlight with item
        // brushes, so it shows only what the model says.
        w->setSelectionMode(QAbstractItemView::NoSelection);
        w->setAutoFillBackground(true);
        // An item view gets its mouse events on the viewport, so the filter has to sit there.
        w->viewport()->installEventFilter(this);
        QObject::connect(w, &QListWidget::currentRowChanged, w, [this](int row) {
            // A row set by the view itself must not count as a click, or show_selection would call
            // the model again. Row -1 means no current row, as after clear().
            if (m_syncing || row < 0)
                return;
            click(model_index(row), 0);
            show_selection();
        });
        deliver_mouse(w->viewport(), {});
    }

    void apply(Property what) override
    {
        if (what == Property::List) {
            // A false answer means the one changed row is already shown right, which spares a pass
            // over the whole list for each entry added.
            if (rebuild())
                show_selection();
        } else if (what == Property::Selection) {
            show_selection();
        } else {
            ControlView::apply(what);
        }
    }
    bool focusable() const override { return true; }

    // Takes left presses and double clicks away from the list widget by returning true. Left to
    // itself, the widget would also move its current row and send a second click through
    // currentRowChanged, without the shift state.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton)
            return false;
        m_list->setFocus(Qt::MouseFocusReason);
        // Below the last entry the index is invalid and its row is -1: the press is swallowed and
        // the model hears nothing.
        int row = m_list->indexAt(m->position().toPoint()).row();
        if (row < 0)
            return true;
        // Qt sends a double click in place of the second press, so the model gets one click and
        // then one double click.
        if (e->type() == QEvent::MouseButtonPress)
            click(model_index(row), shift_state(m->modifiers()));
        else
            dbl_click(model_index(row));
        show_selection();
        return true;
    }

protected:
    virtual int rows() const = 0;
    virtual QString row_text(int row) const = 0;
    // Together with row_of, translates between widget rows and model indexes. The two must stay
    // inverse to each other, so override both or neither.
    virtual int model_index(int row) const { return row; }
    virtual int row_of(int index) const { return index; }
    virtual int current_index() const = 0;
    virtual bool is_selected(int index) const { return index == current_index(); }
    virtual void click(int index, int shift) = 0;
    virtual void dbl_click(int index) = 0;

    // Shows the model's entries; returns whether every row must show its selection anew.
    virtual bool rebuild()
    {
        // Keeps current-row changes during the refill from reaching the model as clicks. The flag
        // is a plain bool, not a count: calling show_selection inside this block would clear it
        // too early.
        m_syncing = true;
        m_list->clear();
        for (int r = 0; r < rows(); ++r)
            m_list->addItem(row_text(r));
        m_syncing = false;
        return true;
    }

    // Needs a valid row, as item() gives null for others. An empty brush returns the row to the
    // widget's default colours.
    void show_row_selection(int r)
    {
        QListWidgetItem* item = m_list->item(r);
        bool on = is_selected(model_index(r));
        item->setBackground(on ? m_list->palette().brush(QPalette::Highlight) : QBrush());
        item->setForeground(on ? m_list->palette().brush(QPalette::HighlightedText) : QBrush());
    }

    void show_selection()
    {
        m_syncing = true;
        for (int r = 0; r < m_list->count(); ++r)
            show_row_selection(r);
        int row = row_of(current_index());
        // A row out of range, such as -1 in a list whose rows equal its indexes, leaves the
        // current row and the scroll position alone.
        if (row >= 0 && row < m_list->count()) {
            // NoUpdate moves only the current row, which is where the arrow keys go on from, and
            // leaves the selection model untouched.
            m_list->setCurrentRow(row, QItemSelectionModel::NoUpdate);
            m_list->scrollToItem(m_list->item(row));
        }
        m_syncing = false;
    }

    QListWidget* m_list;
};

// Passes the shift state on and asks the model about each entry, so several rows can be
// highlighted at once.
class ListBoxView : public ItemsView {
public:
    // One line per entry: the view lays out 100,000 entries without measuring each.
    ListBoxView(ListBox& c, QListWidget* w) : ItemsView(c, w), m_box(c) { w->setUniformItemSizes(true); }

protected:
    int rows() const override { return m_box.list_count(); }
    QString row_text(int row) const override { return shown_text(m_box.list(row)); }
    int current_index() const override { return m_box.list_index(); }
    bool is_selected(int index) const override { return m_box.selected(index); }
    void click(int index, int shift) override { m_box.user_click(index, shift); }
    void dbl_click(int index) override { m_box.user_dbl_click(index); }

    // A list of thousands of entries grows one entry at a time: follow the change alone.
    bool rebuild() override
    {
        const ListChange& ch = m_box.last_change();
        // The count shows whether the widget is exactly one entry behind. With 5 rows shown and 6
        // in the model the insert is followed; with 4 shown, more than one change is outstanding
        // and the list is rebuilt.
        if (ch.kind == ListChange::Inserted && m_list->count() + 1 == m_box.list_count()) {
            m_syncing = true;
            m_list->insertItem(ch.index, shown_text(m_box.list(ch.index)));
            // The other rows' brushes belong to their items and move along with them, so only the
            // new row may need painting.
            if (m_box.selected(ch.index))
                show_row_selection(ch.index);
            m_syncing = false;
            return false;
        }
        if (ch.kind == ListChange::Removed && m_list->count() - 1 == m_box.list_count()) {
            m_syncing = true;
            // takeItem hands the item over to the caller, who has to delete it.
            delete m_list->takeItem(ch.index);
            m_syncing = false;
            return true;
        }
        return ItemsView::rebuild();
    }

private:
    ListBox& m_box;
};

// The path's ancestors (indexes -k .. -1, the path itself being -1), then its
// subdirectories, indented by depth.
class DirListView : public ItemsView {
public:
    DirListView(DirListBox& c, QListWidget* w) : ItemsView(c, w), m_dir(c) {}

protected:
    int ancestors() const { return int(m_dir.ancestors().size()); }
    int rows() const override { return ancestors() + m_dir.list_count(); }
    QString row_text(int row) const override
    {
        int up = ancestors();
        std::string full = m_dir.list(model_index(row));
        std::size_t cut = full.find_last_of('\\');
        // Row 0 is shown whole, since a root such as "C:\" has nothing after its last backslash.
        // Further down, "C:\WORK\OLD" becomes "OLD".
        std::string name = row == 0 ? full : cut == std::string::npos ? full : full.substr(cut + 1);
        // With three ancestor rows the indents are 0, 2 and 4 spaces, and all the subdirectories
        // get 6.
        int depth = row < up ? row : up;
        return QString(depth * 2, QLatin1Char(' ')) + QString::fromStdString(name);
    }
    // With three ancestor rows, rows 0 to 2 become -3 to -1 and row 3 becomes 0, the first
    // subdirectory.
    int model_index(int row) const override { return row - ancestors(); }
    int row_of(int index) const override { return index + ancestors(); }
    int current_index() const override { return m_dir.list_index(); }
    void click(int index, int) override { m_dir.user_click(index); }
    void dbl_click(int index) override { m_dir.user_dbl_click(index); }

private:
    DirListBox& m_dir;
};

// The plain case: rows equal model indexes, one entry is highlighted and the shift state is
// dropped.
class FileListView : public ItemsView {
public:
    FileListView(FileListBox& c, QListWidget* w) : ItemsView(c, w), m_files(c) {}

protected:
    int rows() const override { return m_files.list_count(); }
    QString row_text(int row) const override { return QString::fromStdString(m_files.list(row)); }
    int current_index() const override { return m_files.list_index(); }
    void click(int index, int) override { m_files.user_click(index); }
    void dbl_click(int index) override { m_files.user_dbl_click(index); }

private:
    FileListBox& m_files;
};

class DriveListView : public ControlView {
public:
    DriveListView(DriveListBox& c, QComboBox* w) : ControlView(c, w), m_drives(c), m_combo(w)
    {
        // Qt emits activated only for a choice by the user, so the setCurrentIndex in show_current
        // does not come back here.
        QObject::connect(w, &QComboBox::activated, w, [this](int i) {
            m_drives.user_select(i);
            show_current();
        });
        deliver_mouse(w, {});
    }
    void apply(Property what) override
    {
        if (what == Property::List) {
            m_syncing = true;
            m_combo->clear();
            for (int i = 0; i < m_drives.list_count(); ++i)
                m_combo->addItem(QString::fromStdString(m_drives.list(i)));
            m_syncing = false;
            // A combo box makes the first entry added to it current, so the model's index has to
            // be set after the refill.
            show_current();
        } else if (what == Property::Selection) {
            show_current();
        } else {
            ControlView::apply(what);
        }
    }
    bool focusable() const override { return true; }

private:
    void show_current()
    {
        m_syncing = true;
        m_combo->setCurrentIndex(m_drives.list_index());
        m_syncing = false;
    }

    DriveListBox& m_drives;
    QComboBox* m_combo;
};

}  // namespace

// The casts in these makers are unchecked: make_for_kind picks the maker by the control's kind,
// and a control of another type would be undefined behaviour.
std::unique_ptr<ControlView> make_list_box_view(Control& c, QWidget* parent)
{
    return std::make_unique<ListBoxView>(static_cast<ListBox&>(c), new ListWidget(parent));
}

std::unique_ptr<ControlView> make_dir_list_view(Control& c, QWidget* parent)
{
    return std::make_unique<DirListView>(static_cast<DirListBox&>(c), new QListWidget(parent));
}

std::unique_ptr<ControlView> make_file_list_view(Control& c, QWidget* parent)
{
    return std::make_unique<FileListView>(static_cast<FileListBox&>(c), new QListWidget(parent));
}

std::unique_ptr<ControlView> make_drive_list_view(Control& c, QWidget* parent)
{
    return std::make_unique<DriveListView>(static_cast<DriveListBox&>(c), new QComboBox(parent));
}

}  // namespace zuv::ui::qt
