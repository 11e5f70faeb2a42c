// Placeholders for the panel's value list and filter building, so that the add-on links until their
// own files define them.
#include "dropdown/u_vandrelmark_dropdown.h"

namespace vandrelmark {

// Replaced by the custom filter request.
int u_vandrelmark_dropdown::of_customfilter(const NString&, const NString&, const NString&, const NString&,
                                            const NString&) {
    return -1;
}

}  // namespace vandrelmark
