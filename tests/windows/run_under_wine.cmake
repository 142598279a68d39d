# Runs the Windows host program on the extension's DLL under a headless Wine and compares what it
# prints with what the headless host shows for the same steps: the actions with their names, kinds
# and toggle states, the options menu in the Extensions menu, the option that moves it to a top-level
# menu run once, and after a restart the actions and both menus again. Once for the owner login,
# whose plug-in shortcuts are registered too, and once for another login: Wine answers GetUserNameW
# with $USER.
# Arguments: -DWINE= -DWINDOWS_HOST= -DLIBRARY= -DOWLHOST= -DWORK=
file(REMOVE_RECURSE "${WORK}/runs")
file(MAKE_DIRECTORY "${WORK}/runs")

# A prefix of its own inside the build tree, made once; no display, no Mono or Gecko installers.
set(wine_env WINEPREFIX=${WORK}/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= DISPLAY=)
if(NOT EXISTS "${WORK}/prefix/system.reg")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${wine_env} "${WINE}" wineboot --init
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT EXISTS "${WORK}/prefix/system.reg")
    message(FATAL_ERROR "wineboot could not make the prefix ${WORK}/prefix (${result})")
  endif()
endif()

function(owlhost out login)
  execute_process(COMMAND "${OWLHOST}" --login "${login}" --state-dir "${state}" ${ARGN}
                  OUTPUT_VARIABLE text ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "owlhost ${ARGN} failed (${result}): ${errors}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

foreach(login hpelmore editor)
  set(run "${WORK}/runs/${login}")
  set(state "${run}/state")
  file(WRITE "${run}/options-menu.scenario" "action OB_OPTIONSMENU\n")

  owlhost(actions "${login}" actions)
  owlhost(menu "${login}" menu "Main extensions")
  owlhost(ignored "${login}" run "${run}/options-menu.scenario")
  owlhost(restarted "${login}" actions)
  owlhost(menu_restarted "${login}" menu "Main extensions")
  owlhost(menu_top "${login}" menu ZAV)
  set(expected "== actions\n${actions}== menu Main extensions\n${menu}")
  string(APPEND expected "== actions after restart\n${restarted}== menu Main extensions\n${menu_restarted}")
  string(APPEND expected "== menu ZAV\n${menu_top}")
  file(WRITE "${run}/expected.txt" "${expected}")

  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${wine_env} USER=${login} LOGNAME=${login}
                          "${WINE}" "${WINDOWS_HOST}" "${LIBRARY}"
                  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE result)
  string(REPLACE "\r\n" "\n" actual "${actual}")
  file(WRITE "${run}/windows.txt" "${actual}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the Windows host failed for login ${login} (${result}):\n${errors}")
  endif()
  if(NOT actual STREQUAL expected)
    # The difference goes to the output as diff writes it; message() would re-wrap its lines.
    execute_process(COMMAND diff -u "${run}/expected.txt" "${run}/windows.txt")
    message(FATAL_ERROR "login ${login}: the Windows host sees otherwise than the headless host "
                        "(diff above: - headless host, + Windows)")
  endif()
  string(REGEX MATCHALL "[^\n]+" rows "${actions}")
  list(LENGTH rows count)
  message(STATUS "login ${login}: ${count} actions and the menus agree")
endforeach()
