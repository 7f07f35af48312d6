#include "engine/platform/text.h"
#include "engine/render/text_layout.h"
#include "localization/string_localized.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The screens show some texts upper-cased or title-cased, by the player's locale rather than by the game's language:
// a Turkish locale turns the "i" of any language into a dotted capital.
TEST(GlyphsTest, TheFontsDrawEveryTextInEveryLanguageLocaleAndCase) {
    for (const std::string_view locale : {"en_US", "tr_TR"}) {
        engine::set_locale(locale);
        for (const language_obj& language : string_localized::LIST_LANGUAGE_OBJ) {
            string_localized::language_selected = language.language_id;
            for (std::size_t key = 0; key < string_localized::key_count(); ++key) {
                const std::string_view text = string_localized::text(key);
                for (const std::string& shown : {std::string(text), engine::to_upper(text), engine::to_title(text)})
                    EXPECT_TRUE(engine::can_draw_text(shown)) << locale << ' ' << shown;
            }
        }
    }
    engine::set_locale("C");
    string_localized::language_selected = "English";
}

} // namespace
} // namespace game
