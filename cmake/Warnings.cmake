# One warning set for every target of ours; third-party code is built without it.
add_library(zs_warnings INTERFACE)
target_compile_options(zs_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
if(ZS_WERROR)
  target_compile_options(zs_warnings INTERFACE -Werror)
endif()

add_library(zs_options INTERFACE)
target_link_libraries(zs_options INTERFACE zs_warnings)
if(WIN32)
  # Windows builds carry their runtime: nothing beyond system DLLs at run time.
  target_compile_definitions(zs_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE
    _WIN32_WINNT=0x0601 WINVER=0x0601)
  target_link_options(zs_options INTERFACE -static -static-libgcc -static-libstdc++)
  # What ships carries no symbols or debug sections (the static runtime's would nearly double it).
  target_link_options(zs_options INTERFACE $<$<OR:$<CONFIG:Release>,$<CONFIG:MinSizeRel>>:-s>)
endif()
if(ZS_SANITIZE AND NOT WIN32)
  target_compile_options(zs_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(zs_options INTERFACE -fsanitize=address,undefined)
endif()
if(ZS_TSAN AND NOT WIN32)
  if(ZS_SANITIZE)
    message(FATAL_ERROR "ZS_TSAN and ZS_SANITIZE cannot be combined")
  endif()
  target_compile_options(zs_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(zs_options INTERFACE -fsanitize=thread)
endif()

# zs_core_library(name SOURCES...): a portable library of the core.
function(zs_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC zs_options)
endfunction()
