# Source lists by folder: every .cpp/.c of a folder belongs to it, except tests (*_test.cpp),
# the Qt side (files under a qt/ subfolder) and the test fakes (files under a testing/
# subfolder), which are collected separately.
function(zuv_folder_sources out_var folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.c)
  list(FILTER found EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER found EXCLUDE REGEX "/qt/")
  list(FILTER found EXCLUDE REGEX "/testing/")
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

function(zuv_qt_sources out_var folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/qt/*.cpp)
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# One GoogleTest program per folder of tests/, registered with CTest.
function(zuv_test_program name folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT found)
    return()
  endif()
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE ${ARGN} zuv_test_support GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  # Every test runs with the time zone pinned, Qt offscreen, and the build's bin/ directory
  # (where the libraries and assets are) and the source tree named. The variables go
  # through `cmake -E env`, so that discovery sees them too.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;TZ=Asia/Tokyo;QT_QPA_PLATFORM=offscreen;ZUV_BIN_DIR=${CMAKE_BINARY_DIR}/bin;ZUV_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 60)
  # Each test above runs in a process of its own; the program also runs once whole, in a
  # random order (the seed is printed), so that no test depends on what another left behind.
  add_test(NAME ${name}.shuffled COMMAND ${name} --gtest_shuffle WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name}.shuffled PROPERTIES LABELS shuffled)
endfunction()

# The library of one program folder, zuv_FOLDER, made of the folder's sources and linked
# with the rest of the arguments (PUBLIC/PRIVATE and libraries, as target_link_libraries
# takes them). A folder of headers only makes an interface library.
function(zuv_folder_library folder)
  zuv_folder_sources(sources ${folder})
  if(sources)
    add_library(zuv_${folder} STATIC ${sources})
    target_link_libraries(zuv_${folder} ${ARGN})
  else()
    add_library(zuv_${folder} INTERFACE)
    set(links ${ARGN})
    list(TRANSFORM links REPLACE "^(PUBLIC|PRIVATE)$" INTERFACE)
    target_link_libraries(zuv_${folder} ${links})
  endif()
endfunction()
