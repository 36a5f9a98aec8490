// The main window with a helper that edits a row's comment through the comment dialog,
// as Enter in the comment column does, and the save question's answers.
#pragma once

#include <string>

#include "comments/comment_dialog.h"
#include "listing/listing_rows.h"
#include "support/app_fixture.h"
#include "ui/dialogs.h"

namespace zuv::testing {

class CommentEditTest : public AppTest {
protected:
    void TearDown() override
    {
        form2.destroy();
        AppTest::TearDown();
    }
    void subdirectories(bool on)
    {
        write_file(app_dir() / "zuv.ini",
                   std::string("[ZUV.INI]\r\nSubDir = ") + (on ? "True" : "False") + "\r\n");
    }
    void edit(int row, const std::string& text)
    {
        grid().set_row(row);
        grid().set_col(2);
        m_ui.on_modal("Form2", [text](ui::Form& f) {
            auto& d = static_cast<Form2&>(f);
            d.Text1.set_text(text);
            d.Command1.user_click();
        });
        edit_row_comment(row);
    }
    int row_of(const std::string& file_name)
    {
        for (int r = 0; r < listing().NumRows(); ++r)
            if (listing().FileName(r) == file_name)
                return r;
        ADD_FAILURE() << file_name << " is not listed";
        return 0;
    }
};

}  // namespace zuv::testing
