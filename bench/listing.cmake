# bench_listing: ListDirectory headless against `ls -l` on the same directories.
if(TARGET zuv_logic)
  add_executable(bench_listing ${CMAKE_SOURCE_DIR}/bench/listing_bench.cpp
                 ${CMAKE_SOURCE_DIR}/tests/support/fresh_state.cpp)
  target_link_libraries(bench_listing PRIVATE zuv_logic)
  target_include_directories(bench_listing PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
endif()
