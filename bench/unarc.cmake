# bench_unarc: unpacks a ZIP and a tar.xz of the LHA benchmark's corpus through our
# libarchive extraction and with `bsdtar -xf`, side by side; prints the median wall times
# and their ratio.
add_executable(bench_unarc ${CMAKE_SOURCE_DIR}/bench/unarc_bench.cpp ${CMAKE_SOURCE_DIR}/bench/bench_corpus.cpp)
target_include_directories(bench_unarc PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bench_unarc PRIVATE zuv_archive)
