// Views of the kinds without behaviour of their own: labels, icons, picture holders,
// command buttons, check boxes, frames and lines.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/check_box.h"
#include "ui/menu.h"
#include "ui/qt/control_views.h"
#include "ui/qt/pictures.h"
#include "ui/qt/twips.h"
#include "ui/simple_controls.h"

namespace zuv::ui::qt {

namespace {

Qt::Alignment qt_alignment(Alignment a)
{
    switch (a) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

class LabelView : public ControlView {
public:
    LabelView(Control& c, QLabel* w) : ControlView(c, w), m_label(w)
    {
        w->setTextFormat(Qt::PlainText);
        deliver_mouse(w, {.click = true, .dbl_click = true});
    }
    void apply(Property what) override
    {
        if (what == Property::Alignment)
            m_label->setAlignment(qt_alignment(control().alignment()) | Qt::AlignTop);
        else if (what != Property::Caption)
            ControlView::apply(what);
        // Without a back colour of its own the label is transparent: the form or frame
        // behind it shows through.
        if (what == Property::BackColor)
            m_label->setAutoFillBackground(control().back_color_set());
        if (what == Property::Caption || what == Property::Geometry || what == Property::Font)
            fit_text();
    }

private:
    // Words wrap onto the next line only where a next line fits. A label one line high
    // shows a text too long for it shortened in the middle with "…" (the beginning and the
    // end of a path stay), with the whole text as its tooltip, instead of leaving the top
    // of a second line showing or cutting the end off.
    void fit_text()
    {
        const QString text = shown_text(strip_access_key(control().caption()));
        const QFontMetrics fm(m_label->font());
        const bool lines = m_label->height() >= 2 * fm.lineSpacing();
        m_label->setWordWrap(lines);
        QString shown = text;
        if (!lines && !text.contains(QLatin1Char('\n')) && fm.horizontalAdvance(text) > m_label->width())
            shown = fm.elidedText(text, Qt::ElideMiddle, m_label->width());
        m_label->setText(shown);
        m_label->setToolTip(shown == text ? QString() : text);
    }

    QLabel* m_label;
};

// The part of a widget that shows: inside its container, and above or below any widget
// stacked over the container that covers the container's top or bottom edge there (the
// grid covers the toolbar strip's last row).
QRect shown_part(const QWidget& w)
{
    QRect room = w.rect();
    const QWidget* container = w.parentWidget();
    if (!container)
        return room;
    const QRect box = container->rect().translated(-w.pos());
    room &= box;
    const QWidget* outer = container->parentWidget();
    if (!outer)
        return room;
    const QObjectList& siblings = outer->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(container)) + 1; i < siblings.size(); ++i) {
        const auto* s = qobject_cast<const QWidget*>(siblings[i]);
        if (!s || !s->isVisible())
            continue;
        const QRect over = s->geometry().translated(-container->pos() - w.pos());
        if (!over.intersects(room))
            continue;
        if (over.top() > room.top() && over.bottom() >= box.bottom())
            room.setBottom(over.top() - 1);
        else if (over.bottom() < room.bottom() && over.top() <= box.top())
            room.setTop(over.bottom() + 1);
    }
    return room;
}

// Draws the control's picture at its natural size (scaled by the DPI) from the top left
// corner, over the background when the kind has one. Where only part of the control shows
// (the toolbar's icons reach above and below its strip), a picture that would be cut off
// is drawn smaller, whole and centred in the part that shows.
class PictureWidget : public QWidget {
public:
    PictureWidget(Control& c, QWidget* parent, bool filled) : QWidget(parent), m_control(c), m_filled(filled)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (m_filled)
            p.fillRect(rect(), palette().color(QPalette::Window));
        const QPixmap natural = picture(m_control.picture());
        if (natural.isNull())
            return;
        const QRect room = shown_part(*this);
        const double dpi = screen_dpi();
        const QSize unbounded(1 << 20, 1 << 20);
        const QSize whole = fitted_size(natural.size(), unbounded, dpi);
        const QSize size = fitted_size(natural.size(), room.size(), dpi);
        if (size.isEmpty())
            return;
        QPoint at(0, 0);
        if (size != whole)
            at = room.topLeft() +
                 QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2);
        p.drawPixmap(at, picture_at(m_control.picture(), size, devicePixelRatioF()));
    }

private:
    Control& m_control;
    bool m_filled;
};

class PictureView : public ControlView {
public:
    PictureView(Control& c, PictureWidget* w) : ControlView(c, w)
    {
        deliver_mouse(w, {.click = true, .dbl_click = true});
    }
    void apply(Property what) override
    {
        if (what == Property::Picture)
            widget()->update();
        else
            ControlView::apply(what);
    }
};

class ButtonView : public ControlView {
public:
    ButtonView(CommandButton& c, QPushButton* w) : ControlView(c, w), m_button(w)
    {
        w->setAutoDefault(false);
        QObject::connect(w, &QPushButton::clicked, w, [&c] { c.user_click(); });
        deliver_mouse(w, {});
    }
    void apply(Property what) override
    {
        if (what == Property::Caption)
            m_button->setText(shown_text(control().caption()));
        else if (what == Property::BackColor || what == Property::ForeColor)
            return;  // buttons keep the colours of the style
        else
            ControlView::apply(what);
        m_button->setDefault(control().is_default());
    }
    bool focusable() const override { return true; }

private:
    QPushButton* m_button;
};

class CheckBoxView : public ControlView {
public:
    CheckBoxView(CheckBox& c, QCheckBox* w) : ControlView(c, w), m_box(w), m_check(c)
    {
        w->setAutoFillBackground(true);
        QObject::connect(w, &QCheckBox::clicked, w, [w, &c] {
            c.user_click();
            w->setChecked(c.checked());  // the model decides, also when it did not toggle
        });
        deliver_mouse(w, {});
    }
    void apply(Property what) override
    {
        if (what == Property::Caption)
            m_box->setText(shown_text(control().caption()));
        else if (what == Property::Value)
            m_box->setChecked(m_check.checked());
        else
            ControlView::apply(what);
    }
    bool focusable() const override { return true; }

private:
    QCheckBox* m_box;
    CheckBox& m_check;
};

class FrameView : public ControlView {
public:
    FrameView(Control& c, QGroupBox* w) : ControlView(c, w), m_box(w)
    {
        w->setAutoFillBackground(true);
        deliver_mouse(w, {.click = true, .dbl_click = true});
    }
    void apply(Property what) override
    {
        if (what == Property::Caption)
            m_box->setTitle(shown_text(control().caption()));
        else
            ControlView::apply(what);
    }

private:
    QGroupBox* m_box;
};

// A line between two points: the widget covers the bounding box and paints the line.
class LineWidget : public QWidget {
public:
    LineWidget(Line& line, QWidget* parent) : QWidget(parent), m_line(line)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QRect bounds() const
    {
        QPoint a(twips_to_px_x(m_line.x1()), twips_to_px_y(m_line.y1()));
        QPoint b(twips_to_px_x(m_line.x2()), twips_to_px_y(m_line.y2()));
        return QRect(a, b).normalized().adjusted(0, 0, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPoint origin = bounds().topLeft();
        p.setPen(qt_color(m_line.fore_color()));
        p.drawLine(QPoint(twips_to_px_x(m_line.x1()), twips_to_px_y(m_line.y1())) - origin,
                   QPoint(twips_to_px_x(m_line.x2()), twips_to_px_y(m_line.y2())) - origin);
    }

private:
    Line& m_line;
};

class LineView : public ControlView {
public:
    LineView(Line& c, LineWidget* w) : ControlView(c, w), m_line(w) {}
    void apply(Property what) override
    {
        if (what == Property::ForeColor)
            m_line->update();
        ControlView::apply(what);
    }

protected:
    void apply_geometry() override
    {
        m_line->setGeometry(m_line->bounds());
        m_line->update();
    }
    void apply_colors() override {}

private:
    LineWidget* m_line;
};

}  // namespace

std::unique_ptr<ControlView> make_label_view(Control& c, QWidget* parent)
{
    return std::make_unique<LabelView>(c, new QLabel(parent));
}

std::unique_ptr<ControlView> make_image_view(Control& c, QWidget* parent)
{
    return std::make_unique<PictureView>(c, new PictureWidget(c, parent, false));
}

std::unique_ptr<ControlView> make_picture_box_view(Control& c, QWidget* parent)
{
    auto* w = new PictureWidget(c, parent, true);
    w->setAutoFillBackground(false);
    return std::make_unique<PictureView>(c, w);
}

std::unique_ptr<ControlView> make_button_view(Control& c, QWidget* parent)
{
    return std::make_unique<ButtonView>(static_cast<CommandButton&>(c), new QPushButton(parent));
}

std::unique_ptr<ControlView> make_check_box_view(Control& c, QWidget* parent)
{
    return std::make_unique<CheckBoxView>(static_cast<CheckBox&>(c), new QCheckBox(parent));
}

std::unique_ptr<ControlView> make_frame_view(Control& c, QWidget* parent)
{
    return std::make_unique<FrameView>(c, new QGroupBox(parent));
}

std::unique_ptr<ControlView> make_line_view(Control& c, QWidget* parent)
{
    auto& line = static_cast<Line&>(c);
    return std::make_unique<LineView>(line, new LineWidget(line, parent));
}

}  // namespace zuv::ui::qt
