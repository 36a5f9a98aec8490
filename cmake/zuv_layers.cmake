# The program logic: one library per folder, from the lowest layer up (README, "Layers").
# A folder links the library of each lower folder whose headers it includes and no other:
# never one of its own layer or above. platform/ and ui/ make theirs in their own folders, each with
# its Qt 6 side from qt/; no library here links Qt, which the program adds in app/qt/.
# tests/app/layers_test.cpp checks these links against the layers, and
# tools/check_link_layers.py that no library needs a symbol of one it does not link,
# through the lists zuv_write_link_graph writes.
zuv_folder_library(core)
zuv_folder_library(forms    PUBLIC zuv_ui)
zuv_folder_library(settings PUBLIC zuv_core zuv_ui zuv_platform)
zuv_folder_library(voice    PUBLIC zuv_settings zuv_core zuv_ui zuv_platform)
zuv_folder_library(toolbar  PUBLIC zuv_forms zuv_platform)
zuv_folder_library(comments PUBLIC zuv_voice zuv_core zuv_ui zuv_platform)
zuv_folder_library(listing  PUBLIC zuv_comments zuv_toolbar zuv_voice zuv_settings zuv_forms zuv_core
                                   zuv_ui zuv_platform)
zuv_folder_library(launch   PUBLIC zuv_listing zuv_voice zuv_settings zuv_core
                                   zuv_ui zuv_platform)
zuv_folder_library(fileops  PUBLIC zuv_listing zuv_comments zuv_voice zuv_ui zuv_platform)
zuv_folder_library(archive  PUBLIC zuv_fileops zuv_launch zuv_listing zuv_voice zuv_ui zuv_platform
                            PRIVATE PkgConfig::LIBARCHIVE)
zuv_folder_library(search   PUBLIC zuv_fileops zuv_launch zuv_listing zuv_comments zuv_voice zuv_settings
                                   zuv_ui zuv_platform)
zuv_folder_library(titles   PUBLIC zuv_listing zuv_comments zuv_voice zuv_ui zuv_platform)
zuv_folder_library(app      PUBLIC zuv_fileops zuv_archive zuv_search zuv_titles zuv_launch zuv_listing
                                   zuv_comments zuv_toolbar zuv_voice zuv_settings zuv_forms zuv_core
                                   zuv_ui zuv_platform)

# listing/ still reaches the main window, constructed in app/form1.cpp, through `form1`. A
# program therefore takes all of app/ (zuv_program), so that its constructor is in before
# the lower libraries are searched; once listing/ no longer needs it, programs can link
# zuv_app itself.
add_library(zuv_program INTERFACE)
target_link_libraries(zuv_program INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,zuv_app>")

# Writes to `graph_file` what each library of the program links, a line each ("target:
# library library ..."), as the generator sees it once every CMakeLists.txt has had its say
# (less the markers CMake puts around links set from another directory), and to
# `archives_file` where each static one of them is built ("target: path").
function(zuv_write_link_graph graph_file archives_file)
  set(lines)
  set(archives)
  foreach(target zuv_app zuv_fileops zuv_archive zuv_search zuv_titles zuv_launch zuv_listing
                 zuv_comments zuv_toolbar zuv_voice zuv_settings zuv_forms zuv_core zuv_ui
                 zuv_platform zuv_ui_qt zuv_platform_qt dirkit_core lha_core zuv)
    if(TARGET ${target})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL INTERFACE_LIBRARY)
        set(links "$<TARGET_PROPERTY:${target},INTERFACE_LINK_LIBRARIES>")
      else()
        set(links "$<TARGET_PROPERTY:${target},LINK_LIBRARIES>")
      endif()
      string(APPEND lines "${target}: $<JOIN:$<FILTER:${links},EXCLUDE,^::@>, >\n")
      if(type STREQUAL STATIC_LIBRARY)
        string(APPEND archives "${target}: $<TARGET_FILE:${target}>\n")
      endif()
    endif()
  endforeach()
  file(GENERATE OUTPUT ${graph_file} CONTENT "${lines}")
  file(GENERATE OUTPUT ${archives_file} CONTENT "${archives}")
endfunction()
