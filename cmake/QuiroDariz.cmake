# Shared build helpers. Each folder's sources are collected by glob, so adding
# a file never means editing a list that several people touch.

# qd_add_library(<target> <STATIC|SHARED> DIRS <dir>... [LIBS <lib>...])
# Builds the sources of the given folders (recursively), leaving out main.cpp.
function(qd_add_library target kind)
    cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
    set(sources)
    foreach(dir ${ARG_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} ${kind} ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# qd_add_tests(<folder under tests/> LIBS <lib>... [LABELS <label>...])
# One test program per test_*.cpp file in the folder and its sub-folders,
# registered with CTest test by test; *.cpp files in the folder's helpers/
# join every program there, and "helpers/..." includes resolve from any depth.
function(qd_add_tests folder)
    cmake_parse_arguments(ARG "" "" "LIBS;LABELS" ${ARGN})
    set(dir ${CMAKE_SOURCE_DIR}/tests/${folder})
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${dir}/test_*.cpp)
    file(GLOB helper_sources CONFIGURE_DEPENDS ${dir}/helpers/*.cpp)
    string(REPLACE "/" "_" prefix ${folder})
    foreach(source ${test_sources})
        get_filename_component(name ${source} NAME_WE)
        get_filename_component(source_dir ${source} DIRECTORY)
        file(RELATIVE_PATH sub ${dir} ${source_dir})
        set(target ${prefix})
        if(sub)
            string(REPLACE "/" "_" sub ${sub})
            string(APPEND target _${sub})
        endif()
        string(APPEND target _${name})
        add_executable(${target} ${source} ${helper_sources})
        target_include_directories(${target} PRIVATE ${dir})
        target_link_libraries(${target} PRIVATE qd_test_main ${ARG_LIBS})
        target_compile_definitions(${target} PRIVATE
            QD_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
            QD_TEST_SHOTS_DIR="${CMAKE_BINARY_DIR}/test-shots")
        set(labels ${prefix} ${ARG_LABELS})
        # Listed when ctest starts, not after each link, so a loaded machine
        # cannot fail the build by a slow listing.
        gtest_discover_tests(${target}
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            PROPERTIES LABELS "${labels}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endforeach()
endfunction()

# qd_add_benchmarks(LIBS <lib>...)
# One benchmark program per bench_*.cpp file in bench/; a file without a
# main of its own gets the shared one, which makes the Qt application.
function(qd_add_benchmarks)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    add_library(qd_bench_main STATIC ${CMAKE_SOURCE_DIR}/bench/support/BenchMain.cpp)
    target_link_libraries(qd_bench_main PUBLIC benchmark::benchmark Qt6::Widgets qd_common)
    file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/bench_*.cpp)
    foreach(source ${bench_sources})
        get_filename_component(name ${source} NAME_WE)
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
        file(READ ${source} content)
        string(FIND "${content}" "int main(" own_main)
        if(own_main EQUAL -1)
            target_link_libraries(${name} PRIVATE qd_bench_main)
        endif()
    endforeach()
endfunction()

# qd_copy_program_data(<name> SOURCE <folder> DESTINATION <folder>
#     [PROGRAM <target>] [SUBFOLDER <folder>] [BESIDE <file>...] [EXCLUDE <regex>...])
# Copies every file below SOURCE into DESTINATION (into its SUBFOLDER, when
# given, except the BESIDE files), keeping the sub-folders; files whose
# relative path matches an EXCLUDE expression stay behind. Copied again
# whenever a file there changes; the target <name> does the copying and
# PROGRAM, when it exists, depends on it.
function(qd_copy_program_data name)
    cmake_parse_arguments(ARG "" "SOURCE;DESTINATION;PROGRAM;SUBFOLDER" "BESIDE;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARG_SOURCE}/*)
    set(outputs)
    foreach(file ${files})
        file(RELATIVE_PATH relative ${ARG_SOURCE} ${file})
        set(skip FALSE)
        foreach(pattern ${ARG_EXCLUDE})
            if(relative MATCHES "${pattern}")
                set(skip TRUE)
            endif()
        endforeach()
        if(skip)
            continue()
        endif()
        if(ARG_SUBFOLDER AND NOT relative IN_LIST ARG_BESIDE)
            set(target_file ${ARG_DESTINATION}/${ARG_SUBFOLDER}/${relative})
        else()
            set(target_file ${ARG_DESTINATION}/${relative})
        endif()
        list(APPEND outputs ${target_file})
        add_custom_command(OUTPUT ${target_file}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${target_file}
            DEPENDS ${file} VERBATIM)
    endforeach()
    add_custom_target(${name} ALL DEPENDS ${outputs})
    if(ARG_PROGRAM AND TARGET ${ARG_PROGRAM})
        add_dependencies(${ARG_PROGRAM} ${name})
    endif()
endfunction()
