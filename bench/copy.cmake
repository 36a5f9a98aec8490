# bench_copy: one 512 MB file and 10,000 files of 4 KB copied to another directory of the
# same file system by CopyFiles (run headless), against `cp -p` doing the same in the same run.
add_executable(bench_copy ${CMAKE_SOURCE_DIR}/bench/copy_bench.cpp)
target_include_directories(bench_copy PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bench_copy PRIVATE zuv_program)
