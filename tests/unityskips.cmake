# Test files left out of the batched compilation: their file-local helpers share names with a
# neighbour's in the same program. Paths relative to tests/.
set(kav_unity_skips)
foreach(file IN LISTS kav_unity_skips)
  get_filename_component(dir ${CMAKE_CURRENT_LIST_DIR}/${file} DIRECTORY)
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/${file} DIRECTORY ${dir}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()
