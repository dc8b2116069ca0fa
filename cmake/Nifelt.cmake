# Shared helpers for the project's CMake files.

# nifelt_library(name SOURCES ... DEPS ...)
# A static library of one folder; its headers are included as "folder/header.h" from the repo root.
function(nifelt_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  # The folder's headers join the sources so that Qt's moc finds every Q_OBJECT class.
  file(GLOB folder_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${ARG_SOURCES} ${folder_headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
endfunction()

# nifelt_test(name SOURCES ... DEPS ...)
# A GoogleTest program registered with ctest; widgets run on the offscreen platform.
function(nifelt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  if(NOT ARG_SOURCES MATCHES "test_main")
    target_link_libraries(${name} PRIVATE nifelt_test_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

include(GoogleTest)
