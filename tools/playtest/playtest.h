#pragma once

#include "app/game.h"
#include "engine/platform/calendar.h"
#include "engine/platform/input_event.h"
#include "engine/scene/object.h"

#include <filesystem>
#include <map>
#include <optional>

namespace game {

struct PlaytestOptions {
    GameOptions game;
    std::uint64_t seed = 1;
    int fps = 60;
    engine::DateTime now{2026, 6, 15, 12, 0, 0};
    /// A WAV file to record to, or empty.
    std::string audio_file;
    /// Draws every frame in a real window, for measuring.
    bool windowed = false;
};

/// What to touch: a visible text, or an object's name or the end of its path. A name may leave out the use count
/// before it, as in "[2]pause_GUI", and "(Clone)" after it.
struct Target {
    Target(const char* object_name) : name(object_name) {}
    Target(std::string text_or_name, bool is_a_text = false) : name(std::move(text_or_name)), is_text(is_a_text) {}
    static Target text(std::string shown) { return {std::move(shown), true}; }

    std::string name;
    bool is_text = false;
};

/// The whole game with no window, on a simulated clock. It starts up at the first call, so settings stored before that
/// precede the start. A step that cannot be done, and any error that the game logs, raises an `Error`.
class Playtest {
public:
    explicit Playtest(const PlaytestOptions& options);

    /// Runs the start-up, up to the first scene's first frame. Does nothing the second time.
    void start();
    /// Ends the game and launches it again on the same data folder, up to the first scene's first frame.
    void restart();
    void frame();
    /// One frame that takes that long.
    void frame(double seconds);
    void wait(double seconds);
    double frame_seconds() const { return frame_seconds_; }
    std::uint64_t seed() const { return seed_; }

    /// The centre of a target that is in sight and not covered, in screen pixels with y up.
    engine::Vec2 locate(const Target& target);
    bool can_reach(const Target& target);
    void tap(const Target& target);
    void tap_at(engine::Vec2 position);
    /// A finger of its own stays on the target until `release`. Each of the two runs one frame.
    void press(const Target& target);
    void release(const Target& target);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void key(const std::string& name);
    /// Queues an event for the next frame.
    void send(engine::InputEvent event);

    /// In drawing order, those beneath a dialog included.
    std::vector<std::string> texts();
    /// Some visible text, or one of its lines, is exactly this.
    bool shows(std::string_view text);
    void shot(const std::string& file);

    /// From now on, prints these settings after each frame that changes one of them.
    void trace(std::vector<std::string> keys);

    /// Told how many real seconds each frame took the game.
    std::function<void(double)> on_frame;

private:
    void launch();

    /// A fresh data folder that goes with its owner, unless one was given.
    struct DataFolder {
        explicit DataFolder(const std::string& given);
        DataFolder(const DataFolder&) = delete;
        DataFolder& operator=(const DataFolder&) = delete;
        ~DataFolder();

        std::filesystem::path path;
        bool is_temporary;
    };

    DataFolder data_folder_;
    GameOptions game_options_;
    Host host_;
    std::optional<Game> game_;
    double frame_seconds_;
    std::uint64_t seed_;
    bool is_started_ = false;
    long next_finger_ = 0;
    std::map<std::string, engine::InputEvent> held_;
    std::vector<std::string> traced_;
    std::string last_trace_;
};

} // namespace game
