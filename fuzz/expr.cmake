# The expression language: arbitrary bytes compiled and, when they compile, evaluated over a small table.
vm_add_fuzz(expr SOURCES expr_fuzz.cpp LIBS vandrelmark_platform)
