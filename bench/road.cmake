# The whole road through the add-on beside SQLite: load, switch on, open three panels, OK, sort.
if(TARGET vandrelmark_addon_fixture)
    vm_add_bench(road_bench
        SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/road_bench.cpp
        LIBS vandrelmark_addon_fixture vandrelmark_addon SQLite::SQLite3)
endif()
