# Cross build of the 32-bit Windows DLL with Debian's MinGW-w64 i686 compilers.
# The posix-threads variant provides std::thread and thread_local.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(ORLU_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${ORLU_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORLU_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORLU_MINGW_TRIPLET}-windres)

# Libraries and headers come from the MinGW tree only; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ORLU_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Doubles computed in SSE2 registers, as on x86-64: with the x87 unit's
# extended precision a cent threshold such as (v * 0.07 - 1) * 100 can
# truncate differently, so the same case would give other findings.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
