# The local help pages beside a program that shows them (web/ch, web/en).
function(rvt_copy_help_pages target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/web $<TARGET_FILE_DIR:${target}>/web
    VERBATIM)
endfunction()
