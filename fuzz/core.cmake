# The runtime's text functions, pattern test and display formats under arbitrary bytes.
vm_add_fuzz(core SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core_fuzz.cpp LIBS vandrelmark_platform)
