# Compile options of the project's own code.
function(project_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    # The gcc build is the gate; the clang fuzzing build only warns.
    if(NOT TESMAR_FUZZ)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# project_library(NAME LIBS <deps...>)
# A static library of the .cpp/.h files of the calling folder; its tests are the
# tests/tst_*.cpp files beside it, one executable each.
function(project_library name)
    cmake_parse_arguments(ARG "" "" "LIBS;TEST_LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    if(NOT sources MATCHES "\\.cpp")
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    project_warnings(${name})
    if(TESMAR_BUILD_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
            add_subdirectory(tests)
        else()
            file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_*.cpp)
            foreach(test_source IN LISTS test_sources)
                get_filename_component(test_name ${test_source} NAME_WE)
                project_qtest(${test_name} SOURCES ${test_source} LIBS ${name} ${ARG_TEST_LIBS})
            endforeach()
        endif()
    endif()
endfunction()

# project_qtest(NAME SOURCES <files...> LIBS <deps...>)
function(project_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support Qt6::Test)
    project_warnings(${name})
    # A clone in another folder builds the same object files and hits the cache.
    set_target_properties(${name} PROPERTIES QT_TESTCASE_BUILDDIR ".")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1")
endfunction()
