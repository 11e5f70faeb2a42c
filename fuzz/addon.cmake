# The add-on's filter building: typed values must never change what a built filter does.
vm_add_fuzz(conditions SOURCES conditions_fuzz.cpp LIBS vandrelmark_addon)
