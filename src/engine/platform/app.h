#pragma once

#include "engine/base/service.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct AppInfo {
    std::string product_name;
    std::string package_id;
    std::string version;
    std::string data_folder;
    /// The game's server, without a trailing "/". May be empty.
    std::string server_url;
    /// Development views and messages are on.
    bool is_developer = false;
};

/// What a share sheet is given. All but the file may be empty.
struct ShareRequest {
    std::string file;
    std::string subject;
    std::string text;
    std::string title;
};

/// The running application, and what it can ask of the system around it.
class App : public Service<App> {
public:
    explicit App(AppInfo app_info);

    const AppInfo info;

    /// Random, made once per installation.
    std::string device_identifier() const;
    std::string device_manufacturer() const;
    std::string device_model() const;

    /// Hands an http or https address to `link_opener`, and ignores any other.
    void open_link(std::string_view address) const;
    /// The system's browser, unless replaced.
    std::function<void(const std::string& address)> link_opener;

    /// A desktop has no share sheet, so the game supplies one here.
    std::function<void(const ShareRequest&)> share_sheet;
    void share(const ShareRequest& request) const;
    void copy_to_clipboard(const std::string& text) const;

    /// Ends the program after this frame.
    void quit() { is_quitting_ = true; }
    bool is_quitting() const { return is_quitting_; }

private:
    bool is_quitting_ = false;
    mutable std::string device_identifier_;
};

/// Where an application called `name` keeps its data unless told otherwise.
std::string default_data_folder(std::string_view name);
/// The folder of the running program.
std::string program_folder();

} // namespace engine
