# qx_module_library(<target> <dir> <module...>): a static library of the named modules (module.cpp
# in dir). A named module that does not exist is an error; a group with no modules yet is an empty
# library, so that the groups above can already link it.
function(qx_module_library target dir)
  set(srcs)
  foreach(m ${ARGN})
    if(NOT EXISTS ${dir}/${m}.cpp)
      message(FATAL_ERROR "${target}: module ${dir}/${m}.cpp does not exist")
    endif()
    list(APPEND srcs ${dir}/${m}.cpp)
  endforeach()
  if(NOT srcs)
    # Written once, so that configuring again rebuilds nothing.
    if(NOT EXISTS ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
      file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp "// no module yet\n")
    endif()
    set(srcs ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
  endif()
  add_library(${target} STATIC ${srcs})
endfunction()

# qx_include_root(<target> <PUBLIC|INTERFACE|PRIVATE> <path...>): gives the target an include root
# of its own in which only the named folders or files of the source tree appear, under their own
# paths (a group folder with no file yet is linked all the same). "game/core/log.h" is then found only by code that links the library owning game/core, so
# an include against the stack, or of a test file from outside tests/, fails to build.
function(qx_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(path ${ARGN})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${root}/${path})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
