# bench_lh5: our -lh5- encoder against jlha (size) and gzip -6 (time) on a corpus made in the run.
if(TARGET lha_core)
  add_executable(bench_lh5 ${CMAKE_SOURCE_DIR}/bench/lh5_bench.cpp)
  target_link_libraries(bench_lh5 PRIVATE lha_core PkgConfig::LHASA)
endif()
