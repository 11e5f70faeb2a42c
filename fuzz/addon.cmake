# The add-on's filter building: typed values must never change what a built filter does.
vm_add_fuzz(conditions SOURCES conditions_fuzz.cpp LIBS vandrelmark_addon)
# The add-on as people and hosts use it: any sequence of their actions keeps the rows, the filter, the focus
# and the panel sound, and shows the rows the user asked for. It runs on the scripted host of the suites.
vm_add_fuzz(addon_roads
    SOURCES addon_roads_fuzz.cpp roads/grid.cpp roads/conditions.cpp roads/oracle.cpp roads/value_list.cpp
            roads/asked.cpp roads/host_code.cpp roads/rules.cpp
            ${CMAKE_SOURCE_DIR}/tests/support/host_fixture.cpp
            ${CMAKE_SOURCE_DIR}/tests/support/addon_host.cpp
    LIBS vandrelmark_addon)
