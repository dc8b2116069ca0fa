# Shared helpers for the project's CMake files.
#
# Source lists: a folder that is one library or one program takes every source file directly in
# it (nifelt_library, nifelt_program); a folder with several programs (tests/, bench/) names each
# program's files. A folder the build expects and cannot find stops the configuration.

# Every .cpp, .h and .qrc file directly in the current folder except the named ones; an error
# when there is none.
function(nifelt_folder_sources out)
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(except ${ARGN})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${except})
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR} has no source files")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# nifelt_subdirectories(dir ...): adds each folder; a missing folder or CMakeLists.txt is an error.
function(nifelt_subdirectories)
  foreach(dir ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt is missing")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()

# nifelt_library(name [EXCEPT file ...] DEPS ...)
# The static library of one folder; its headers are included as "folder/header.h" from the repo
# root. The headers join the sources so that Qt's moc finds every Q_OBJECT class.
function(nifelt_library name)
  cmake_parse_arguments(ARG "" "" "EXCEPT;DEPS" ${ARGN})
  nifelt_folder_sources(sources ${ARG_EXCEPT})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  nifelt_record_links(${name})
endfunction()

# nifelt_record_links(name): writes the folder of target name and what it links, a line each, to
# links/name.txt in the build folder, for the test of what each folder may use.
function(nifelt_record_links name)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/links/${name}.txt
    CONTENT "${folder}\n$<JOIN:$<TARGET_PROPERTY:${name},LINK_LIBRARIES>,\n>\n")
endfunction()

# nifelt_module(name SOURCES ... DEPS ...): a part of the program it loads when first wanted, the
# file name.so built beside the program (so the build folder's program finds it) and installed in
# lib/nifelt; only its one factory function is visible.
function(nifelt_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON PREFIX "" SUFFIX ".so" CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)
  nifelt_record_links(${name})
  install(TARGETS ${name} LIBRARY DESTINATION lib/nifelt)
endfunction()

# nifelt_program(name DEPS ...): the program of one folder.
function(nifelt_program name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  nifelt_folder_sources(sources)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  nifelt_record_links(${name})
endfunction()

# nifelt_sanitized_library(name): name_asan, the same library built with AddressSanitizer and
# UndefinedBehaviorSanitizer; it links the sanitized copies of the project libraries it uses,
# which must have been made first.
function(nifelt_sanitized_library name)
  get_target_property(sources ${name} SOURCES)
  get_target_property(deps ${name} LINK_LIBRARIES)
  set(sanitized_deps)
  foreach(dep ${deps})
    if(dep MATCHES "^nifelt_")
      if(NOT TARGET ${dep}_asan)
        message(FATAL_ERROR "${name}_asan needs ${dep}_asan: make it first")
      endif()
      list(APPEND sanitized_deps ${dep}_asan)
    else()
      list(APPEND sanitized_deps ${dep})
    endif()
  endforeach()
  add_library(${name}_asan STATIC EXCLUDE_FROM_ALL ${sources})
  target_include_directories(${name}_asan PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_asan PUBLIC ${sanitized_deps})
  set(flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(${name}_asan PUBLIC ${flags})
  target_link_options(${name}_asan PUBLIC -fsanitize=address,undefined)
  set_target_properties(${name}_asan PROPERTIES AUTOMOC ON AUTORCC ON)
endfunction()

# nifelt_test(name SOURCES ... DEPS ... [CORE])
# A GoogleTest program registered with ctest. Widget tests run on the offscreen platform with a
# QApplication; CORE programs get a QCoreApplication and link no widget library.
function(nifelt_test name)
  cmake_parse_arguments(ARG "CORE" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  if(ARG_CORE)
    target_link_libraries(${name} PRIVATE nifelt_test_main_core)
  elseif(NOT ARG_SOURCES MATCHES "test_main")
    target_link_libraries(${name} PRIVATE nifelt_test_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
