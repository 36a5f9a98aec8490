# bench_exit: the program's exit time under Xvfb against a bare Qt window (bench/exit_bench.py).
find_package(Python3 COMPONENTS Interpreter)
if(TARGET e2e_screen AND Python3_EXECUTABLE)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/bin/bench_exit
       CONTENT "#!/bin/sh\nexec ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/bench/exit_bench.py --bin ${CMAKE_BINARY_DIR}/bin \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
