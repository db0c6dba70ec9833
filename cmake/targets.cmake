# What a folder's CMakeLists.txt is written with.
#
#   zuvi_library(NAME [OPTIMISED] [USES library...] [LINKS lib::package...] [TEST_USES library-or-package...])
#   zuvi_program(NAME [OPTIMISED] [SOURCES file...] [USES library...] [LINKS lib::package...])
#
# A library is every .cpp in its folder and below, less main.cpp and the folders that have a CMakeLists.txt of their
# own. It may include the headers of what it USES, and of what those use. The matching folder under tests/ becomes the
# program NAME_test, labelled with the area (the first folder under src/). A program is main.cpp unless SOURCES says
# otherwise. OPTIMISED code is compiled with -O2 in every preset.
#
# `feature_libraries` stands for all the libraries under src/ but the composition root, `client_libraries` for those
# with it, and `sandbox_libraries` for all under sandbox/.

add_library(feature_libraries INTERFACE)
add_library(client_libraries INTERFACE)
target_link_libraries(client_libraries INTERFACE app)
add_library(sandbox_libraries INTERFACE)

# Sets `result` to the sources under `folder`, which mirrors the current source folder.
function(zuvi_glob folder result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(other IN LISTS ZUVI_FOLDERS)
    file(RELATIVE_PATH below ${CMAKE_CURRENT_SOURCE_DIR} ${other})
    if(below AND NOT below MATCHES "^\\.\\.")
      file(GLOB_RECURSE theirs ${folder}/${below}/*.cpp)
      list(REMOVE_ITEM sources ${theirs} "")
    endif()
  endforeach()
  list(REMOVE_ITEM sources ${folder}/main.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(zuvi_compile_options target optimised)
  if(optimised)
    target_compile_options(${target} PRIVATE ${ZUVI_OPTIMISED_OPTIONS})
  elseif("lib::gtest" IN_LIST ARGN)
    target_compile_options(${target} PRIVATE ${ZUVI_TEST_OPTIONS})
  else()
    target_compile_options(${target} PRIVATE ${ZUVI_PLAIN_OPTIONS})
  endif()
endfunction()

function(zuvi_program name)
  cmake_parse_arguments(arg "OPTIMISED" "" "SOURCES;USES;LINKS" ${ARGN})
  if(NOT arg_SOURCES)
    set(arg_SOURCES main.cpp)
  endif()
  add_executable(${name} ${arg_SOURCES})
  zuvi_compile_options(${name} ${arg_OPTIMISED} ${arg_LINKS})
  target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_LINKS})
endfunction()

function(zuvi_library name)
  cmake_parse_arguments(arg "OPTIMISED" "" "USES;LINKS;TEST_USES" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  list(JOIN arg_USES " " uses)
  set_property(GLOBAL APPEND_STRING PROPERTY ZUVI_LAYERS "${folder} ${name} ${uses}\n")

  zuvi_glob(${CMAKE_CURRENT_SOURCE_DIR} sources)
  if(sources)
    add_library(${name} STATIC ${sources})
    zuvi_compile_options(${name} ${arg_OPTIMISED})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
    # Linked whole, because markup elements, scripts and sandbox features register themselves.
    target_link_options(${name} INTERFACE "-Wl,--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES} ${arg_LINKS})
  endif()
  if(folder MATCHES "^src/" AND NOT name STREQUAL app)
    target_link_libraries(feature_libraries INTERFACE ${name})
  elseif(folder MATCHES "^sandbox/")
    target_link_libraries(sandbox_libraries INTERFACE ${name})
  endif()

  string(REGEX REPLACE "^src/" "" path ${folder})
  zuvi_glob(${PROJECT_SOURCE_DIR}/tests/${path} tests)
  if(tests)
    zuvi_program(${name}_test SOURCES ${tests} USES ${name} ${arg_TEST_USES} LINKS lib::gtest)
    add_test(NAME ${name} COMMAND ${name}_test --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" area ${path})
    # A test program runs a few seconds, some half a minute under the sanitizers: it starts before the short
    # journeys (whose cost is the seconds that they play, tools/drive/CMakeLists.txt), not at the end.
    # The program is named as a file that the test needs, so that scripts/test can build it before it exists.
    set_tests_properties(${name} PROPERTIES LABELS "${area};${name}" TIMEOUT 600 COST 50
      REQUIRED_FILES $<TARGET_FILE:${name}_test>
      ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;${ZUVI_TEST_ENVIRONMENT}")
  endif()
endfunction()

# Fails the build when a library includes a header of one that it does not use.
function(zuvi_check_layers)
  get_property(layers GLOBAL PROPERTY ZUVI_LAYERS)
  file(WRITE ${PROJECT_BINARY_DIR}/layers.txt "${layers}")
  add_custom_target(layers ALL
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/check_layers.py ${PROJECT_BINARY_DIR}/layers.txt
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Checking the layers")
endfunction()
