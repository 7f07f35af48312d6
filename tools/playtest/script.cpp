/*
 * Reads a script line by line and carries out each line as one command. `run_line` splits off the
 * first word, looks it up in `commands` and calls the function found there, which takes its own
 * arguments from the same `Words`; whatever is left over is an error. Commands report failure by
 * throwing, and `run_script` adds the place and stops. Results go to standard output, one line for
 * each item.
 */
#include "playtest/script.h"

#include "core/game.h"
#include "engine/content/scenes.h"
#include "engine/platform/text.h"
#include "engine/render/screen.h"
#include "localization/string_localized.h"
#include "playtest/drive.h"
#include "playtest/monkey.h"
#include "playtest/words.h"

#include <fmt/format.h>

#include <fstream>
#include <map>

namespace game {
namespace {

// Takes a key, a type and a value, as in "set coins int 500". The type decides how the value is
// read, so it must come before it.
void set(Playtest&, Words& words) {
    const std::string key = words.text();
    const std::string type = words.text();
    if (type == "int") return settings::set_int(key, words.integer());
    if (type == "float") return settings::set_float(key, static_cast<float>(words.number()));
    if (type == "string") return settings::set_string(key, words.text());
    throw Error(fmt::format("\"{}\" is not int, float or string", type));
}

void get(Playtest&, Words& words) {
    const std::string key = words.text();
    fmt::print("{}={}\n", key, settings::as_text(key));
}

// The points are read in statements of their own because the order in which a call's arguments are
// evaluated is not fixed, and `words` hands them out in turn.
void drag(Playtest& playtest, Words& words) {
    const Vec2 from = words.point();
    const Vec2 to = words.point();
    playtest.drag(from, to, words.seconds());
}

// Takes a style, a time and optionally a target that ends the run early, as in "drive careful 60
// until" and a target. The result is printed before the target is checked, so a failing line still
// shows how the run went.
void drive_race(Playtest& playtest, Words& words) {
    static const std::map<std::string, DriveStyle, std::less<>> styles{{"careful", DriveStyle::careful},
                                                                       {"flat-out", DriveStyle::flat_out},
                                                                       {"reverse", DriveStyle::reverse},
                                                                       {"still", DriveStyle::still}};
    const std::string style = words.text();
    const auto found = styles.find(style);
    if (found == styles.end()) throw Error(fmt::format("\"{}\" is not careful, flat-out, reverse or still", style));
    const double seconds = words.seconds();
    std::optional<Target> awaited;
    if (!words.empty()) {
        if (words.text() != "until") throw Error("what follows the seconds is \"until\" and a target");
        awaited = words.target();
    }
    // Dereferences `awaited`, so it may be called only when a target was given; without one,
    // `drive` gets an empty function. A text counts as soon as it is visible, even beneath a
    // dialog, while an object must also be free to touch.
    const auto is_seen = [&] {
        return awaited->is_text ? playtest.shows(awaited->name) : playtest.can_reach(*awaited);
    };
    const DriveResult result =
        drive(playtest, found->second, seconds, awaited ? std::function<bool()>(is_seen) : nullptr);
    // The distance is rounded down first, since the format alone would round to the nearest: 99.7
    // prints as 99, not 100.
    fmt::print("ending={} distance={:.0f} seconds={:.1f} longest_flight={:.2f} stars={} sink={:.3f} shake={:.3f} "
               "left_course={}\n",
               result.ending, std::floor(result.distance), result.seconds, result.longest_flight, result.stars,
               result.deepest_sink, result.largest_shake, result.left_course ? "yes" : "no");
    // The run may also have stopped at an ending or when its time was up, so the target is looked
    // for once more.
    if (awaited && !is_seen()) throw Error(fmt::format("\"{}\" did not come in sight", awaited->name));
}

void resize(Playtest& playtest, Words& words) {
    const int width = words.integer();
    const int height = words.integer();
    if (width < 1 || height < 1) throw Error("a size is at least 1");
    Screen::get().set_resolution(width, height, false);
    // Lets the game run once at the new size before the next command looks for anything.
    playtest.frame();
}

// Writes each line break inside a text as a backslash and an n, so that one text stays on one line
// of output. The search can go on from the same place because the replacement contains no line
// break.
void print_texts(Playtest& playtest, Words&) {
    for (std::string text : playtest.texts()) {
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
            text.replace(at, 1, "\\n");
        fmt::print("{}\n", text);
    }
}

// Adds the object itself and everything below it to the two totals, which the caller must set to 0
// first.
void count_objects(const Object& object, int& objects, std::size_t& components) {
    ++objects;
    components += object.component_list().size();
    for (const Object* child : object.children()) count_objects(*child, objects, components);
}

/// What a leak would make grow.
void print_census(Playtest&, Words&) {
    int objects = 0;
    std::size_t components = 0;
    for (const auto& root : World::get().roots()) count_objects(*root, objects, components);
    // This file exists on Linux. Where it cannot be opened, the loop does not run and the memory
    // is printed as "?".
    std::ifstream status("/proc/self/status");
    std::string resident = "?";
    // The name with its colon is 6 characters long, so the search for the value starts behind it:
    // "VmRSS:", a tab and "51200 kB" give "51200 kB".
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) resident = line.substr(line.find_first_not_of(" \t", 6));
    fmt::print("objects={} components={} resident={}\n", objects, components, resident);
}

// Prints every key in every language by switching the game's selected language, which
// `string_localized::text` goes by. The selection is copied first and put back at the end, so that
// the game goes on in its own language.
void print_strings(Playtest&, Words&) {
    const std::string selected = string_localized::language_selected;
    for (std::size_t key = 0; key < string_localized::key_count(); ++key)
        for (const language_obj& language : string_localized::LIST_LANGUAGE_OBJ) {
            string_localized::language_selected = language.language_id;
            fmt::print("{}\t{}\t{}\n", string_localized::key_name(key), language.language_id,
                       string_localized::text(key));
        }
    string_localized::language_selected = selected;
}

// Accepts the same text or the same number, so a stored "1.50" meets a wanted "1.5". The test that
// `number` has a value matters: two texts that are not numbers both parse to nothing, and would
// otherwise compare as equal.
void expect_setting(const std::string& key, const std::string& wanted) {
    const std::string stored = settings::as_text(key);
    const std::optional<double> number = parse_number(stored);
    if (stored != wanted && !(number && number == parse_number(wanted)))
        throw Error(fmt::format("\"{}\" is \"{}\"", key, stored));
}

// The second word is read as a target for every check, though "scene" and "setting" use only its
// name. "setting" then takes a third word, the wanted value.
void expect(Playtest& playtest, Words& words) {
    const std::string what = words.text();
    const Target target = words.target();
    const std::string& subject = target.name;
    if (what == "text" || what == "no-text") {
        // One comparison serves both checks: "text" fails when the subject is not shown, "no-text"
        // when it is.
        if (playtest.shows(subject) != (what == "text"))
            throw Error(fmt::format("the screen shows \"{}\"", fmt::join(playtest.texts(), "\", \"")));
    } else if (what == "scene") {
        if (active_scene() != subject) throw Error(fmt::format("the scene is \"{}\"", active_scene()));
    } else if (what == "setting") {
        expect_setting(subject, words.text());
    } else if (what == "reachable") {
        // Called for its exception, which names the reason; the position is not needed.
        playtest.locate(target);
    } else if (what == "unreachable") {
        if (playtest.can_reach(target)) throw Error("it can be touched");
    } else {
        throw Error(fmt::format("there is no check \"{}\"", what));
    }
}

// `run` is a plain function pointer, so a lambda in the table below can capture nothing and gets
// all it needs from its two arguments.
struct Command {
    std::string_view name;
    void (*run)(Playtest&, Words&);
};

// "wait" and "stall" differ in the number of frames: at 60 a second, "wait 2" runs 120 ordinary
// frames, and "stall 2" a single one that lasts two seconds. "skip-time" moves the calendar and
// runs no frame.
constexpr Command commands[] = {
    {"set", set},
    {"get", get},
    {"restart", [](Playtest& playtest, Words&) { playtest.restart(); }},
    {"wait", [](Playtest& playtest, Words& words) { playtest.wait(words.seconds()); }},
    {"stall", [](Playtest& playtest, Words& words) { playtest.frame(words.seconds()); }},
    {"skip-time", [](Playtest&, Words& words) { calendar::advance(words.number()); }},
    {"tap", [](Playtest& playtest, Words& words) { playtest.tap(words.target()); }},
    {"press", [](Playtest& playtest, Words& words) { playtest.press(words.target()); }},
    {"release", [](Playtest& playtest, Words& words) { playtest.release(words.target()); }},
    {"drag", drag},
    {"key", [](Playtest& playtest, Words& words) { playtest.key(to_lower(words.text())); }},
    {"lose-focus", [](Playtest& playtest, Words&) { playtest.send({InputEvent::Kind::focus_lost}); }},
    {"resize", resize},
    {"drive", drive_race},
    {"monkey", [](Playtest& playtest, Words& words) { run_monkey(playtest, words.seconds()); }},
    {"trace",
     [](Playtest& playtest, Words& words) {
         // Takes the whole rest of the line; with no keys at all, tracing is switched off.
         std::vector<std::string> keys;
         while (!words.empty()) keys.push_back(words.text());
         playtest.trace(std::move(keys));
     }},
    {"leave", [](Playtest& playtest, Words&) { leave(playtest); }},
    {"census", print_census},
    {"texts", print_texts},
    {"strings", print_strings},
    {"expect", expect},
    {"shot", [](Playtest& playtest, Words& words) { playtest.shot(words.text()); }},
};

void run_line(Playtest& playtest, const std::string& line) {
    Words words(line);
    if (words.empty()) return;
    const std::string name = words.text();
    const auto* command = std::find_if(std::begin(commands), std::end(commands),
                                       [&](const Command& known) { return known.name == name; });
    if (command == std::end(commands)) throw Error(fmt::format("there is no command \"{}\"", name));
    // Everything but "set" boots the game first. Lines of "set" at the top of a script thus store
    // their values before the start-up reads them.
    if (name != "set") playtest.start();
    command->run(playtest, words);
    // Only the command knows how many words it takes, so leftovers can be noticed only after it
    // has run.
    if (!words.empty()) throw Error("there are too many arguments");
}

} // namespace

void run_script(Playtest& playtest, std::istream& script, const std::string& name) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            run_line(playtest, line);
        } catch (const std::exception& error) {
            // `number` counts blank and comment lines too, so it matches the line in an editor. A
            // message reads like `input:3: tap ok_btn: "ok_btn" is missing or hidden`.
            throw Error(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
        }
        // Lets a reader at the other end of a pipe see each command's output as soon as it is
        // done.
        std::fflush(stdout);
    }
}

} // namespace game
