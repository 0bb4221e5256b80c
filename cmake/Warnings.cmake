# Warnings as an INTERFACE target, linked PRIVATE by every module.
add_library(quorvane_warnings INTERFACE)
add_library(quorvane::warnings ALIAS quorvane_warnings)
target_compile_options(quorvane_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
  $<$<BOOL:${QUORVANE_WERROR}>:-Werror>)
option(QUORVANE_WERROR "Treat warnings as errors" ON)
