// Mount tables through libmount, with the few corrections its type lists need here.
#include "platform/mount_table.h"

#include <libmount.h>

#include <cstdio>
#include <memory>

namespace zuv::platform {

namespace {

struct TableDeleter {
    void operator()(libmnt_table* t) const { mnt_unref_table(t); }
};
struct FsDeleter {
    void operator()(libmnt_fs* f) const { mnt_unref_fs(f); }
};
struct IterDeleter {
    void operator()(libmnt_iter* i) const { mnt_free_iter(i); }
};
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libmount counts these among the pseudo file systems, yet they hold the user's files:
// /tmp and /dev/shm on tmpfs, a container's root on overlay, FUSE mounts of archives.
// The search walk must go through them.
constexpr std::string_view kFileHoldingPseudo[] = {"tmpfs", "ramfs", "overlay", "rootfs", "fuse"};

// Network file systems, mostly through FUSE, that libmount does not know as such; a user
// expects a drive for each of them as for NFS or CIFS.
constexpr std::string_view kMoreNetwork[] = {"ceph",        "davfs",     "fuse.davfs2",    "sshfs",
                                             "fuse.rclone", "fuse.s3fs", "fuse.glusterfs", "fuse.cephfs"};

bool listed(std::string_view type, const auto& list)
{
    for (std::string_view t : list)
        if (t == type)
            return true;
    return false;
}

// libmount decides by the type of a file system entry; one made for the type alone.
bool ask_libmount(std::string_view type, int (*rule)(libmnt_fs*))
{
    std::unique_ptr<libmnt_fs, FsDeleter> fs(mnt_new_fs());
    if (!fs || mnt_fs_set_fstype(fs.get(), std::string(type).c_str()) != 0)
        return false;
    return rule(fs.get()) != 0;
}

std::vector<MountEntry> entries_of(libmnt_table* table)
{
    std::vector<MountEntry> out;
    std::unique_ptr<libmnt_iter, IterDeleter> iter(mnt_new_iter(MNT_ITER_FORWARD));
    if (!iter)
        return out;
    libmnt_fs* fs = nullptr;
    while (mnt_table_next_fs(table, iter.get(), &fs) == 0) {
        const char* point = mnt_fs_get_target(fs);
        const char* type = mnt_fs_get_fstype(fs);
        if (!point || !type)
            continue;
        MountEntry e;
        e.point = point;
        e.type = type;
        e.network = mnt_fs_is_netfs(fs) || listed(e.type, kMoreNetwork);
        e.pseudo = mnt_fs_is_pseudofs(fs) && !listed(e.type, kFileHoldingPseudo);
        out.push_back(std::move(e));
    }
    return out;
}

// A table whose lines libmount cannot read are left out instead of ending the parse.
int skip_bad_line(libmnt_table*, const char*, int) { return 1; }

std::vector<MountEntry> parse_stream(std::FILE* stream, const char* name)
{
    std::unique_ptr<libmnt_table, TableDeleter> table(mnt_new_table());
    if (!table)
        return {};
    mnt_table_set_parser_errcb(table.get(), skip_bad_line);
    (void)mnt_table_parse_stream(table.get(), stream, name);
    return entries_of(table.get());
}

}  // namespace

bool is_network_file_system(std::string_view type)
{
    return ask_libmount(type, mnt_fs_is_netfs) || listed(type, kMoreNetwork);
}

bool is_pseudo_file_system(std::string_view type)
{
    return ask_libmount(type, mnt_fs_is_pseudofs) && !listed(type, kFileHoldingPseudo);
}

std::vector<MountEntry> parse_mount_table(std::string_view text)
{
    if (text.empty())
        return {};
    std::string copy(text);
    std::unique_ptr<std::FILE, FileCloser> stream(fmemopen(copy.data(), copy.size(), "r"));
    if (!stream)
        return {};
    return parse_stream(stream.get(), "mount table");
}

std::vector<MountEntry> this_process_mounts()
{
    std::unique_ptr<std::FILE, FileCloser> stream(std::fopen("/proc/self/mountinfo", "re"));
    if (!stream)
        return {};
    return parse_stream(stream.get(), "/proc/self/mountinfo");
}

}  // namespace zuv::platform
