# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads).
# Used both to build Qt for Windows (packaging/windows/build-qt.sh) and to
# build Tempello.exe against that Qt (./dev.sh windows).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(TEMPELLO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TEMPELLO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TEMPELLO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TEMPELLO_MINGW_TRIPLET}-windres)

# The Windows Qt lives in its own prefix; the toolchain file is read again for
# every try_compile, which needs to see it too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TEMPELLO_QT_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${TEMPELLO_MINGW_TRIPLET})
if(TEMPELLO_QT_WINDOWS_PREFIX)
    list(PREPEND CMAKE_FIND_ROOT_PATH ${TEMPELLO_QT_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
