# One place for the warning flags of every target.
function(quillon_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlapping copies inside std::string that cannot happen
    # (its -Wrestrict false positives on inlined string code).
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
