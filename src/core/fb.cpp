#include "core/fb.h"

namespace game {

REGISTER_COMPONENT(fb);

void fb::describe(Schema<fb>& schema) {
    schema.field("page_id_number", &fb::page_id_number);
}

} // namespace game
