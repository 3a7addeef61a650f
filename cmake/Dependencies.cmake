find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt pugixml)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng zlib)
# The digests by which the game proves each baked file; the bake writes them.
pkg_check_modules(Digest REQUIRED IMPORTED_TARGET libxxhash)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET icu-uc icu-i18n openal sndfile sqlite3 libcurl spdlog)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
