# bench_lha: packs a corpus made in the same run with our "a" (liblha.so), with jlha (-lh5-)
# and with gzip -6 on the concatenated corpus, and unpacks our archive with our "x" and with
# `lhasa x`; prints sizes (per member too, read through liblhasa), median times and the
# ratios against those peers.
if(TARGET lha)
  add_executable(bench_lha ${CMAKE_SOURCE_DIR}/bench/lha_bench.cpp ${CMAKE_SOURCE_DIR}/bench/bench_corpus.cpp)
  target_include_directories(bench_lha PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(bench_lha PRIVATE zuv_platform PkgConfig::LHASA ${CMAKE_DL_LIBS})
  add_dependencies(bench_lha lha)
endif()
