#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An http or https address, with no blanks or control characters in it.
bool is_web_address(std::string_view address);

/// One POST of a URL-encoded form. Nothing about it blocks, not even dropping it half way. Certificates are checked,
/// and its time and the size of its reply are bounded.
class FormPost {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::size_t longest_reply = std::size_t{1} << 20;

    FormPost(const std::string& url, const Form& form, std::chrono::milliseconds time_limit = std::chrono::seconds(20));
    ~FormPost();

    /// Moves the transfer on, and tells whether it has ended. Call it once a frame.
    bool poll();
    /// Empty unless the transfer failed or the server answered with an error status.
    const std::string& error() const;
    const std::string& reply() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

} // namespace engine
