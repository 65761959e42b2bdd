# Precompiled headers: the big outside headers (Qt, GoogleTest) are parsed once per group of
# targets instead of once per file. A group is an object library that holds the precompiled
# header; every target of the group reuses it, so they must share its compile settings (the
# group's `link` libraries and `defines` give them to it).
option(VARDEX_PCH "Precompile Qt's and GoogleTest's headers" ON)

#   vardex_pch_group(NAME name HEADERS <a> <b> ... LINK lib... [DEFINES d...] [INCLUDES dir...])
function(vardex_pch_group)
  cmake_parse_arguments(PCH "" "NAME" "HEADERS;LINK;DEFINES;INCLUDES" ${ARGN})
  if(NOT VARDEX_PCH)
    return()
  endif()
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${PCH_NAME}_pch.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// The precompiled header's own translation unit.\n")
  endif()
  add_library(${PCH_NAME} OBJECT ${stub})
  set_target_properties(${PCH_NAME} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${PCH_NAME} PRIVATE ${PCH_LINK})
  if(PCH_DEFINES)
    target_compile_definitions(${PCH_NAME} PRIVATE ${PCH_DEFINES})
  endif()
  if(PCH_INCLUDES)
    target_include_directories(${PCH_NAME} PRIVATE ${PCH_INCLUDES})
  endif()
  target_precompile_headers(${PCH_NAME} PRIVATE ${PCH_HEADERS})
endfunction()

#   vardex_pch_use(target group)
function(vardex_pch_use target group)
  if(VARDEX_PCH)
    target_precompile_headers(${target} REUSE_FROM ${group})
  endif()
endfunction()
