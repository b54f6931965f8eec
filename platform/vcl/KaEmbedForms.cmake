# ka_embed_forms(<target> <form files>...): compiles form files into <target>. For a file
# Name.dfm the target's sources can #include "Name.dfm.h", which defines
#   inline constexpr char Name_dfm[]   (the file's bytes, NUL-terminated)
# to pass to TCustomForm::InitForm. The header is regenerated when the file changes.
function(ka_embed_forms target)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedForm.cmake)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/ka_forms)
  foreach(file ${ARGN})
    get_filename_component(abs ${file} ABSOLUTE)
    get_filename_component(name ${file} NAME)
    string(MAKE_C_IDENTIFIER ${name} symbol)
    set(out ${dir}/${name}.h)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${abs} -DOUTPUT=${out} -DSYMBOL=${symbol} -P ${script}
      DEPENDS ${abs} ${script}
      COMMENT "Embedding form file ${name}"
      VERBATIM)
    target_sources(${target} PRIVATE ${out})
  endforeach()
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
