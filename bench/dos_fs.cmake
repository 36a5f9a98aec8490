# bench_dos_fs: enumeration and case-insensitive look-ups of the DOS file system in a
# directory of 100,000 files, against std::filesystem doing the same work in the same run.
add_executable(bench_dos_fs ${CMAKE_SOURCE_DIR}/bench/dos_fs_bench.cpp)
target_include_directories(bench_dos_fs PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bench_dos_fs PRIVATE zuv_platform)
