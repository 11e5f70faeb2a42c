// Writing counts for people.
#include "demo/counts.h"

#include "platform/core/format.h"

namespace vandrelmark::demo {

// Turns a count into text through one shared format, built on the first call; Counted adds the
// singular noun for exactly 1.
std::string Grouped(int64_t n) {
    static const rt::DisplayFormat kThousands("#,##0");
    std::string out;
    kThousands.AppendInteger(n, out);
    return out;
}

std::string Counted(int64_t n, const std::string& one, const std::string& many) {
    return Grouped(n) + " " + (n == 1 ? one : many);
}

}  // namespace vandrelmark::demo
