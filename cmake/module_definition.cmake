# Module definition files made from the X-macro lists, so that no list of exports is kept twice.
# Both run when CMake configures; a change to the list's header configures again at the next
# build, so a build always links against its list as it is.

# tavrix_list_names(VAR HEADER LIST ROW)
#   Sets VAR to the names an X-macro list gives, in the list's order. The C preprocessor of this
#   build expands LIST, of HEADER (a path from the project's root), with each row passed to a
#   macro whose parameters and body are ROW, e.g. "(name, ...) name"; a row whose body comes out
#   empty gives no name.
function(tavrix_list_names var header list row)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${var}.names)
  file(CONFIGURE OUTPUT ${source} @ONLY CONTENT
       "#include \"${header}\"\n#define TAVRIX_NAME_OF_ROW${row}\nTAVRIX_NAMES ${list}(TAVRIX_NAME_OF_ROW)\n")
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} -E -P -x c++ -I${PROJECT_SOURCE_DIR} ${source}
    OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  # What the header's own includes put first ends at the marker.
  string(FIND "${text}" "TAVRIX_NAMES " start REVERSE)
  math(EXPR start "${start} + 13")
  string(SUBSTRING "${text}" ${start} -1 text)
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" names "${text}")
  if(NOT names)
    message(FATAL_ERROR "${list} of ${header} gave no names")
  endif()
  set(${var} ${names} PARENT_SCOPE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${header})
endfunction()

# tavrix_module_definition(FILE LIBRARY NAMES...)
#   Writes the module definition file FILE: LIBRARY exports NAMES, in their order. The file is
#   rewritten only when its text changes.
function(tavrix_module_definition file library)
  list(JOIN ARGN "\n    " exports)
  file(CONFIGURE OUTPUT ${file} @ONLY CONTENT "LIBRARY ${library}\nEXPORTS\n    ${exports}\n")
endfunction()
