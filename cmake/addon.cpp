// Anchors the add-on library vandrelmark_addon; its folders (service/, dropdown/, dialogs/, menus/, texts/)
// add the real sources.
