/*
 * Registers the component and opens two of its fields to the schema.
 */
#include "core/fb.h"

#include "engine/ui/text.h"

namespace game {

REGISTER_COMPONENT(fb);

void fb::describe(Schema<fb>& schema) {
    schema.field("test_txt", &fb::test_txt);
    schema.field("page_id_number", &fb::page_id_number);
}

} // namespace game
