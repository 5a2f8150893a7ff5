# Flags every target of the project shares.
add_compile_options(
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
  -Wformat=2 -Wimplicit-fallthrough
  # The anti-aliased routines and the table generators depend on IEEE single precision as written.
  -ffp-contract=off
)
if(RVT_WERROR)
  add_compile_options(-Werror)
endif()

if(RVT_SANITIZE)
  string(REPLACE ";" "," _sanitizers "${RVT_SANITIZE}")
  add_compile_options(-fsanitize=${_sanitizers} -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=${_sanitizers})
  if("undefined" IN_LIST RVT_SANITIZE)
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
endif()
