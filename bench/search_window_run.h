// The whole search of the search window, headless: Form7 under the scripted UI walks one
// drive with a pattern and fills its result list with the long-name paths, as the user's
// click on 検索(&F) does. For bench_dirkit, which times it against `find -iname`.
#pragma once

#include <string>

namespace bench {

struct WindowSearch {
    long results = 0;
    long do_events = 0;  // how often the walk let events run
};

// Searches drive `letter` (already mapped) for `pattern` in a freshly loaded Form7.
WindowSearch run_window_search(char letter, const std::string& pattern);

// The window's object is let go, with its result list.
void close_search_window();

}  // namespace bench
