# Every folder under src/ builds one static library from its own sources; its forms/ subfolder
# builds a second one holding the windows. Sources are found by glob so that a folder's
# owner never has to edit a shared list.

function(_cv_collect out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Drops from the list `var` the files of the subfolders named of dir, and only those: a folder above the
# sources (a clone's own) may bear a subfolder's name.
function(_cv_drop_subfolders var dir)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" prefix "${dir}")
  set(files ${${var}})
  foreach(subfolder IN LISTS ARGN)
    list(FILTER files EXCLUDE REGEX "^${prefix}/${subfolder}/")
  endforeach()
  set(${var} ${files} PARENT_SCOPE)
endfunction()

function(_cv_make_library target kind sources links)
  set(has_cpp FALSE)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(has_cpp)
    add_library(${target} ${kind} ${sources})
    target_link_libraries(${target} PUBLIC cv_common_cfg ${links})
    # Parsing Qt's headers is much of a file's build: a library's files build a few to a unit.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  else()
    # A folder not written yet still offers its target, so that dependants link today.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE cv_common_cfg ${links})
  endif()
endfunction()

# cv_library(<target> [SHARED] LINKS <targets...> [EXCLUDE <subfolders...>]): the folder's
# window-free library, every source below the folder except forms/ and the subfolders named,
# which build libraries of their own.
function(cv_library target)
  cmake_parse_arguments(ARG "SHARED" "" "LINKS;EXCLUDE" ${ARGN})
  _cv_collect(all ${CMAKE_CURRENT_SOURCE_DIR})
  _cv_drop_subfolders(all ${CMAKE_CURRENT_SOURCE_DIR} forms ${ARG_EXCLUDE})
  set(kind STATIC)
  if(ARG_SHARED)
    set(kind SHARED)
  endif()
  _cv_make_library(${target} ${kind} "${all}" "${ARG_LINKS}")
endfunction()

# cv_forms_library(<target> LINKS <targets...>): the folder's windows, from forms/.
function(cv_forms_library target)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  _cv_collect(all ${CMAKE_CURRENT_SOURCE_DIR}/forms)
  _cv_make_library(${target} STATIC "${all}" "${ARG_LINKS}")
endfunction()

# cv_window_library(<target> LINKS <targets...> [EXCLUDE <subfolders...>]): a folder of
# windows, less the subfolders named, which build window-free libraries of their own.
function(cv_window_library target)
  cmake_parse_arguments(ARG "" "" "LINKS;EXCLUDE" ${ARGN})
  _cv_collect(all ${CMAKE_CURRENT_SOURCE_DIR})
  _cv_drop_subfolders(all ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_EXCLUDE})
  _cv_make_library(${target} STATIC "${all}" "${ARG_LINKS}")
endfunction()
