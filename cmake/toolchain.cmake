# Compiler flags, and what keeps the build quick: ccache, mold, thin archives and a shared precompiled header.

option(ZUVI_RELEASE "Optimise every library, not only those marked OPTIMISED" OFF)
set(ZUVI_SANITIZE "" CACHE STRING "Sanitizers, as -fsanitize takes them")
# How a libFuzzer program is linked.
set(ZUVI_FUZZER_LINK -fsanitize=fuzzer)

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ZUVI is built with Clang: run scripts/build, or cmake --preset dev")
endif()

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
set(CMAKE_DEPFILE_FLAGS_CXX "-MMD -MT <DEP_TARGET> -MF <DEP_FILE>")

set(ZUVI_FLAGS -std=c++20 -pthread -gline-tables-only -gdwarf-4 -fno-omit-frame-pointer
  -DGLM_ENABLE_EXPERIMENTAL -DGLM_FORCE_CTOR_INIT)
if(NOT ZUVI_RELEASE)
  list(APPEND ZUVI_FLAGS -D_GLIBCXX_ASSERTIONS)
endif()
if(ZUVI_SANITIZE)
  list(APPEND ZUVI_FLAGS -fsanitize=${ZUVI_SANITIZE} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${ZUVI_SANITIZE})
  if(ZUVI_SANITIZE MATCHES address AND NOT ZUVI_SANITIZE MATCHES fuzzer)
    # LeakSanitizer tells a suppressed leak by the library of each frame of its stack and symbolizes each frame that
    # does not match, the allocator's first. Linked into the program, that frame had the symbolizer read all of the
    # program's debug information at the end of every run, a second of each test; the shared runtime is small.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-x86_64.so
      OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(runtime ${runtime} DIRECTORY)
    add_link_options(-shared-libsan -Wl,-rpath,${runtime})
    # libFuzzer's programs load the C++ library ahead of a shared runtime, which then refuses to start.
    list(APPEND ZUVI_FUZZER_LINK -static-libsan)
  endif()
  # What every test under the sanitizers runs with.
  set(ZUVI_TEST_ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/leaks.supp:print_suppressions=0")
endif()
add_compile_options(${ZUVI_FLAGS} -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
# Compressed debug sections halve every program on disk; the debuggers and the sanitizers read them as they are.
add_link_options(-pthread -fuse-ld=mold -Wl,--compress-debug-sections=zlib)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

# With paths made relative to the checkout, separate checkouts share their hits.
find_program(ZUVI_CCACHE ccache)
if(ZUVI_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${ZUVI_CCACHE})
endif()

if(DEFINED ENV{XDG_CACHE_HOME})
  set(ZUVI_CACHE $ENV{XDG_CACHE_HOME}/zuvi)
else()
  set(ZUVI_CACHE $ENV{HOME}/.cache/zuvi)
endif()

# Sets `result` to the options that compile at `level` with the precompiled header, to which ADD adds more headers
# and FLAGS more options.
# A precompiled header records its own path, so one built inside the checkout would spoil every shared ccache hit.
# It is built once for each set of flags, in the user's cache folder, and again when a system header changes.
function(zuvi_precompile level result)
  cmake_parse_arguments(arg "" "" "ADD;FLAGS" ${ARGN})
  set(header ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(READ ${header} text)
  foreach(added IN LISTS arg_ADD)
    string(APPEND text "#include <${added}>\n")
  endforeach()
  string(MD5 digest "${text}")
  string(MD5 key "${digest} ${CMAKE_CXX_COMPILER_VERSION} ${ZUVI_FLAGS} ${level}${arg_FLAGS}")
  set(folder ${ZUVI_CACHE}/precompiled/${key})
  set(compile ${CMAKE_CXX_COMPILER} ${ZUVI_FLAGS} ${level} ${arg_FLAGS})

  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  execute_process(COMMAND ${compile} -include-pch ${folder}/precompiled.pch -fsyntax-only -x c++ /dev/null
    RESULT_VARIABLE stale OUTPUT_QUIET ERROR_QUIET)
  if(stale)
    message(STATUS "Precompiling headers at ${level} ${arg_ADD}")
    file(WRITE ${folder}/precompiled.h "${text}")
    execute_process(COMMAND ${compile} -fpch-instantiate-templates -x c++-header precompiled.h -o precompiled.pch
      WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/precompiled.pch)
  set(${result} ${level} "SHELL:-include-pch ${folder}/precompiled.pch" PARENT_SCOPE)
endfunction()

zuvi_precompile(-O2 ZUVI_OPTIMISED_OPTIONS)
if(ZUVI_RELEASE)
  set(ZUVI_PLAIN_OPTIONS ${ZUVI_OPTIMISED_OPTIONS})
else()
  zuvi_precompile(-O0 ZUVI_PLAIN_OPTIONS)
endif()
