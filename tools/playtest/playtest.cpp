/*
 * Runs the game frame by frame and stands in for its player. Nearly every public call goes through
 * `start`, which boots the game once; input is queued by `send` and takes effect in the next
 * `frame`, which also raises logged errors and prints traced settings. Targets are turned into
 * positions by `look_for` at the moment of the call. Simulated time passes only through frames, so
 * `wait` and `drag` convert seconds to a whole number of them.
 */
#include "playtest/playtest.h"

#include "core/game.h"
#include "engine/content/scenes.h"
#include "engine/render/screen.h"
#include "engine/ui/input.h"
#include "playtest/sight.h"

#include <chrono>
#include <cstdlib>

namespace game {
namespace {

using Kind = InputEvent::Kind;

constexpr int most_boot_frames = 100;

// Puts the folder actually in use, given or temporary, into the options, so that the game need not
// tell them apart.
GameOptions in_folder(GameOptions options, const std::filesystem::path& folder) {
    options.data_folder = folder;
    return options;
}

Host host_for(const PlaytestOptions& options) {
    const auto output = options.audio_file.empty() ? AudioOptions::Output::silent : AudioOptions::Output::file;
    return {!options.windowed, {output, options.audio_file}, options.seed};
}

} // namespace

// `mkdtemp` replaces the six X's inside the string's own buffer, so the name must be a writable
// copy and is read back only after the call.
Playtest::DataFolder::DataFolder(const std::string& given) : path(given), is_temporary(given.empty()) {
    if (!is_temporary) return;
    std::string name = std::filesystem::temp_directory_path() / "skarrow-playtest-XXXXXX";
    if (!mkdtemp(name.data())) throw Error("a temporary data folder cannot be made");
    path = name;
}

// Only a folder made here is removed. The `error_code` overload keeps a failed removal from
// throwing out of a destructor. `data_folder_` is declared before `game_`, so the game is gone
// before its folder is.
Playtest::DataFolder::~DataFolder() {
    std::error_code ignored;
    if (is_temporary) std::filesystem::remove_all(path, ignored);
}

// The members are initialized in the order of their declaration: `game_options_` needs the
// finished `data_folder_`. `fps` must not be 0, since a frame lasts 1 / fps seconds.
Playtest::Playtest(const PlaytestOptions& options)
    : data_folder_(options.game.data_folder), game_options_(in_folder(options.game, data_folder_.path)),
      host_(host_for(options)), frame_seconds_(1.0 / options.fps), seed_(options.seed) {
    calendar::simulate(options.now);
    launch();
}

void Playtest::launch() {
    game_.emplace(game_options_, host_);
    // No web address that the game opens reaches a browser.
    App::get().link_opener = [](const std::string&) {};
}

void Playtest::start() {
    // The flag is set before booting because `frame` calls `start` again; otherwise the two would
    // recurse without end.
    if (std::exchange(is_started_, true)) return;
    game_->boot();
    for (int count = 0; active_scene() == Game::boot_scene; ++count) {
        if (count == most_boot_frames) throw Error("the game does not get past its start-up");
        frame();
    }
    // The loop ends as soon as the scene has changed; this is that scene's first frame.
    frame();
}

// The old game is destroyed before the new one is built on the same folder. Presses are forgotten,
// since the new game knows nothing of those fingers, and the flag must be cleared or the last
// `start` would do nothing.
void Playtest::restart() {
    start();
    game_.reset();
    held_.clear();
    is_started_ = false;
    // A new run of the game knows only the latest time that the last one stored.
    calendar::simulate(calendar::now());
    launch();
    start();
}

void Playtest::frame() {
    frame(frame_seconds_);
}

void Playtest::frame(double seconds) {
    start();
    const auto began = std::chrono::steady_clock::now();
    game_->engine().frame(seconds);
    // Measures real time, whatever simulated `seconds` the frame stands for, and reports it even
    // for a frame that then fails.
    if (on_frame) on_frame(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    if (const std::vector<std::string> errors = log::take_errors(); !errors.empty())
        throw Error("the game logged an error: " + errors.front());
    if (traced_.empty()) return;
    std::string line;
    for (const std::string& key : traced_)
        line += fmt::format("{}{}={}", line.empty() ? "" : " ", key, settings::as_text(key));
    // `exchange` stores the new line and returns the previous one, so a line is printed only when
    // it differs.
    if (line != std::exchange(last_trace_, line)) fmt::print("{}\n", line);
}

void Playtest::trace(std::vector<std::string> keys) {
    start();
    traced_ = std::move(keys);
    // Makes the next frame print the values even if they have not changed. An empty list of keys
    // ends the tracing.
    last_trace_.clear();
}

// Rounds to the nearest frame: at 60 a second, 0.02 seconds are 1.2 frames and run one. Less than
// half a frame, or a negative time, runs none.
void Playtest::wait(double seconds) {
    start();
    for (long left = std::lround(seconds / frame_seconds_); left > 0; --left) frame();
}

Vec2 Playtest::locate(const Target& target) {
    start();
    const Sighting sighting = look_for(target);
    if (!sighting.problem.empty()) throw Error(fmt::format("\"{}\" {}", target.name, sighting.problem));
    return sighting.center;
}

bool Playtest::can_reach(const Target& target) {
    start();
    return look_for(target).problem.empty();
}

void Playtest::send(InputEvent event) {
    start();
    Input::get().send(std::move(event));
}

void Playtest::tap(const Target& target) {
    tap_at(locate(target));
}

void Playtest::tap_at(Vec2 position) {
    drag(position, position, 0);
}

// A press is remembered by the target's name alone, so a text and an object of the same name
// cannot be held together. A target that is not found throws before anything is stored.
void Playtest::press(const Target& target) {
    if (held_.contains(target.name)) throw Error(fmt::format("\"{}\" is pressed already", target.name));
    const InputEvent touch{Kind::touch_down, locate(target), next_finger_++};
    held_[target.name] = touch;
    send(touch);
    frame();
}

// Lifts the finger where it went down and does not look for the target again, which may have moved
// or vanished since.
void Playtest::release(const Target& target) {
    const auto held = held_.extract(target.name);
    if (!held) throw Error(fmt::format("\"{}\" is not pressed", target.name));
    send({Kind::touch_up, held.mapped().position, held.mapped().touch});
    frame();
}

void Playtest::drag(Vec2 from, Vec2 to, double seconds) {
    const long finger = next_finger_++;
    send({Kind::touch_down, from, finger});
    frame();
    // Half a second at 60 frames makes 30 moves, the last exactly at `to`. For a tap there are 0
    // steps, so the loop, and with it the division by `steps`, is skipped: one frame down, one
    // frame up.
    const long steps = std::lround(seconds / frame_seconds_);
    for (long step = 1; step <= steps; ++step) {
        send({Kind::touch_move, mix(from, to, static_cast<float>(step) / static_cast<float>(steps)), finger});
        frame();
    }
    send({Kind::touch_up, to, finger});
    frame();
}

// Press and release get a frame each, so the game sees the key held for one frame.
void Playtest::key(const std::string& name) {
    for (const Kind kind : {Kind::key_down, Kind::key_up}) {
        send({.kind = kind, .key = name});
        frame();
    }
}

std::vector<std::string> Playtest::texts() {
    start();
    return visible_texts();
}

bool Playtest::shows(std::string_view text) {
    const std::vector<std::string> shown = texts();
    return std::any_of(shown.begin(), shown.end(), [text](const std::string& label) { return reads(label, text); });
}

void Playtest::shot(const std::string& file) {
    start();
    if (!Screen::get().capture().save_png(file)) throw Error(fmt::format("\"{}\" cannot be written", file));
}

} // namespace game
