// The PNG helper: a rendered form with Japanese captions, menus, a toolbar strip and a
// grid is written to the build directory (form_sample.png beside bin/) for anyone to
// look at, and the file holds the window's picture.
#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "tests/ui_qt/qt_fixture.h"
#include "tests/ui_qt/sample_form.h"
#include "ui/qt/form_png.h"

namespace zuv::ui::qt {
namespace {

using testing::QtTest;
using testing::SampleForm;

// Gives the path the picture is written to. With ZUV_BIN_DIR set to /build/bin the result is
// /build/form_sample.png; unset or empty, the picture goes to the system's temporary directory. A
// trailing slash matters: the parent of /build/bin/ is /build/bin itself.
std::filesystem::path sample_path()
{
    const char* bin = std::getenv("ZUV_BIN_DIR");
    std::filesystem::path dir = bin && *bin ? std::filesystem::path(bin).parent_path()
                                            : std::filesystem::temp_directory_path();
    return dir / "form_sample.png";
}

TEST_F(QtTest, APngOfARenderedFormWithJapaneseCaptions)
{
    SampleForm form;
    const int widths[] = {180, 1600, 3600, 800, 960};
    for (int c = 0; c < 5; ++c)
        form.Grid1.set_col_width(c, widths[c]);
    form.Grid1.set_font_size(9.75);
    form.Grid1.set_col_alignment(3, Alignment::Right);
    form.Grid1.set_col_alignment(4, Alignment::Right);
    const char* rows[][5] = {
        {" ", "[親 ﾃﾞｨﾚｸﾄﾘ]", "", "< DIR > ", ""},
        {" ", "[文書]", "手紙と報告書", "< DIR > ", "05/04/01 09:30"},
        {"*", "README   TXT", "説明書き（最初に読むこと）", "1234", "05/03/31 18:02"},
        {"", "ZUV      EXE", "ファイル管理プログラム", "65536", "05/04/02 12:00"},
    };
    form.Grid1.set_rows(4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            // set_text and set_cell_picture work on the current cell, so row and column are set
            // before each write. The loop leaves the current cell at 3,4, and it is moved to 2,2
            // afterwards.
            form.Grid1.set_row(r);
            form.Grid1.set_col(c);
            form.Grid1.set_text(rows[r][c]);
            if (c == 1)
                form.Grid1.set_cell_picture("cell_file.png");
        }
    form.Grid1.set_row(2);
    form.Grid1.set_col(2);
    form.Text1.set_text("日本語の入力");
    form.Check1.set_value(1);
    form.show();
    FormWindow* window = ui.window(form);
    ASSERT_NE(window, nullptr);

    const std::filesystem::path path = sample_path();
    ASSERT_TRUE(save_form_png(*window, QString::fromStdString(path.string()))) << path;
    QImage written(QString::fromStdString(path.string()));
    ASSERT_FALSE(written.isNull());
    // The window's size is in logical pixels without the frame, while the image counts device
    // pixels: at a ratio of 2, a 500 by 300 window gives a 1000 by 600 picture.
    EXPECT_EQ(written.size(), window->size() * window->devicePixelRatio());
    std::printf("form picture: %s\n", path.string().c_str());

    // A directory that does not exist makes the save fail, and the failure has to come back as
    // false.
    EXPECT_FALSE(save_form_png(*window, QStringLiteral("/nonexistent-dir/form.png")));
    form.unload();
}

}  // namespace
}  // namespace zuv::ui::qt
