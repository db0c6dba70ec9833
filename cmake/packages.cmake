# The system libraries, each as a target `lib::NAME` for a folder's LINKS. scripts/packages.txt installs them.

find_package(PkgConfig REQUIRED)

function(zuvi_package name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  # Feature macros would contradict those that the precompiled header has already settled.
  get_target_property(options PkgConfig::${name} INTERFACE_COMPILE_OPTIONS)
  if(options)
    list(FILTER options EXCLUDE REGEX "^-D_")
    set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
  endif()
  add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

# For the libraries that ship no pkg-config file.
function(zuvi_plain_package name)
  add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(lib::${name} INTERFACE ${ARGN})
endfunction()

zuvi_package(benchmark benchmark)
zuvi_package(curl libcurl)
zuvi_package(enet libenet)
zuvi_package(epoxy epoxy)
zuvi_package(fmt fmt)
zuvi_package(icu icu-uc)
zuvi_package(gtest gmock_main)
zuvi_package(openssl openssl)
zuvi_package(pango pangocairo)
zuvi_package(png libpng)
zuvi_package(pugixml pugixml)
zuvi_package(rsvg librsvg-2.0)
zuvi_package(sdl sdl2)
zuvi_package(sdl_image SDL2_image)
zuvi_package(sdl_mixer SDL2_mixer)
zuvi_package(spdlog spdlog)
zuvi_package(sqlite sqlite3)
zuvi_package(vorbis vorbisenc vorbis ogg)
zuvi_package(vorbisfile vorbisfile)
zuvi_package(x11 x11)
zuvi_package(zip libzip)
zuvi_package(zstd libzstd)
zuvi_plain_package(box2d -lbox2d)
zuvi_plain_package(json -lboost_json)
zuvi_plain_package(litehtml -llitehtml -lgumbo)

# A test program's every source includes Google Test, whose headers cost more than most tests: they are precompiled
# with the rest, with the options that the package asks for.
if(ZUVI_RELEASE)
  zuvi_precompile(-O2 ZUVI_TEST_OPTIONS ADD gmock/gmock.h gtest/gtest.h FLAGS ${gtest_CFLAGS_OTHER})
else()
  zuvi_precompile(-O0 ZUVI_TEST_OPTIONS ADD gmock/gmock.h gtest/gtest.h FLAGS ${gtest_CFLAGS_OTHER})
endif()
