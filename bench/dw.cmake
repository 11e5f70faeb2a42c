# The DataWindow engine beside SQLite: Filter, Sort and the distinct-value recipe on a million rows.
vm_add_bench(dw_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/dw_bench.cpp
    LIBS vandrelmark_platform SQLite::SQLite3)
# Grids of many columns read, laid out and given a row, beside SQLite's table of as many columns.
vm_add_bench(wide_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/wide_bench.cpp
    LIBS vandrelmark_platform SQLite::SQLite3)
