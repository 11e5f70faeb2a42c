# Build flags and the helpers every folder uses to declare tests, benchmarks and fuzz targets.

macro(vm_set_common_flags)
    add_compile_options(-Wall -Wextra)
    if(VM_WERROR)
        add_compile_options(-Werror)
    endif()
    if(VM_SANITIZE)
        add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
        add_link_options(-fsanitize=address,undefined)
    endif()
    if(VM_FUZZ)
        if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            message(FATAL_ERROR "VM_FUZZ needs clang++")
        endif()
        add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                            -fno-sanitize-recover=all)
        add_link_options(-fsanitize=address,undefined)
    endif()
endmacro()

# vm_add_subdirectories(dir...): add_subdirectory for each dir that has a CMakeLists.txt.
macro(vm_add_subdirectories)
    foreach(dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endmacro()

# vm_layer_includes(TARGET DIR...): TARGET compiles, and its users compile, against a folder of the build
# tree that holds links to the source folders DIR... only (platform/core, filterlogic, ...): the include
# "platform/ui/window.h" in a target that may not see platform/ui is then a file not found.
function(vm_layer_includes target)
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    foreach(dir ${ARGN})
        get_filename_component(parent ${root}/${dir} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        if(NOT IS_SYMLINK ${root}/${dir})
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# vm_include_parts(): includes every *.cmake file of the current folder, so that each subsystem keeps its
# benchmarks or fuzz targets in a file of its own (bench/expr.cmake, fuzz/dw.cmake).
macro(vm_include_parts)
    file(GLOB _vm_parts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
    list(SORT _vm_parts)
    foreach(part ${_vm_parts})
        include(${part})
    endforeach()
endmacro()

# vm_add_test(NAME SOURCES src... [LIBS lib...]): a GoogleTest program whose tests ctest runs one by one.
function(vm_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# vm_add_bench(NAME SOURCES src... [LIBS lib...]): a Google Benchmark program. Built by the tests, not run.
function(vm_add_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()

# vm_add_fuzz(NAME SOURCES src... [LIBS lib...]): a libFuzzer target, fuzz/fuzz_NAME in the build tree.
function(vm_add_fuzz name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(fuzz_${name} ${ARG_SOURCES})
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()
