# A room is a folder with a CMakeLists.txt of its own. It is one target, named after its path
# (src/platform/display is platform_display), and it sees only the headers of the rooms it names.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

# Adds every room below the given top-level folders.
function(korvana_add_rooms)
    foreach(top IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            get_filename_component(folder ${list} DIRECTORY)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# Sets `path` (as includes spell it), `name` and `sources`: the .cpp files below the current folder that belong to no
# inner room. A main.cpp belongs to a program and is left out.
macro(korvana_survey)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^src/" "" path ${path})
    string(REPLACE "/" "_" name ${path})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE inner_rooms RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(FILTER inner_rooms INCLUDE REGEX "/")
    foreach(inner IN LISTS inner_rooms)
        get_filename_component(inner ${inner} DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${inner}/")
    endforeach()
    list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
endmacro()

# Gives the target an include root that holds nothing but a link to the current folder.
function(korvana_expose target scope path)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${path} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# Links a list of targets; an entry "pkg:NAME" is the pkg-config package of that name.
function(korvana_link target scope)
    foreach(library IN LISTS ARGN)
        if(library MATCHES "^pkg:(.+)")
            set(package ${CMAKE_MATCH_1})
            string(MAKE_C_IDENTIFIER ${package} id)
            if(NOT TARGET PkgConfig::${id})
                pkg_check_modules(${id} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
            endif()
            set(library PkgConfig::${id})
        endif()
        target_link_libraries(${target} ${scope} ${library})
    endforeach()
endfunction()

# korvana_room([USES rooms and libraries that its headers need] [PRIVATE those that only its sources need])
function(korvana_room)
    cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
    korvana_survey()
    if(sources)
        add_library(${name} STATIC ${sources})
        korvana_expose(${name} PUBLIC ${path})
        korvana_link(${name} PUBLIC ${arg_USES})
        korvana_link(${name} PRIVATE ${arg_PRIVATE})
    else()
        add_library(${name} INTERFACE)
        korvana_expose(${name} INTERFACE ${path})
        korvana_link(${name} INTERFACE ${arg_USES})
    endif()
endfunction()

# korvana_program(NAME USES ...) builds the folder's main.cpp.
function(korvana_program program)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    add_executable(${program} main.cpp)
    korvana_link(${program} PRIVATE ${arg_USES})
endfunction()

# korvana_tests(USES ...) builds the folder's tests into one program, build/<preset>/tests_<path>.
function(korvana_tests)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    korvana_survey()
    add_executable(${name} ${sources})
    korvana_expose(${name} PRIVATE ${path})
    korvana_link(${name} PRIVATE ${arg_USES} GTest::gmock GTest::gtest_main)
    # Tests spend their time in the code under test, and optimising their own only slows the build.
    target_compile_options(${name} PRIVATE -O0)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES LABELS ${name})
endfunction()
