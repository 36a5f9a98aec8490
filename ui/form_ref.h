// A program-wide form: the object is created at its first use and lives on; touching it
// through get() (or -> and *) loads it when it is not loaded, which runs its load step,
// as touching a form does on the platform. peek() reaches the object without loading it.
//     inline ui::FormRef<Form3> form3;
//     form3->Drive1.set_drive("D:");      // loads Form3 first when it is not loaded
//     form3->show_modal();
#pragma once

#include <memory>

namespace zuv::ui {

template <class T>
class FormRef {
public:
    T& get()
    {
        T& f = object();
        if (!f.loaded())
            f.load();
        return f;
    }
    T* operator->() { return &get(); }
    T& operator*() { return get(); }

    // The object, created when missing, without loading it.
    T& object()
    {
        if (!m_form)
            m_form = std::make_unique<T>();
        return *m_form;
    }
    // nullptr when the object was never created.
    T* peek() const { return m_form.get(); }
    bool loaded() const { return m_form && m_form->loaded(); }

    // Unloads and destroys the object, so that the next use creates a fresh one (tests
    // begin from a clean program state with it).
    void destroy()
    {
        if (m_form && m_form->loaded())
            m_form->unload();
        m_form.reset();
    }

private:
    std::unique_ptr<T> m_form;
};

}  // namespace zuv::ui
