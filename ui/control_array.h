// A view of a control array: the members of one name, by index, with one handler per
// event for all of them, which receives the member's index.
//     ControlArray<CheckBox> Check2{*this, "Check2"};
//     Check2.on_click([this](int i) { ... });
//     Check2[3].set_visible(false);
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"

namespace zuv::ui {

template <class T>
class ControlArray {
public:
    // The members as they stand in the form; aborts when one is of another kind.
    ControlArray(const Form& form, const std::string& name)
    {
        for (Control* c : form.array_members(name)) {
            T* typed = dynamic_cast<T*>(c);
            if (!typed) {
                std::fprintf(stderr, "zuv: control array %s holds another kind\n", name.c_str());
                std::abort();
            }
            m_members.push_back(typed);
        }
    }

    int size() const { return int(m_members.size()); }
    // The member with that index (not position); aborts when there is none.
    T& operator[](int index) const
    {
        for (T* m : m_members)
            if (m->index() == index)
                return *m;
        std::fprintf(stderr, "zuv: control array has no member %d\n", index);
        std::abort();
    }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

    template <class F>
    void for_each(F f) const
    {
        for (T* m : m_members)
            f(*m);
    }

    // One handler for an event of every member, called with the member's index.
    void on_click(std::function<void(int)> h) { bind(&Control::on_click, std::move(h)); }
    void on_dbl_click(std::function<void(int)> h) { bind(&Control::on_dbl_click, std::move(h)); }
    void on_change(std::function<void(int)> h) { bind(&Control::on_change, std::move(h)); }
    void on_drag_drop(std::function<void(int, Control& source, int x, int y)> h)
    {
        for (T* m : m_members) {
            int i = m->index();
            m->on_drag_drop = [h, i](Control& source, int x, int y) { h(i, source, x, y); };
        }
    }

private:
    void bind(std::function<void()> Control::*event, std::function<void(int)> h)
    {
        for (T* m : m_members) {
            int i = m->index();
            m->*event = [h, i] { h(i); };
        }
    }

    std::vector<T*> m_members;
};

}  // namespace zuv::ui
