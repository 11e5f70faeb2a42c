# The DataWindow definition reader and Modify's command parser, fed any bytes.
vm_add_fuzz(dw_definition SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/dw_definition_fuzz.cpp LIBS vandrelmark_platform)
