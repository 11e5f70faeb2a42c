# The DataWindow control's edit and drop-down list: any keys, typed and pasted bytes and clicks.
vm_add_fuzz(edit SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/edit_fuzz.cpp LIBS vandrelmark_platform)
