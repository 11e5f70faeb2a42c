# The expression language beside SQLite: four filter predicates over a million rows.
vm_add_bench(expr_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/expr_bench.cpp
    LIBS vandrelmark_platform SQLite::SQLite3)
