// Faults of the copy, the move and the desktop trash over real file systems: a full target
// disk, a read-only target, a source removed between the listing and the operation, a
// target on another file system, and a trash directory that is missing. Each case checks
// that no file is lost, no partial file is left and the error number is the right one.
// Source and target are tmpfs mounts of their own, so the tests skip unless they may mount.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "host_files.h"
#include "platform/desktop_trash.h"
#include "platform/dos_fs.h"
#include "small_tmpfs.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

enum class Fault { kDiskFull, kReadOnlyTarget, kSourceGone, kOtherFileSystem, kTrashMissing };
enum class Op { kCopy, kMove, kTrash };

const char* fault_name(Fault f)
{
    switch (f) {
    case Fault::kDiskFull: return "target disk full";
    case Fault::kReadOnlyTarget: return "read-only target";
    case Fault::kSourceGone: return "source removed after the listing";
    case Fault::kOtherFileSystem: return "target on another file system";
    case Fault::kTrashMissing: return "trash directory missing";
    }
    return "";
}

const char* op_name(Op op)
{
    switch (op) {
    case Op::kCopy: return "copy";
    case Op::kMove: return "move";
    case Op::kTrash: return "trash";
    }
    return "";
}

// Drive C: a tmpfs holding the source (and a file in the way of its own trash, so that the
// trash is the home trash by copy); drive F: a tmpfs with an old file, holding the home
// trash below "data".
class World {
public:
    explicit World(Fault fault)
        : m_source(m_drives.mkdir("C"), "size=4m"),
          m_target(m_drives.mkdir("F"), fault == Fault::kDiskFull ? "size=64k" : "size=4m")
    {
        if (!m_source.ready() || !m_target.ready())
            return;
        m_drives.map().add({'C', m_source.dir(), kDriveFixed, ""});
        m_drives.map().add({'F', m_target.dir(), kDriveRemovable, ""});
        m_drives.install();
        m_bytes = std::string(256 * 1024 + 5, 'b');
        m_drives.write("C/big.bin", m_bytes);
        m_drives.write("C/.Trash-" + std::to_string(geteuid()), "in the way");
        m_drives.write("F/keep.bin", "old contents");
        std::string data = m_target.dir() + (fault == Fault::kTrashMissing ? "/data/deeper" : "/data");
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            m_old_data = old;
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        m_trash = data + "/Trash";
        if (fault != Fault::kTrashMissing)
            std::filesystem::create_directories(m_trash + "/files");
        switch (fault) {
        case Fault::kReadOnlyTarget: m_target.remount_read_only(); break;
        case Fault::kSourceGone: {
            Result<std::vector<std::string>> listed = dos().file_names("C:\\", "*.*");
            m_listed = listed && listed->size() == 1;
            std::filesystem::remove(m_source.dir() + "/big.bin");
            break;
        }
        default: break;
        }
    }
    ~World()
    {
        if (m_old_data)
            setenv("XDG_DATA_HOME", m_old_data->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    bool ready() const { return m_source.ready() && m_target.ready(); }
    std::string reason() const { return m_source.ready() ? m_target.reason() : m_source.reason(); }
    const std::string& source() const { return m_source.dir(); }
    const std::string& target() const { return m_target.dir(); }
    const std::string& trash() const { return m_trash; }
    const std::string& bytes() const { return m_bytes; }
    bool listed() const { return m_listed; }

private:
    TempDrives m_drives;
    SmallTmpfs m_source;
    SmallTmpfs m_target;
    std::string m_bytes;
    std::string m_trash;
    std::optional<std::string> m_old_data;
    bool m_listed = false;
};

struct Case {
    Fault fault;
    Op op;
    const char* to;  // the target of a copy or move
    int error;
};

TEST(FileFaults, NoFileLostNoPartialFileRightError)
{
    const Case cases[] = {
        {Fault::kDiskFull, Op::kCopy, "F:\\new.bin", kDiskFull},
        {Fault::kDiskFull, Op::kCopy, "F:\\KEEP.BIN", kDiskFull},
        {Fault::kDiskFull, Op::kMove, "F:\\new.bin", kDiskFull},
        {Fault::kDiskFull, Op::kMove, "F:\\keep.bin", kDiskFull},
        {Fault::kDiskFull, Op::kTrash, nullptr, kDiskFull},
        {Fault::kReadOnlyTarget, Op::kCopy, "F:\\new.bin", kPermissionDenied},
        {Fault::kReadOnlyTarget, Op::kCopy, "F:\\keep.bin", kPermissionDenied},
        {Fault::kReadOnlyTarget, Op::kMove, "F:\\new.bin", kPermissionDenied},
        {Fault::kReadOnlyTarget, Op::kMove, "F:\\keep.bin", kPermissionDenied},
        {Fault::kReadOnlyTarget, Op::kTrash, nullptr, kPermissionDenied},
        {Fault::kSourceGone, Op::kCopy, "F:\\keep.bin", kFileNotFound},
        {Fault::kSourceGone, Op::kMove, "F:\\keep.bin", kFileNotFound},
        {Fault::kSourceGone, Op::kTrash, nullptr, kFileNotFound},
        {Fault::kOtherFileSystem, Op::kCopy, "F:\\keep.bin", 0},
        {Fault::kOtherFileSystem, Op::kMove, "F:\\keep.bin", 0},
        {Fault::kOtherFileSystem, Op::kMove, "F:\\new.bin", 0},
        {Fault::kOtherFileSystem, Op::kTrash, nullptr, 0},
        {Fault::kTrashMissing, Op::kTrash, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(fault_name(c.fault)) + ", " + op_name(c.op) +
                     (c.to ? std::string(" to ") + c.to : ""));
        World world(c.fault);
        if (!world.ready())
            GTEST_SKIP() << world.reason();
        if (c.fault == Fault::kSourceGone) {
            ASSERT_TRUE(world.listed());
        }

        std::string landed;  // host path where the bytes should be after a success
        int error = 0;
        switch (c.op) {
        case Op::kCopy: error = dos().copy_file("C:\\big.bin", c.to).error(); break;
        case Op::kMove: error = dos().move_file("C:\\big.bin", c.to, true).error(); break;
        case Op::kTrash: {
            Result<TrashedFile> t = put_in_desktop_trash(dos(), "C:\\big.bin");
            error = t.error();
            if (t)
                landed = t->file;
            break;
        }
        }
        EXPECT_EQ(error, c.error);
        if (c.to && error == 0) {
            std::string name = c.to + 3;
            std::transform(name.begin(), name.end(), name.begin(), ::tolower);
            landed = world.target() + "/" + name;
        }

        bool source_kept = c.fault != Fault::kSourceGone && (error != 0 || c.op == Op::kCopy);
        if (source_kept)
            EXPECT_EQ(slurp(world.source() + "/big.bin"), world.bytes());
        else
            EXPECT_FALSE(std::filesystem::exists(world.source() + "/big.bin"));
        if (error == 0) {
            EXPECT_EQ(slurp(landed), world.bytes());
        } else {
            EXPECT_EQ(slurp(world.target() + "/keep.bin"), "old contents");
            std::vector<std::string> names = host_names(world.target());
            std::erase(names, "data");
            EXPECT_EQ(names, std::vector<std::string>{"keep.bin"});
            EXPECT_EQ(host_names(world.trash() + "/files"), std::vector<std::string>{});
            EXPECT_EQ(host_names(world.trash() + "/info"), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace zuv::platform
