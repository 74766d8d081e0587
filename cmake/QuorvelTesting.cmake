# quorvel_add_test(<name> SOURCES <files...> LIBS <targets...> [TIMEOUT <s>] [ESCRITORIO])
# One Qt Test executable, run headless by CTest with a time limit; with
# ESCRITORIO, on a desktop of its own (tests/support/escritorio.sh: a virtual
# display with a window manager and the session and accessibility buses).
function(quorvel_add_test name)
  cmake_parse_arguments(QT "ESCRITORIO" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT QT_TIMEOUT)
    set(QT_TIMEOUT 120)
  endif()
  add_executable(${name} ${QT_SOURCES})
  quorvel_warnings(${name})
  target_link_libraries(${name} PRIVATE ${QT_LIBS} Qt6::Test Qt6::Widgets)
  target_compile_definitions(${name} PRIVATE
    QUORVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QUORVEL_PROGRAM_DIR="${QUORVEL_PROGRAM_DIR}"
    QUORVEL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set_target_properties(${name} PROPERTIES BUILD_RPATH "${QUORVEL_PROGRAM_DIR}")
  if(QT_ESCRITORIO)
    add_test(NAME ${name}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/support/escritorio.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES
      TIMEOUT ${QT_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=xcb;QUORVEL_TEST=1")
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      TIMEOUT ${QT_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUORVEL_TEST=1")
  endif()
endfunction()
