// Fuzz target: the settings reader. The input is "zuv.ini" of the program directory; what
// it gives, written by the options dialog's writer, must read back the same.
#include <cstddef>
#include <cstdint>

#include "core/program_identity.h"
#include "fuzz/fuzz_support.h"
#include "settings/settings_file.h"
#include "settings/settings_state.h"

using namespace zuv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::write_file(fuzz::drive_c() / "zuv.ini", fuzz::as_text(data, size));
    program().AppDir = "C:\\";
    Settings read;
    if (!read_settings(read))
        fuzz::fail("the settings file cannot be read");
    const SettingsValues values{read.ListAttr == kListAttrSubdirectories,
                                read.SoundOn,
                                read.ViewerProg,
                                read.EditorProg,
                                read.FileManProg,
                                read.DList};
    Settings writer;
    if (!write_settings(writer, values))
        fuzz::fail("values read from the file cannot be written");
    Settings again;
    if (!read_settings(again))
        fuzz::fail("the written file cannot be read");
    if (again.ListAttr != read.ListAttr || again.SoundOn != read.SoundOn ||
        again.ViewerProg != read.ViewerProg || again.EditorProg != read.EditorProg ||
        again.FileManProg != read.FileManProg || again.DList != read.DList)
        fuzz::fail("written settings read back differently");
    return 0;
}
