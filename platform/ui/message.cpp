// The Message object's fields by kind.
#include "platform/ui/message.h"

namespace rt::ui {

void Message::Set(const Parm& parm) {
    switch (parm.index()) {
        case 0:
            DoubleParm = std::get<0>(parm);
            break;
        case 1:
            StringParm = std::get<1>(parm);
            break;
        default:
            PowerObjectParm = std::get<2>(parm);
            break;
    }
}

}  // namespace rt::ui
