# vorlaks_include_root(<target> <name>): users of <target> include its headers, and only its
# headers, as "<name>/header.h". Each library gets a folder of its own in the build tree
# holding one link, <name>, to its source folder; the library exports that folder. A layer
# that does not link another cannot reach its headers, so the build keeps the arrows of the
# layers one way (app and cli over reports over decoder).
function(vorlaks_include_root target name)
  set(root "${PROJECT_BINARY_DIR}/include-roots/${target}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${name}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
