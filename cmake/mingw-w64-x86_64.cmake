# Cross toolchain: Windows x86-64 with the POSIX-threads MinGW-w64 compilers
# (the -win32 variants have no std::thread or std::mutex).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Links by LLD when it is there: GNU ld takes a minute for each large test
# program of the Debug build, LLD a second. The driver has GNU ld's path
# built in, so the linker is named through a specs file (LLD takes the same
# options in its MinGW mode); the LTO plugin's options are GNU ld's own.
find_program(TARVENOL_LLD ld.lld)
if(TARVENOL_LLD)
  foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fno-use-linker-plugin -specs=${CMAKE_CURRENT_LIST_DIR}/lld.specs")
  endforeach()
endif()
