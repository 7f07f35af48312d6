#include "engine/platform/text.h"
#include "engine/render/text_layout.h"
#include "localization/string_localized.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GlyphsTest, TheFontsDrawEveryTextInEveryLanguageAndCase) {
    for (const language_obj& language : string_localized::LIST_LANGUAGE_OBJ) {
        string_localized::language_selected = language.language_id;
        for (std::size_t key = 0; key < string_localized::key_count(); ++key) {
            const std::string_view text = string_localized::text(key);
            EXPECT_TRUE(engine::can_draw_text(text) && engine::can_draw_text(engine::to_upper(text))) << text;
        }
    }
    string_localized::language_selected = "English";
}

} // namespace
} // namespace game
