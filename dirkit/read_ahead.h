// Reading ahead of a walk: while the caller works through one directory, worker threads
// read the names of the directories it will enter next.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "dirkit/directory_names.h"

namespace zuv::dirkit {

// A directory read ahead: its open descriptor (at the end of its entries), its stamp taken
// before the reading, the id of its mount (0 when not known), and its names.
struct AheadReading {
    int fd = -1;
    DirectoryStamp stamp;
    std::uint64_t mount = 0;
    std::shared_ptr<Names> names;
};

// A caller that walks a tree enumerates a directory's subdirectories and enters each of
// them in name order, before its next sibling. When it starts on the subdirectories of a
// directory it read itself, `expect_subdirectories` sets workers reading that directory's
// plain subdirectories (neither hidden nor links) and, from their readings, theirs, in the
// order the walk will come to them, a bounded number ahead. `take` hands over a reading
// when the walk gets there.
//
// A reading is only ever a guess: the caller checks its stamp against the directory before
// using it (DirectoryStamp::holds_for), exactly as for its own readings used twice. A walk
// that goes elsewhere than guessed, or stops, drops what was read ahead; so does a second
// without a `take`.
class ReadAhead {
public:
    // Most readings held at a time (each holds an open descriptor).
    static constexpr std::size_t kMostAhead = 48;

    // The one instance. It reads on two threads at most, one fewer than the machine has
    // cores (none on a single core), started at the first walk.
    static ReadAhead& instance();

    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The reading of the host directory `host`, when it was read ahead (waiting for it
    // while a worker is at it); nothing when it was not, in which case the caller reads it
    // itself. A directory the walk was not expected to enter drops everything read ahead.
    std::optional<AheadReading> take(const std::string& host);

    // The status and mount id of the host directory `host` when a reading of it is held,
    // asked of its descriptor; false when none is held (or it is still being read).
    bool status_of(const std::string& host, struct stat& st, std::uint64_t& mount);

    // The walk is about to enter the subdirectories of `host`, which it read itself (the
    // descriptor `fd` stays the caller's). `now` is the clock the stamps are taken with.
    void expect_subdirectories(const std::string& host, int fd, const Names& names, Now now);

    // Drops everything read ahead and every reading planned.
    void cancel();

    // For tests: waits until no worker is reading, and tells how many readings were handed
    // over by `take` since the start.
    void wait_until_idle();
    std::size_t handed_over() const;

private:
    explicit ReadAhead(unsigned workers);
    struct State;
    std::unique_ptr<State> m;
};

}  // namespace zuv::dirkit
