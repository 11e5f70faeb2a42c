// Text order for sorting: ASCII letters fold to lower case; ties are broken by the bytes themselves.
#include "platform/dw/text_order.h"

#include <algorithm>

namespace rt::dw {
namespace {
inline unsigned char Fold(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}
}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = Fold(static_cast<unsigned char>(a[i])), y = Fold(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    int c = a.compare(b);
    return c < 0 ? -1 : c > 0;
}

uint64_t FoldedPrefix56(std::string_view s) {
    uint64_t k = 0;
    for (size_t i = 0; i < 7; ++i) {
        k <<= 8;
        if (i < s.size()) k |= Fold(static_cast<unsigned char>(s[i]));
    }
    return k;
}

}  // namespace rt::dw
