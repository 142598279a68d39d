# The Windows build, checked from the Linux build: the extension and the Windows host program are
# cross-built with MinGW-w64 in build/.../windows (a second configure with
# cmake/mingw-w64-x86_64.cmake, driven as an external project), then the DLL's imports and exports
# are checked and the host program runs it under Wine. Without the cross-compiler or Wine the tests
# say so and count as skipped.
find_program(OB_MINGW_CXX x86_64-w64-mingw32-g++-posix)
find_program(OB_MINGW_OBJDUMP x86_64-w64-mingw32-objdump)
find_program(OB_WINE NAMES wine wine64 PATHS /usr/lib/wine)

set(OB_WINDOWS_DIR "${CMAKE_BINARY_DIR}/windows")
set(OB_WINDOWS_DLL "${OB_WINDOWS_DIR}/reaper_Owlbridge-x64.dll")

if(OB_MINGW_CXX AND OB_MINGW_OBJDUMP)
  include(ExternalProject)
  ExternalProject_Add(owlbridge_windows
    SOURCE_DIR "${PROJECT_SOURCE_DIR}"
    BINARY_DIR "${OB_WINDOWS_DIR}"
    PREFIX "${CMAKE_BINARY_DIR}/windows-project"
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
               -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS "${OB_WINDOWS_DLL}" "${OB_WINDOWS_DIR}/owlbridge_windows_host.exe")

  add_test(NAME windows_dll_imports_and_exports
    COMMAND "${CMAKE_COMMAND}" -DLIBRARY=${OB_WINDOWS_DLL} -DOBJDUMP=${OB_MINGW_OBJDUMP}
            -P "${CMAKE_CURRENT_LIST_DIR}/check_dll.cmake")
  if(OB_WINE)
    add_test(NAME windows_dll_under_wine
      COMMAND "${CMAKE_COMMAND}" -DWINE=${OB_WINE} -DWINDOWS_HOST=${OB_WINDOWS_DIR}/owlbridge_windows_host.exe
              -DLIBRARY=${OB_WINDOWS_DLL} -DOWLHOST=$<TARGET_FILE:owlhost> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/wine
              -P "${CMAKE_CURRENT_LIST_DIR}/run_under_wine.cmake")
  else()
    add_test(NAME windows_dll_under_wine
      COMMAND "${CMAKE_COMMAND}" -E echo "skipped: Wine is not installed (scripts/install-deps.sh installs wine and wine64)")
    set_tests_properties(windows_dll_under_wine PROPERTIES SKIP_REGULAR_EXPRESSION "skipped:")
  endif()
else()
  foreach(name windows_dll_imports_and_exports windows_dll_under_wine)
    add_test(NAME ${name} COMMAND "${CMAKE_COMMAND}" -E echo
      "skipped: no MinGW-w64 cross-compiler (x86_64-w64-mingw32-g++-posix); scripts/install-deps.sh installs g++-mingw-w64-x86-64-posix")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped:")
  endforeach()
endif()
