# bench_listing: ListDirectory headless against `ls -1` and `ls -l` on the same directories.
add_executable(bench_listing ${CMAKE_SOURCE_DIR}/bench/listing_bench.cpp
               ${CMAKE_SOURCE_DIR}/tests/support/fresh_state.cpp)
target_link_libraries(bench_listing PRIVATE zuv_program)
target_include_directories(bench_listing PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
# bench_listing_window: the real window on 100,000 files under Xvfb against `ls -1`
# (bench/listing_window_bench.py).
find_package(Python3 COMPONENTS Interpreter)
if(TARGET e2e_screen AND Python3_EXECUTABLE)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/bin/bench_listing_window
       CONTENT "#!/bin/sh\nexec ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/bench/listing_window_bench.py --bin ${CMAKE_BINARY_DIR}/bin \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
