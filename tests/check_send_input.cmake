# Run at every build of the Windows tests: a test source that calls
# SendInput itself fails the build. Every test's real input goes through
# support/win32/front_input.cpp, which brings its target window to the
# front first and fails the step, naming the window, when it cannot.
file(GLOB_RECURSE sources "${TESTS_DIR}/*.cpp" "${TESTS_DIR}/*.h")
foreach(source ${sources})
  if(source MATCHES "/support/win32/front_input\\.cpp$")
    continue()
  endif()
  file(STRINGS "${source}" lines REGEX "SendInput[ \t]*\\(")
  set(calls "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*//")
      list(APPEND calls "${line}")
    endif()
  endforeach()
  if(calls)
    file(RELATIVE_PATH name "${TESTS_DIR}" "${source}")
    message(SEND_ERROR "${name} calls SendInput: send input through cFrontInput "
                       "(support/win32/front_input.h), which makes sure its target is in front")
  endif()
endforeach()
