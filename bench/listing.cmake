# bench_listing: ListDirectory headless against `ls -1` and `ls -l` on the same directories.
add_executable(bench_listing ${CMAKE_SOURCE_DIR}/bench/listing_bench.cpp
               ${CMAKE_SOURCE_DIR}/tests/support/fresh_state.cpp)
target_link_libraries(bench_listing PRIVATE zuv_program)
target_include_directories(bench_listing PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
# bench_listing_window: the real window on 100,000 files under Xvfb against `ls -1`
# (bench/listing_window_bench.py), which watches the window's grid through bench_window_probe
# (xcb: reads the grid's pixels without screenshots).
find_package(Python3 COMPONENTS Interpreter)
find_package(X11)
if(TARGET e2e_screen AND Python3_EXECUTABLE AND X11_xcb_FOUND)
  add_executable(bench_window_probe ${CMAKE_SOURCE_DIR}/bench/window_probe.cpp)
  target_link_libraries(bench_window_probe PRIVATE zuv_ui_qt Qt6::Gui X11::xcb)
  target_include_directories(bench_window_probe PRIVATE ${CMAKE_SOURCE_DIR})
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/bin/bench_listing_window
       CONTENT "#!/bin/sh\nexec ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/bench/listing_window_bench.py --bin ${CMAKE_BINARY_DIR}/bin \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
