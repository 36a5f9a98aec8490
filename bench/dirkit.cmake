# bench_dirkit: the search window's walk through libdirkit.so over a generated tree of about
# 100,000 files in 10,000 directories, and the window's whole search (headless, with the
# scripted UI), each against `find ROOT -iname PATTERN` on the same tree.
if(TARGET dirkit)
  add_executable(bench_dirkit ${CMAKE_SOURCE_DIR}/bench/dirkit_walk.cpp
                              ${CMAKE_SOURCE_DIR}/bench/search_window_run.cpp)
  target_include_directories(bench_dirkit PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(bench_dirkit PRIVATE zuv_program zuv_test_support)
  add_dependencies(bench_dirkit dirkit)
endif()
