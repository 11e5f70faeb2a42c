# Turns one DataWindow definition (.srd) into a C++ source that holds its text as a byte array.
# Run as: cmake -DIN=file.srd -DOUT=file.cpp -DNAME=d_name -P embed.cmake
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
       "\\1\n    " bytes "${bytes}")
file(WRITE "${OUT}.tmp"
"// Generated from ${NAME}.srd by dataobjects/embed.cmake; do not edit.
#include <string_view>

namespace vandrelmark::detail {
namespace {
const unsigned char kBytes[] = {
    ${bytes}0x00};
}  // namespace
std::string_view Definition_${NAME}() {
    return std::string_view(reinterpret_cast<const char*>(kBytes), ${size});
}
}  // namespace vandrelmark::detail
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
