// The mount table as libmount reads it, with the corrections to its type lists: file systems
// that hold user files are searched, network file systems behind FUSE get drives.
#include "platform/mount_table.h"

#include <gtest/gtest.h>

namespace zuv::platform {
namespace {

// The two answers are separate, so a type with both false is an ordinary local file system.
struct TypeCase {
    const char* type;
    bool network;
    bool pseudo;
};

TEST(MountTable, TypeRules)
{
    // tmpfs, overlay and ramfs have no disk of their own but can hold user files, so they must not
    // count as pseudo like proc or sysfs.
    const TypeCase cases[] = {
        {"proc", false, true},        {"sysfs", false, true},  {"cgroup2", false, true},
        {"devpts", false, true},      {"tmpfs", false, false}, {"overlay", false, false},
        {"ramfs", false, false},      {"ext4", false, false},  {"vfat", false, false},
        {"nfs4", true, false},        {"cifs", true, false},   {"fuse.sshfs", true, false},
        {"fuse.davfs2", true, false}, {"davfs", true, false},  {"fuse.rclone", true, false},
    };
    for (const TypeCase& c : cases) {
        EXPECT_EQ(is_network_file_system(c.type), c.network) << c.type;
        EXPECT_EQ(is_pseudo_file_system(c.type), c.pseudo) << c.type;
    }
}

TEST(MountTable, BothFormsOfTheKernelsTableAndEscapedPoints)
{
    // In this form the mount point is the second field and the type the third. The C++ literal
    // \\040 puts a backslash and 040 into the text, the octal escape for a blank, which must come
    // back decoded.
    const auto mounts = parse_mount_table("proc /proc proc rw 0 0\n"
                                          "/dev/sdb1 /media/ann/MY\\040STICK vfat rw 0 0\n"
                                          "tmpfs /tmp tmpfs rw 0 0\n");
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[0].point, "/proc");
    EXPECT_TRUE(mounts[0].pseudo);
    EXPECT_EQ(mounts[1].point, "/media/ann/MY STICK");
    EXPECT_EQ(mounts[1].type, "vfat");
    EXPECT_FALSE(mounts[2].pseudo);

    // Here the mount point is the fifth field, and the type follows a lone "-". The first line has
    // the optional field shared:5 before the dash and the second has none, so a type read from a
    // fixed column would be wrong for one of them.
    const auto info = parse_mount_table("22 1 0:21 / /proc rw,nosuid shared:5 - proc proc rw\n"
                                        "29 1 0:27 / /home/ann/my\\040nas rw - nfs4 server:/x rw\n");
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].point, "/proc");
    EXPECT_TRUE(info[0].pseudo);
    EXPECT_EQ(info[1].point, "/home/ann/my nas");
    EXPECT_TRUE(info[1].network);

    EXPECT_TRUE(parse_mount_table("").empty());
}

TEST(MountTable, ThisProcessHasARoot)
{
    // The other mounts depend on the machine running the test, so just the root is asked for.
    bool root = false;
    for (const MountEntry& m : this_process_mounts())
        root = root || m.point == "/";
    EXPECT_TRUE(root);
}

}  // namespace
}  // namespace zuv::platform
