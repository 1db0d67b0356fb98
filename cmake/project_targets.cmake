# Compile options of the project's own code.
function(project_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    # The gcc build is the gate; the clang fuzzing build only warns.
    if(NOT TESMAR_FUZZ)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# project_library(NAME LIBS <deps...> TEST_LIBS <deps...>)
# A static library of the .cpp/.h/.qrc files of the calling folder and its sub-folders, tests/
# folders and sub-folders with a CMakeLists.txt of their own (libraries of their own, listed in
# TESMAR_FOLDERS) left out. Includes name a header by its path from the folder.
#
# Headers in impl/ folders are private: the library and its tests see the whole folder, other
# targets see only a folder of links to the remaining headers.
#
# Every tests/tst_*.cpp at any depth is a test program of its own, named after the file and
# linked with NAME_internal (the library with its private headers). A tests/ folder with its
# own CMakeLists.txt declares its targets itself.
function(project_library name)
    cmake_parse_arguments(ARG "" "" "LIBS;TEST_LIBS" ${ARGN})
    set(root ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.cpp ${root}/*.h
         ${root}/*.qrc)
    file(GLOB_RECURSE nested_lists RELATIVE ${root} ${root}/*/CMakeLists.txt)
    set(nested_folders)
    foreach(nested_list IN LISTS nested_lists)
        if(NOT nested_list MATCHES "(^|/)tests/")
            get_filename_component(nested_folder ${nested_list} DIRECTORY)
            list(APPEND nested_folders ${nested_folder}/)
        endif()
    endforeach()
    set(own_files)
    foreach(file IN LISTS files)
        set(is_nested FALSE)
        foreach(nested_folder IN LISTS nested_folders)
            string(FIND ${file} ${nested_folder} position)
            if(position EQUAL 0)
                set(is_nested TRUE)
            endif()
        endforeach()
        if(NOT is_nested)
            list(APPEND own_files ${file})
        endif()
    endforeach()
    set(files ${own_files})
    list(SORT files)
    set(sources)
    set(public_headers)
    set(test_sources)
    foreach(file IN LISTS files)
        if(file MATCHES "(^|/)tests/")
            if(file MATCHES "(^|/)tests/tst_[^/]*\\.cpp$")
                list(APPEND test_sources ${file})
            endif()
            continue()
        endif()
        list(APPEND sources ${root}/${file})
        if(file MATCHES "\\.h$" AND NOT file MATCHES "(^|/)impl/")
            list(APPEND public_headers ${file})
        endif()
    endforeach()
    if(NOT sources MATCHES "\\.cpp")
        return()
    endif()

    set(public_root ${CMAKE_CURRENT_BINARY_DIR}/public_include)
    file(REMOVE_RECURSE ${public_root})
    foreach(header IN LISTS public_headers)
        get_filename_component(header_dir ${public_root}/${header} DIRECTORY)
        file(MAKE_DIRECTORY ${header_dir})
        file(CREATE_LINK ${root}/${header} ${public_root}/${header} SYMBOLIC)
    endforeach()

    add_library(${name} ${TESMAR_LIBRARY_TYPE} ${sources})
    target_include_directories(${name} PRIVATE ${root} INTERFACE ${public_root})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    project_warnings(${name})
    # The moc step of Ninja builds reruns only for files it has seen before: when the list of
    # files changes, its stamp goes so that it looks at every header again.
    set(file_list_path ${CMAKE_CURRENT_BINARY_DIR}/${name}_files.txt)
    set(old_file_list)
    if(EXISTS ${file_list_path})
        file(READ ${file_list_path} old_file_list)
    endif()
    if(NOT old_file_list STREQUAL "${files}")
        file(WRITE ${file_list_path} "${files}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()

    add_library(${name}_internal INTERFACE)
    target_include_directories(${name}_internal INTERFACE ${root})
    target_link_libraries(${name}_internal INTERFACE ${name})

    if(NOT TESMAR_BUILD_TESTS)
        return()
    endif()
    set(own_test_folders)
    foreach(test_source IN LISTS test_sources)
        get_filename_component(test_folder ${test_source} DIRECTORY)
        if(EXISTS ${root}/${test_folder}/CMakeLists.txt)
            if(NOT test_folder IN_LIST own_test_folders)
                list(APPEND own_test_folders ${test_folder})
                add_subdirectory(${test_folder})
            endif()
            continue()
        endif()
        get_filename_component(test_name ${test_source} NAME_WE)
        project_qtest(${test_name} SOURCES ${root}/${test_source}
                      LIBS ${name}_internal ${ARG_TEST_LIBS})
    endforeach()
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
    # QT_NO_GLIB: the event loop the server program runs on every thread.
    set_tests_properties(${name} PROPERTIES TIMEOUT 300
                         ENVIRONMENT
                         "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1;QT_NO_GLIB=1")
endfunction()

# project_test_uses_server_program(TARGET): the test starts the server program, whose path
# TESMAR_SERVER_APP_PATH names; it is built before the test.
function(project_test_uses_server_program target)
    target_compile_definitions(${target} PRIVATE
                               TESMAR_SERVER_APP_PATH="$<TARGET_FILE:tesmar_server_app>")
    add_dependencies(${target} tesmar_server_app)
endfunction()
